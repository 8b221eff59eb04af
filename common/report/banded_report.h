#pragma once
// The one report layer: a banded report laid out from data and painted with
// QPainter onto any paged device (PDF writer, printer, preview).
//
// Bands: a title (first page only), a page header and a page footer (every
// page; the footer knows the page number and count), a record header (the
// column titles, above the first record of every page that holds records),
// the records (group headers, details, group footers; a detail may grow with
// its text), a summary after the last record, and trailers after the summary
// (sections that follow the report proper, such as a drawing or an appendix).
// Layout rules: a record never splits; a group header is never the last line
// of a page (it moves to the next page with what follows it, also when that
// is another group header or the summary); the summary never stands alone on
// a page (when it does not fit below the last record, that record moves to
// the next page with it); a trailer moves to a new page when it does not fit.
// A run of bands kept together that is taller than a page breaks where it must.
//
// Units are points (1/72 inch) on a page whose size and margins are given.
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace vema::report {

// The report's font: "Arial" (or its metric-compatible stand-in) of `points`
// points; report coordinates are points, so the size is set in those units.
QFont ReportFont(double points, bool bold = false);
// The height of `text` wrapped to `width` in `font`.
double TextHeight(const QFont &font, const QString &text, double width);
// A report font (ReportFont), made smaller point by point down to
// `minPoints` until the widest word of `text` fits `width`: wrapped between
// words, the text is never cut.
QFont FitWords(QFont font, const QString &text, double width, int minPoints);

enum class RecordKind { GroupHeader, Detail, GroupFooter };

struct Record {
    RecordKind kind = RecordKind::Detail;
    int index = 0; // the caller's own index (the line of its data)
};

class BandedReport {
public:
    // A band: its height for a width, and what it paints in its rectangle.
    struct Band {
        std::function<double(double width)> height;
        std::function<void(QPainter &painter, const QRectF &rect)> paint;
        explicit operator bool() const { return height && paint; }
    };
    struct PageFooter {
        std::function<double(double width)> height;
        std::function<void(QPainter &painter, const QRectF &rect, int page, int pageCount)> paint;
        explicit operator bool() const { return height && paint; }
    };

    QPageSize pageSize{QPageSize::Letter};
    QMarginsF margins{54, 54, 54, 54};
    QString title; // the document's title (PDF metadata, print job name)

    Band titleBand;    // first page, above the page header
    Band pageHeader;   // every page
    Band recordHeader; // above the first record of every page that holds records
    PageFooter pageFooter;
    Band summary;               // after the last record
    std::vector<Band> trailers; // after the summary, in order, each whole on one page
    std::vector<Record> records;
    std::function<double(const Record &record, double width)> recordHeight;
    std::function<void(QPainter &painter, const QRectF &rect, const Record &record)> paintRecord;

    // Where each band lands.
    struct Placed {
        enum Kind { Title, PageHeader, RecordHeader, RecordBand, Summary, Trailer, PageFooterBand } kind;
        int record = -1; // index into `records` for RecordBand, into `trailers` for Trailer
        QRectF rect;     // in points, page coordinates
    };
    using Page = std::vector<Placed>;
    std::vector<Page> layout() const;

    // Paints every page onto `device` (its page size and margins are set
    // first). False when the device cannot be painted on.
    bool render(QPagedPaintDevice &device) const;
    // Paints page `page` (from 0) of `pages` with `painter`, scaled from
    // points to the painter's device by `scale`.
    void paintPage(QPainter &painter, const std::vector<Page> &pages, int page, double scale) const;
    // Writes the report as a PDF file, whole or not at all (vema::FileError).
    void writePdf(const QString &fileName) const;

private:
    double width() const;
};

} // namespace vema::report
