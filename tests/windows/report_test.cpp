// The report layer: layout rules (pages, groups kept with their first
// record, page numbers), PDF output that a PDF reader renders, and the
// configuration report on it.
#include "common/report/banded_report.h"
#include "planner/config/report/config_report.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vema;
using report::BandedReport;
using report::RecordKind;

namespace {

// A report of `records` records 20 points high on Letter paper with 54-point
// margins: 792 - 108 = 684 points of page, a 30-point header and a 24-point
// footer leave 630 points, 31 records on a page.
BandedReport sampleReport(const std::vector<report::Record> &records) {
    BandedReport r;
    r.pageHeader = {[](double) { return 30.0; }, [](QPainter &, const QRectF &) {}};
    r.pageFooter = {[](double) { return 24.0; }, [](QPainter &, const QRectF &, int, int) {}};
    r.records = records;
    r.recordHeight = [](const report::Record &, double) { return 20.0; };
    r.paintRecord = [](QPainter &, const QRectF &, const report::Record &) {};
    return r;
}

std::vector<int> recordsPerPage(const std::vector<BandedReport::Page> &pages) {
    std::vector<int> n;
    for (const auto &page : pages) {
        int count = 0;
        for (const auto &p : page)
            count += p.kind == BandedReport::Placed::RecordBand;
        n.push_back(count);
    }
    return n;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAndGroups() {
        std::vector<report::Record> records(70, {RecordKind::Detail, 0});
        // 31 a page: 31 + 31 + 8.
        QCOMPARE(recordsPerPage(sampleReport(records).layout()), (std::vector<int>{31, 31, 8}));
        // A group header as record 31 (the last place of page 1) moves to page 2 with its first detail.
        records[30].kind = RecordKind::GroupHeader;
        const auto pages = sampleReport(records).layout();
        QCOMPARE(recordsPerPage(pages), (std::vector<int>{30, 31, 9}));
        for (const auto &page : pages) {
            int last = -1;
            for (const auto &p : page)
                if (p.kind == BandedReport::Placed::RecordBand)
                    last = p.record;
            QVERIFY(records[static_cast<size_t>(last)].kind != RecordKind::GroupHeader);
        }
        // A summary that does not fit goes to a page of its own; the footer sits on every page.
        BandedReport withSummary = sampleReport(std::vector<report::Record>(31, {RecordKind::Detail, 0}));
        withSummary.summary = {[](double) { return 50.0; }, [](QPainter &, const QRectF &) {}};
        const auto summaryPages = withSummary.layout();
        QCOMPARE(summaryPages.size(), size_t(2));
        QCOMPARE(summaryPages[1][1].kind, BandedReport::Placed::Summary);
        for (const auto &page : summaryPages)
            QCOMPARE(page.back().kind, BandedReport::Placed::PageFooterBand);
    }

    void pageNumbersAndPdf() {
        BandedReport r = sampleReport(std::vector<report::Record>(40, {RecordKind::Detail, 0}));
        std::vector<std::pair<int, int>> footers;
        r.pageFooter.paint = [&footers](QPainter &, const QRectF &, int page, int pages) {
            footers.emplace_back(page, pages);
        };
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        r.writePdf(pdf);
        QCOMPARE(footers, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
    }

    void configurationReport() {
        using config::TfrmConfigReport;
        QCOMPARE(TfrmConfigReport::GroupTitle(QStringLiteral("[ ]")),
                 std::optional<QString>(QStringLiteral(" ")));
        QCOMPARE(TfrmConfigReport::GroupTitle(QStringLiteral("[KORAX(R) Main Feeder]")),
                 std::optional<QString>(QStringLiteral("KORAX(R) Main Feeder")));
        // A description holding "[" stays a detail line.
        QCOMPARE(TfrmConfigReport::GroupTitle(QStringLiteral("Surge Type|Arrestor [gas]|0.100|1.10")),
                 std::nullopt);

        QFile golden(QStringLiteral(VEMA_TEST_DATA "/config/metres_run1.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const TfrmConfigReport report(lines.mid(0, 21), lines.mid(21), true);
        const auto pages = report.Report().layout();
        QCOMPARE(pages.size(), size_t(1)); // 21 records and the totals fit one page
        int groups = 0;
        for (const auto &r : report.Report().records)
            groups += r.kind == RecordKind::GroupHeader;
        QCOMPARE(groups, 6);

        // The PDF renders (a page picture with ink on it).
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("config.pdf"));
        report.Report().writePdf(pdf);
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        QProcess p;
        p.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                           dir.filePath(QStringLiteral("page"))});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QImage image(dir.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!image.isNull());
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 128;
        QVERIFY(ink);
        if (qEnvironmentVariableIsSet("VEMA_REPORT_PICTURE"))
            QFile::copy(dir.filePath(QStringLiteral("page-1.png")),
                        qEnvironmentVariable("VEMA_REPORT_PICTURE"));
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
