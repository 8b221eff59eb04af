/*
 * Picks the edition from the site's defaults and rebuilds that edition's rows from the site. It
 * then chooses the writer by the output name, trying comma text, then workbook, then (standard
 * edition only) the hand-off file, with tab-separated text as the fallback. The customer edition
 * rejects a hand-off name before building any rows.
 */
#include "planner/lom/list_export.h"

#include "common/platform/errors.h"
#include "planner/core/defaults.h"
#include "planner/core/site.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/lom_veltrix.h"
#include "planner/lom/lom_workbook.h"

namespace vema {

namespace {

bool isHandOffName(const QString &output) {
    // Only the ending is checked, without regard to case, so "LIST.LOM" counts too.
    return output.endsWith(QLatin1String(".lom"), Qt::CaseInsensitive);
}

} // namespace

ListExport ExportDesignList(TSite &site, const QString &output, bool customerNumbers, const QDate &today) {
    ListExport e;
    e.customerEdition = site.Defaults().IsCustomerEdition();
    if (e.customerEdition) {
        e.edition = QStringLiteral("customer edition (Veltrix)");
        if (isHandOffName(output))
            throw UsageError(
                QStringLiteral("the customer edition has no quotation hand-off file (%1)").arg(output));
        VeltrixRows rows;
        rows.ShowForSite(site);
        // Rows show maker numbers unless customer numbers were asked for.
        rows.SetMakerNumbers(!customerNumbers);
        if (IsCommaTextFileName(output))
            e.bytes = VeltrixCommaText(rows);
        else if (IsWorkbookFileName(output))
            e.bytes = LomWorkbookBytes(VeltrixWorkbookSheet(rows, today));
        else
            e.bytes = VeltrixSpreadsheetText(rows);
        return e;
    }
    e.edition = QStringLiteral("standard edition");
    LomRows rows;
    rows.ShowForSite(site);
    rows.SetMakerNumbers(!customerNumbers);
    if (IsCommaTextFileName(output))
        e.bytes = LomCommaText(rows);
    else if (IsWorkbookFileName(output))
        e.bytes = LomWorkbookBytes(LomWorkbookSheet(rows, today));
    else if (isHandOffName(output))
        e.bytes = LomHandOffText(rows, today);
    else
        e.bytes = LomSpreadsheetText(rows);
    return e;
}

} // namespace vema
