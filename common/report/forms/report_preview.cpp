/*
 * Shows a banded report in Qt's modal print preview. The one-argument form sets up a fresh
 * high-resolution portrait printer (upper tray, single-sided) and passes it to the other form.
 * That form copies the report's page size and title onto the printer, renders the report whenever
 * the preview asks for pages, and adds a PDF export action to the preview's toolbar. Both handlers
 * capture the report by reference, and exec() blocks until the dialog closes, so the report
 * outlives them.
 */
#include "common/report/forms/report_preview.h"

#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "common/platform/qt/window_placement.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace vema::report {

void PreviewReport(QWidget *owner, const BandedReport &report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPaperSource(QPrinter::Upper);
    printer.setDuplex(QPrinter::DuplexNone);
    PreviewReport(owner, report, printer);
}

void PreviewReport(QWidget *owner, const BandedReport &report, QPrinter &printer) {
    // Set on every call, so a kept printer always takes this report's page size, whatever it held
    // before.
    printer.setPageSize(report.pageSize);
    printer.setDocName(report.title);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("frmReportPreview"));
    dialog.setWindowTitle(report.title.isEmpty() ? QStringLiteral("Print Preview") : report.title);
    dialog.resize(820, 900);
    platform::rememberPlacement(&dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter *p) { report.render(*p); });
    // Without a toolbar the preview still works, only without the PDF action.
    if (auto *bar = dialog.findChild<QToolBar *>()) {
        QAction *pdf = bar->addAction(QStringLiteral("Save as PDF..."));
        pdf->setObjectName(QStringLiteral("actSaveAsPdf"));
        QObject::connect(pdf, &QAction::triggered, &dialog, [&report] {
            platform::FileDialogOptions o;
            o.title = QStringLiteral("Save Report As");
            o.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
            o.defaultExtension = QStringLiteral("pdf");
            const auto file = platform::prompt().saveFile(o);
            if (!file)
                return;
            try {
                report.writePdf(*file);
            } catch (const Error &e) {
                platform::prompt().error(e.message());
            }
        });
    }
    dialog.exec();
}

} // namespace vema::report
