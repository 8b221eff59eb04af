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
    f.setPixelSize(std::max(1, qRound(points)));
    f.setBold(bold);
    return f;
}

double TextHeight(const QFont &font, const QString &text, double width) {
    const QFontMetricsF m(font);
    if (text.isEmpty())
        return m.height();
    return m.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

double BandedReport::width() const {
    return pageSize.size(QPageSize::Point).width() - margins.left() - margins.right();
}

std::vector<BandedReport::Page> BandedReport::layout() const {
    const QSizeF paper = pageSize.size(QPageSize::Point);
    const double w = width();
    const double left = margins.left();
    const double top = margins.top();
    const double bottom = paper.height() - margins.bottom();
    const double footerHeight = pageFooter ? pageFooter.height(w) : 0;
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

    startPage(true);
    const int count = static_cast<int>(records.size());
    for (int i = 0; i < count; ++i) {
        const double h = recordHeight ? recordHeight(records[i], w) : 0;
        double needed = h;
        // A group header keeps the record after it on its page.
        if (records[i].kind == RecordKind::GroupHeader && i + 1 < count && recordHeight)
            needed += recordHeight(records[i + 1], w);
        if (y + needed > limit && pageHasContent) {
            finishPage();
            startPage(false);
        }
        place(Placed::RecordBand, i, h);
        pageHasContent = true;
    }
    if (summary) {
        const double h = summary.height(w);
        if (y + h > limit && pageHasContent) {
            finishPage();
            startPage(false);
        }
        place(Placed::Summary, -1, h);
        pageHasContent = true;
    }
    for (int i = 0; i < static_cast<int>(trailers.size()); ++i) {
        const Band &band = trailers[static_cast<size_t>(i)];
        if (!band)
            continue;
        const double h = band.height(w);
        if (y + h > limit && pageHasContent) {
            finishPage();
            startPage(false);
        }
        place(Placed::Trailer, i, h);
        pageHasContent = true;
    }
    finishPage();
    return pages;
}

void BandedReport::paintPage(QPainter &painter, const std::vector<Page> &pages, int page,
                             double scale) const {
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return;
    painter.save();
    painter.scale(scale, scale);
    for (const Placed &p : pages[static_cast<size_t>(page)]) {
        painter.save();
        switch (p.kind) {
        case Placed::Title:
            titleBand.paint(painter, p.rect);
            break;
        case Placed::PageHeader:
            pageHeader.paint(painter, p.rect);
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
    const double scale = device.width() / pageSize.size(QPageSize::Point).width();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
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
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Corvane Towerwise"));
        if (!render(pdf))
            throw FileError(
                QStringLiteral("Cannot write file \"%1\". The report could not be laid out").arg(fileName));
    }
    platform::WriteFileAtomically(fileName, bytes);
}

} // namespace vema::report
