/*
 * Loads the workbook library by file name on the first call to get and resolves each function it
 * needs into one static table, which every later call returns. A load or resolve failure throws
 * FileError and leaves `loaded` false, so the next call tries again.
 */
#include "planner/lom/xlsx_library.h"

#include "common/platform/errors.h"

#include <QLibrary>

namespace vema {

const XlsxLibrary &XlsxLibrary::get() {
    static QLibrary library;
    static XlsxLibrary functions{};
    static bool loaded = false;
    if (loaded)
        return functions;
    library.setFileName(QStringLiteral(VEMA_XLSXWRITER_LIBRARY));
    if (!library.load())
        throw FileError(QStringLiteral("The workbook could not be written: %1").arg(library.errorString()));
    // The table is filled in a local copy and copied into `functions` only after every name
    // resolved, so a half-filled table is never returned.
    XlsxLibrary f{};
    bool complete = true;
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        // `complete` stays false once any name is missing, yet every remaining name is still
        // tried.
        complete = complete && function != nullptr;
    };
    resolve(f.workbook_new_opt, "workbook_new_opt");
    resolve(f.workbook_add_worksheet, "workbook_add_worksheet");
    resolve(f.workbook_add_format, "workbook_add_format");
    resolve(f.workbook_close, "workbook_close");
    resolve(f.format_set_bold, "format_set_bold");
    resolve(f.format_set_num_format, "format_set_num_format");
    resolve(f.worksheet_write_string, "worksheet_write_string");
    resolve(f.worksheet_write_number, "worksheet_write_number");
    resolve(f.worksheet_set_column, "worksheet_set_column");
    resolve(f.worksheet_freeze_panes, "worksheet_freeze_panes");
    resolve(f.lxw_strerror, "lxw_strerror");
    if (!complete)
        throw FileError(QStringLiteral("The workbook could not be written: %1 lacks a function")
                            .arg(QStringLiteral(VEMA_XLSXWRITER_LIBRARY)));
    functions = f;
    loaded = true;
    return functions;
}

} // namespace vema
