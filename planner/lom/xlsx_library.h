#pragma once
// libxlsxwriter, loaded when the first workbook is written rather than when
// the program starts: neither it nor the libraries it needs are loaded by a
// run that writes no workbook.
#include <xlsxwriter.h>

namespace vema {

struct XlsxLibrary {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::lxw_strerror) lxw_strerror;

    // The library, loaded at the first call. Raises FileError when it cannot
    // be loaded or lacks a function.
    static const XlsxLibrary &get();
};

} // namespace vema
