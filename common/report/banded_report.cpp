/*
 * Lays out a banded report into pages of rectangles, in points, and paints them. layout turns the
 * records, the summary and the trailers into one item list with keep-with-next flags. It then
 * places each run of items kept together, opening a new page when the run does not fit above the
 * footer and the page already holds content. paintPage hands every placed band its rectangle.
 * render drives paintPage over a paged device, and writePdf renders into a memory buffer that is
 * written to the file in one step. The font helpers set pixel sizes, so one pixel is one point on
 * the page.
 */
#include "common/report/banded_report.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace vema::report {

QFont ReportFont(double points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // Rounded, and never below one pixel: 0.4 points gives 1.
    f.setPixelSize(std::max(1, qRound(points)));
    f.setBold(bold);
    return f;
}

double TextHeight(const QFont &font, const QString &text, double width) {
    const QFontMetricsF m(font);
    // Empty text still takes one line, so an empty cell keeps its row height.
    if (text.isEmpty())
        return m.height();
    // The nearly unbounded height lets only the width limit the wrapping.
    return m.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

QFont FitWords(QFont font, const QString &text, double width, int minPoints) {
    // With no words, widest is 0 and the font is returned unchanged.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto widest = [&words](const QFont &f) {
        const QFontMetricsF m(f);
        double w = 0;
        for (const QString &word : words)
            w = std::max(w, m.horizontalAdvance(word));
        return w;
    };
    // Report fonts are sized in pixels, which are points on the report's page.
    while (font.pixelSize() > std::max(1, minPoints) && widest(font) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

double BandedReport::width() const {
    // Letter is 612 points wide, so with 54-point margins the content width is 504.
    return pageSize.size(QPageSize::Point).width() - margins.left() - margins.right();
}

std::vector<BandedReport::Page> BandedReport::layout() const {
    const QSizeF paper = pageSize.size(QPageSize::Point);
    const double w = width();
    const double left = margins.left();
    const double top = margins.top();
    const double bottom = paper.height() - margins.bottom();
    const double footerHeight = pageFooter ? pageFooter.height(w) : 0;
    // The content limit above the footer. Letter is 792 points tall, so a 54-point bottom margin
    // and a 20-point footer give 718.
    const double limit = bottom - footerHeight;

    std::vector<Page> pages;
    Page page;
    double y = top;
    bool pageHasContent = false; // a record or the summary (the title and header do not count)
    auto place = [&](Placed::Kind kind, int record, double height) {
        page.push_back({kind, record, QRectF(left, y, w, height)});
        y += height;
    };
    auto startPage = [&](bool first) {
        page.clear();
        y = top;
        pageHasContent = false;
        if (first && titleBand)
            place(Placed::Title, -1, titleBand.height(w));
        if (pageHeader)
            place(Placed::PageHeader, -1, pageHeader.height(w));
    };
    auto finishPage = [&] {
        if (pageFooter)
            page.push_back({Placed::PageFooterBand, -1, QRectF(left, limit, w, footerHeight)});
        pages.push_back(page);
    };

    // What follows the page header, in order: the records, the summary, the
    // trailers. A group header keeps with what follows it; the last line and
    // the titles after it keep with the summary.
    struct Item {
        Placed::Kind kind;
        int index;
        double height;
        bool keepWithNext;
    };
    std::vector<Item> items;
    const int count = static_cast<int>(records.size());
    // A missing recordHeight makes records zero-tall; every group header keeps with the next item.
    for (int i = 0; i < count; ++i)
        items.push_back({Placed::RecordBand, i, recordHeight ? recordHeight(records[i], w) : 0,
                         records[i].kind == RecordKind::GroupHeader});
    if (summary) {
        // The summary keeps the last line (and the titles after it) on its page.
        int lastLine = count - 1;
        // Steps back over trailing group headers. With kinds Detail, GroupFooter, GroupHeader,
        // lastLine is 1, so the footer, the header and the summary form one run. With no records,
        // the loop below is empty.
        while (lastLine > 0 && records[static_cast<size_t>(lastLine)].kind == RecordKind::GroupHeader)
            --lastLine;
        for (int i = std::max(0, lastLine); i < count; ++i)
            items[static_cast<size_t>(i)].keepWithNext = true;
        items.push_back({Placed::Summary, -1, summary.height(w), false});
    }
    // Empty trailer bands are skipped, but the index still points into `trailers`.
    for (int i = 0; i < static_cast<int>(trailers.size()); ++i)
        if (trailers[static_cast<size_t>(i)])
            items.push_back({Placed::Trailer, i, trailers[static_cast<size_t>(i)].height(w), false});
    // The last item keeps with nothing.
    if (!items.empty())
        items.back().keepWithNext = false;

    const double headerHeight = recordHeader ? recordHeader.height(w) : 0;
    bool pageHasRecords = false;
    auto placeItem = [&](const Item &item) {
        // The record header goes above the first record of each page; newPage resets
        // pageHasRecords.
        if (item.kind == Placed::RecordBand && recordHeader && !pageHasRecords) {
            place(Placed::RecordHeader, -1, headerHeight);
            pageHasRecords = true;
        }
        place(item.kind, item.index, item.height);
        pageHasContent = true;
    };
    auto newPage = [&] {
        finishPage();
        startPage(false);
        pageHasRecords = false;
    };

    startPage(true);
    for (size_t i = 0; i < items.size();) {
        // The run of items kept together: from i to the first that keeps with nothing.
        size_t last = i;
        // The run grows while items keep with the next one, stopping at the list's end.
        while (items[last].keepWithNext && last + 1 < items.size())
            ++last;
        auto height = [&] {
            double h = 0;
            bool record = false;
            for (size_t k = i; k <= last; ++k) {
                h += items[k].height;
                record = record || items[k].kind == Placed::RecordBand;
            }
            // Counts the record header when the run holds a record and this page has none yet.
            return h + (record && recordHeader && !pageHasRecords ? headerHeight : 0);
        };
        // A page without content never breaks, so an item taller than a page is placed anyway
        // instead of opening empty pages without end.
        if (y + height() > limit && pageHasContent)
            newPage();
        // A run taller than a page breaks where it must.
        for (size_t k = i; k <= last; ++k) {
            const double needed =
                items[k].height +
                (items[k].kind == Placed::RecordBand && recordHeader && !pageHasRecords ? headerHeight : 0);
            // Inside a run that still does not fit, items break one by one.
            if (y + needed > limit && pageHasContent)
                newPage();
            placeItem(items[k]);
        }
        i = last + 1;
    }
    // The last page is always finished, so a report without items still gets one page with its
    // title, header and footer.
    finishPage();
    return pages;
}

void BandedReport::paintPage(QPainter &painter, const std::vector<Page> &pages, int page,
                             double scale) const {
    // An out-of-range page paints nothing.
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return;
    painter.save();
    painter.scale(scale, scale);
    for (const Placed &p : pages[static_cast<size_t>(page)]) {
        // Each band's own painter changes are undone before the next band.
        painter.save();
        switch (p.kind) {
        case Placed::Title:
            titleBand.paint(painter, p.rect);
            break;
        case Placed::PageHeader:
            pageHeader.paint(painter, p.rect);
            break;
        case Placed::RecordHeader:
            recordHeader.paint(painter, p.rect);
            break;
        case Placed::RecordBand:
            if (paintRecord)
                paintRecord(painter, p.rect, records[static_cast<size_t>(p.record)]);
            break;
        case Placed::Summary:
            summary.paint(painter, p.rect);
            break;
        case Placed::Trailer:
            trailers[static_cast<size_t>(p.record)].paint(painter, p.rect);
            break;
        case Placed::PageFooterBand:
            // Page numbers passed to the footer count from 1.
            pageFooter.paint(painter, p.rect, page + 1, static_cast<int>(pages.size()));
            break;
        }
        painter.restore();
    }
    painter.restore();
}

bool BandedReport::render(QPagedPaintDevice &device) const {
    // The bands place themselves inside the margins: the device gets none.
    device.setPageLayout(
        QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    const std::vector<Page> pages = layout();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Converts points to device units. A 300 dpi PDF on Letter is 2550 units wide, so the scale is
    // 2550/612, about 4.17.
    const double scale = device.width() / pageSize.size(QPageSize::Point).width();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        // A new page is started before each page but the first.
        if (i > 0)
            device.newPage();
        paintPage(painter, pages, i, scale);
    }
    return painter.end();
}

void BandedReport::writePdf(const QString &fileName) const {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // The resolution fixes the device width that render's scale is taken from.
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Corvane Towerwise"));
        if (!render(pdf))
            throw FileError(
                QStringLiteral("Cannot write file \"%1\". The report could not be laid out").arg(fileName));
    }
    // The file is only written after render succeeded; a throw leaves any existing file untouched.
    platform::WriteFileAtomically(fileName, bytes);
}

} // namespace vema::report
