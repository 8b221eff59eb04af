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
    // Where the page breaks fall. Records are 20 points high, 31 to a page;
    // "D" a detail, "H" a group title, "D29" 29 details; the summary (the
    // grand total) is 20 points unless said.
    void pagesAndGroups_data() {
        QTest::addColumn<QString>("records");
        QTest::addColumn<double>("summary");     // 0: none
        QTest::addColumn<QList<int>>("perPage"); // records on each page
        QTest::addColumn<bool>("summaryAtTheEnd");
        QTest::newRow("details only") << "D70" << 0.0 << QList<int>{31, 31, 8} << false;
        // A title in the last place of page 1 goes to page 2 with its first line.
        QTest::newRow("title last on a page") << "D30 H D39" << 0.0 << QList<int>{30, 31, 9} << false;
        // Two titles (an empty group) where page 1 ends: both go to page 2.
        QTest::newRow("empty group at the end of a page")
            << "D29 H H D9" << 0.0 << QList<int>{29, 11} << false;
        // The total does not fit below the last line: the last line goes with it.
        QTest::newRow("total keeps the last line") << "D31" << 50.0 << QList<int>{30, 1} << true;
        // ... and the titles of empty groups after that line.
        QTest::newRow("total keeps the last line and an empty group")
            << "D30 H" << 20.0 << QList<int>{29, 2} << true;
        QTest::newRow("total fits") << "D30" << 20.0 << QList<int>{30} << true;
        // A run of titles taller than a page breaks where it must.
        QTest::newRow("titles taller than a page") << "H40 D" << 0.0 << QList<int>{31, 10} << false;
    }
    void pagesAndGroups() {
        QFETCH(QString, records);
        QFETCH(double, summary);
        QFETCH(QList<int>, perPage);
        QFETCH(bool, summaryAtTheEnd);
        std::vector<report::Record> list;
        for (const QString &run : records.split(QLatin1Char(' '))) {
            const int n = run.size() > 1 ? run.mid(1).toInt() : 1;
            for (int i = 0; i < n; ++i)
                list.push_back(
                    {run.startsWith(QLatin1Char('H')) ? RecordKind::GroupHeader : RecordKind::Detail,
                     static_cast<int>(list.size())});
        }
        BandedReport r = sampleReport(list);
        if (summary > 0)
            r.summary = {[summary](double) { return summary; }, [](QPainter &, const QRectF &) {}};
        const auto pages = r.layout();
        const std::vector<int> counts = recordsPerPage(pages);
        QCOMPARE(QList<int>(counts.begin(), counts.end()), perPage);
        for (const auto &page : pages) {
            // The footer on every page; no title is the last line of a page.
            QCOMPARE(page.back().kind, BandedReport::Placed::PageFooterBand);
            const BandedReport::Placed &last = page[page.size() - 2];
            if (last.kind == BandedReport::Placed::RecordBand && &page != &pages.back() &&
                !records.startsWith(QLatin1String("H40")))
                QVERIFY(list[static_cast<size_t>(last.record)].kind != RecordKind::GroupHeader);
        }
        if (summaryAtTheEnd)
            QCOMPARE(pages.back()[pages.back().size() - 2].kind, BandedReport::Placed::Summary);
    }

    // The column titles head every page that holds records, and no other.
    void recordHeaderOnPagesWithRecords() {
        BandedReport r = sampleReport(std::vector<report::Record>(31, {RecordKind::Detail, 0}));
        r.recordHeader = {[](double) { return 20.0; }, [](QPainter &, const QRectF &) {}};
        r.summary = {[](double) { return 20.0; }, [](QPainter &, const QRectF &) {}};
        r.trailers.push_back({[](double) { return 600.0; }, [](QPainter &, const QRectF &) {}});
        const auto pages = r.layout();
        std::vector<int> headers;
        for (const auto &page : pages) {
            int n = 0;
            for (size_t i = 0; i < page.size(); ++i)
                if (page[i].kind == BandedReport::Placed::RecordHeader) {
                    ++n;
                    QCOMPARE(page[i + 1].kind, BandedReport::Placed::RecordBand);
                }
            headers.push_back(n);
        }
        // 30 records under the titles on page 1 (20 + 600 of 630 points), the
        // last with the total on page 2, the trailer (600 points) alone on page 3.
        QCOMPARE(recordsPerPage(pages), (std::vector<int>{30, 1, 0}));
        QCOMPARE(headers, (std::vector<int>{1, 1, 0}));
    }

    // The heading names the run of a design of several runs, with its cable;
    // the detail column titles head the pages of detail lines only, not the
    // pages of the drawing and of the table of every run.
    void configurationReportNamesItsRun() {
        QFile golden(QStringLiteral(VEMA_TEST_DATA "/config/metres_run1.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        struct Case {
            int run, runs;
            QString cable;
            QString heading;
        } cases[] = {
            {1, 1, QStringLiteral("CXL5-50 7/8\" KORAX"), QString()},
            {3, 12, QStringLiteral("CXL5-50 7/8\" KORAX"),
             QStringLiteral("Run 3 of 12: CXL5-50 7/8\" KORAX")},
            {2, 2, QString(), QStringLiteral("Run 2 of 2")},
        };
        for (const Case &c : cases) {
            config::TfrmConfigReport report(lines.mid(0, 21), lines.mid(21), true);
            report.SetRun(c.run, c.runs, c.cable);
            QCOMPARE(report.RunHeading(), c.heading);
            report.AddLineDrawing(config::RunFigures{}, config::PowerFigures{});
            report.AddAllRuns(std::vector<config::RunRow>(12, config::RunRow{}));
            const auto pages = report.Report().layout();
            QVERIFY(pages.size() >= 2);
            for (size_t i = 0; i < pages.size(); ++i) {
                int titles = 0, records = 0, headers = 0;
                for (const auto &p : pages[i]) {
                    titles += p.kind == BandedReport::Placed::RecordHeader;
                    records += p.kind == BandedReport::Placed::RecordBand;
                    headers += p.kind == BandedReport::Placed::PageHeader;
                }
                QCOMPARE(headers, 1);
                QCOMPARE(titles, records > 0 ? 1 : 0);
            }
            if (c.heading.isEmpty())
                continue;
            // The heading is printed on every page of the PDF.
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            if (pdftotext.isEmpty())
                continue;
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
            report.Report().writePdf(pdf);
            QProcess p;
            p.start(pdftotext, {pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            QCOMPARE(text.count(c.heading.left(11)), static_cast<qsizetype>(pages.size()));
        }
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
