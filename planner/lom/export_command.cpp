/*
 * Runs the "export" command of vema-cli. RunExport turns the arguments into a ListCommand, opens
 * the design priced with its own discount file or the one named, builds the list bytes for the
 * output name and today's date, and writes them. Standard error then names the edition whose
 * columns and prices were used.
 */
#include "planner/lom/export_command.h"

#include "common/platform/file_io.h"
#include "planner/lom/discounts.h"
#include "planner/lom/list_export.h"
#include "planner/lom/priced_design.h"

#include <QDate>
#include <QTextStream>

namespace vema {

QString ExportUsage() {
    return QStringLiteral(
        "  vema-cli export DESIGN.tws OUTPUT [--discount-file FILE.dsc] [--customer-numbers]\n"
        "      Writes the design's list of materials as the list-of-materials window saves it:\n"
        "      OUTPUT ending in .txt gives the comma-separated text, .xlsx a workbook, .lom the\n"
        "      quotation hand-off file, any other name the tab-separated spreadsheet text. Prices\n"
        "      use the design's discount file unless --discount-file names another;\n"
        "      --customer-numbers shows customer part numbers where the list shows part numbers.\n"
        "      The customer edition's install writes its customer columns and prices (no .lom);\n"
        "      standard error names the edition used.\n");
}

int RunExport(const QStringList &arguments, QTextStream &, QTextStream &err, const SiteEnvironment &env) {
    const ListCommand c = ParseListCommand(arguments, QStringLiteral("export"));
    const PricedDesign priced = OpenPricedDesign(c.design, c.discountFile, env);
    const ListExport list = ExportDesignList(*priced.site, c.output, c.customerNumbers, QDate::currentDate());
    // Runs only after the design has been opened and the list built, so nothing is written to
    // OUTPUT unless those steps returned.
    platform::WriteFileAtomically(c.output, list.bytes);
    // The list's columns and prices depend on the install's edition: say which one.
    err << "vema-cli: export: " << list.edition << '\n';
    return CliOk;
}

} // namespace vema
