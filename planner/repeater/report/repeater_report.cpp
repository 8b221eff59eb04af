/*
 * Lays out two printed reports on a record-driven report model. One is a list of materials in four
 * part groups with a priced total. The other is a system summary built from budget lines,
 * optionally followed by a site drawing. Each constructor flattens its input into rows held in
 * members, then installs closures for the page header, record height and painting, footer and
 * summary, which look rows up by Record::index. paintHeader both paints and measures the shared
 * page header, so its height and paint closures agree.
 */
#include "planner/repeater/report/repeater_report.h"

#include "common/platform/formats.h"

#include <QFont>
#include <QPainter>

namespace vema::repeater {

namespace {

// The site particulars of both page headers.
struct Header {
    // Parallel lists: the caption at index i labels the value at index i.
    QStringList captions;
    QStringList values;
};

// Both lists must keep the same order and length, since paintHeader pairs them by index.
Header headerOf(const TAmpFile &info) {
    return {{QStringLiteral("Company Name: "), QStringLiteral("Author: "), QStringLiteral("Date: "),
             QStringLiteral("Site Name: "), QStringLiteral("Site Number: "), QStringLiteral("Job Number: "),
             QStringLiteral("Proposal Number: ")},
            {info.CompanyName, info.Author, info.Date, info.SiteName, info.SiteNumber, info.JobNumber,
             info.ProposalNumber}};
}

// Paints the title and the particulars (two columns of captions and values);
// returns the height used.
double paintHeader(QPainter *p, const QRectF &r, const QString &title, const Header &h) {
    const QFont titleFont = report::ReportFont(14, true);
    const QFont body = report::ReportFont(9);
    const QFont bold = report::ReportFont(9, true);
    const double line = report::TextHeight(body, QStringLiteral("X"), 100);
    double y = r.top();
    // With no painter, only the height is computed. The height closures rely on this to measure
    // the header without drawing.
    if (p) {
        p->setFont(titleFont);
        p->drawText(QRectF(r.left(), y, r.width(), 24), Qt::AlignHCenter | Qt::AlignTop, title);
    }
    y += 30;
    // Fills the first column before the second: with seven entries, rows is 4, so entries 0 to 3
    // go on the left and 4 to 6 on the right.
    const int rows = (static_cast<int>(h.captions.size()) + 1) / 2;
    for (int i = 0; i < h.captions.size(); ++i) {
        const int column = i / rows;
        const double x = r.left() + column * r.width() / 2;
        const double top = y + (i % rows) * line;
        if (p) {
            p->setFont(bold);
            // Each half-width column holds a caption in 20% of the width and its value in the next
            // 30%, less a 4-point gap.
            p->drawText(QRectF(x, top, r.width() * 0.2, line), Qt::AlignLeft | Qt::AlignTop, h.captions[i]);
            p->setFont(body);
            p->drawText(QRectF(x + r.width() * 0.2, top, r.width() * 0.3 - 4, line),
                        Qt::AlignLeft | Qt::AlignTop, h.values[i]);
        }
    }
    y += rows * line + 6;
    if (p)
        p->drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // The total height is 30 for the title, the rows, and 6 above and 6 below the rule.
    return y + 6 - r.top();
}

// List columns as fractions of the width: part number, description,
// quantity, list, net, total.
constexpr double Columns[] = {0.17, 0.43, 0.08, 0.10, 0.10, 0.12};

QRectF cell(const QRectF &r, int column) {
    double from = 0;
    // A column starts at the sum of the fractions before it: column 2 (Qty) starts at 0.60 of the
    // width.
    for (int i = 0; i < column; ++i)
        from += Columns[i];
    return QRectF(r.left() + from * r.width(), r.top(), Columns[column] * r.width(), r.height());
}

} // namespace

TfrmAmpLOMRpt::TfrmAmpLOMRpt(const TLOM &lom, const TAmpFile &info, bool metric) {
    using report::RecordKind;
    report_.title = QStringLiteral("List of Materials for Repeater Site");
    const Header header = headerOf(info);
    const QFont body = report::ReportFont(8);
    const QFont bold = report::ReportFont(8, true);
    const QFont heading = report::ReportFont(9, true);
    const double line = report::TextHeight(body, QStringLiteral("X"), 100);

    double total = 0;
    const std::pair<const TPartList *, const char *> groups[] = {
        {&lom.Antennas, "[Antennas]"},
        {&lom.Cables, "[Cables]"},
        {&lom.Accessories, "[Connectors & Accessories]"},
        {&lom.RepeaterParts, "[Repeater]"}};
    // lines_ and cells_ grow together, so one index addresses both. A group title gets an empty
    // cells entry to keep them aligned.
    for (const auto &[list, title] : groups) {
        lines_ << QLatin1String(title);
        cells_.emplace_back();
        report_.records.push_back({RecordKind::GroupHeader, static_cast<int>(lines_.size() - 1)});
        for (const TPart &part : list->Parts()) {
            lines_ << part.PartNumber;
            // List and Net both show the unit price, and the quantity uses general format, so 12.5
            // m prints as 12.5.
            cells_.push_back({part.PartNumber, part.Description, fmt::general(double(part.Quantity)),
                              fmt::fixed(double(part.UnitPrice), 2), fmt::fixed(double(part.UnitPrice), 2),
                              fmt::fixed(double(part.ExtendedPrice()), 2)});
            // A zero-quantity part keeps its row in lines_ and cells_ but gets no record and adds
            // nothing to the total.
            if (part.Quantity == 0)
                continue;
            total += part.ExtendedPrice();
            report_.records.push_back({RecordKind::Detail, static_cast<int>(lines_.size() - 1)});
        }
    }

    report_.pageHeader.height = [=](double width) {
        // Measured without a painter at the page width, plus one line of column titles and a
        // 4-point gap.
        return paintHeader(nullptr, QRectF(0, 0, width, 1000), QString(), header) + line + 4;
    };
    // The closures capture this, so they read this object's lines_ and cells_ whenever the report
    // is painted.
    report_.pageHeader.paint = [=, this](QPainter &p, const QRectF &r) {
        const double y = r.top() + paintHeader(&p, r, report_.title, header);
        p.setFont(bold);
        const char *titles[] = {"PartNo", "Description", "Qty", "List", "Net", "Total"};
        for (int c = 0; c < 6; ++c)
            p.drawText(cell(QRectF(r.left(), y, r.width(), line), c).adjusted(0, 0, -4, 0),
                       (c >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, QLatin1String(titles[c]));
    };
    report_.recordHeight = [=, this](const report::Record &rec, double width) {
        if (rec.kind == RecordKind::GroupHeader)
            return report::TextHeight(heading, QStringLiteral("X"), width) + 6;
        const QStringList &c = cells_[static_cast<size_t>(rec.index)];
        // A detail row is as tall as its description wrapped within the description column (less
        // the 4-point gap), but never less than one line, plus 2.
        return std::max(line, report::TextHeight(body, c[1], width * Columns[1] - 4)) + 2;
    };
    report_.paintRecord = [=, this](QPainter &p, const QRectF &r, const report::Record &rec) {
        if (rec.kind == RecordKind::GroupHeader) {
            p.setFont(heading);
            const QString &text = lines_[rec.index];
            // The stored title keeps its brackets, which are stripped here: "[Cables]" prints as
            // "Cables".
            p.drawText(r.adjusted(0, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, text.mid(1, text.size() - 2));
            return;
        }
        const QStringList &c = cells_[static_cast<size_t>(rec.index)];
        p.setFont(body);
        for (int i = 0; i < 6; ++i) {
            // Quantity and the three price columns are right-aligned, and only the description
            // wraps.
            int flags = int(i >= 2 ? Qt::AlignRight : Qt::AlignLeft) | int(Qt::AlignTop);
            if (i == 1)
                flags |= Qt::TextWordWrap;
            p.drawText(cell(r, i).adjusted(0, 0, -4, 0), flags, c[i]);
        }
    };
    report_.pageFooter.height = [=](double) { return 2 * line; };
    report_.pageFooter.paint = [=](QPainter &p, const QRectF &r, int page, int pages) {
        p.setFont(body);
        // Cable quantities follow the design's unit, so the footer states which unit applies.
        p.drawText(r, Qt::AlignLeft | Qt::AlignBottom,
                   metric ? QStringLiteral("   * Cable quantities are in metres.")
                          : QStringLiteral("   * Cable quantities are in feet."));
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    };
    // The total is formatted once at construction and sums only parts with a non-zero quantity.
    const QString totalText = fmt::fixed(total, 2);
    report_.summary.height = [=](double) { return line + 12; };
    report_.summary.paint = [=](QPainter &p, const QRectF &r) {
        p.drawLine(QPointF(r.left(), r.top() + 4), QPointF(r.right(), r.top() + 4));
        p.setFont(bold);
        const QRectF row(r.left(), r.top() + 8, r.width(), line);
        // "Total" sits under the Net column and the amount under the Total column.
        p.drawText(cell(row, 4).adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("Total"));
        p.drawText(cell(row, 5).adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignTop, totalText);
    };
}

TfrmAmpReport::TfrmAmpReport(QStringList budgetLines, const TAmpFile &info) : lines_(std::move(budgetLines)) {
    using report::RecordKind;
    report_.title = QStringLiteral("Repeater Site System Summary");
    const Header header = headerOf(info);
    const QFont body = report::ReportFont(9);
    const QFont bold = report::ReportFont(9, true);
    const QFont heading = report::ReportFont(10, true);
    const double line = report::TextHeight(body, QStringLiteral("X"), 100);
    // Any line containing '[' becomes a group header, and every other line becomes a detail row.
    for (int i = 0; i < lines_.size(); ++i)
        report_.records.push_back(
            {lines_[i].contains(QLatin1Char('[')) ? RecordKind::GroupHeader : RecordKind::Detail, i});

    report_.pageHeader.height = [=](double width) {
        return paintHeader(nullptr, QRectF(0, 0, width, 1000), QString(), header) + line + 4;
    };
    report_.pageHeader.paint = [=, this](QPainter &p, const QRectF &r) {
        const double y = r.top() + paintHeader(&p, r, report_.title, header);
        p.setFont(bold);
        p.drawText(QRectF(r.left(), y, r.width(), line), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Description"));
    };
    report_.recordHeight = [=](const report::Record &rec, double width) {
        if (rec.kind == RecordKind::GroupHeader)
            return report::TextHeight(heading, QStringLiteral("X"), width) + 8;
        return line + 2;
    };
    report_.paintRecord = [=, this](QPainter &p, const QRectF &r, const report::Record &rec) {
        const QString &text = lines_[rec.index];
        if (rec.kind == RecordKind::GroupHeader) {
            const qsizetype open = text.indexOf(QLatin1Char('['));
            // The heading is the text between the first '[' and the next ']'. Without a ']', it
            // runs to the end of the line.
            const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
            p.setFont(heading);
            p.drawText(r.adjusted(0, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       text.mid(open + 1, close < 0 ? -1 : close - open - 1));
            return;
        }
        // Detail lines split at the first '|': "Donor gain | 12 dB" shows "Donor gain" on the
        // left, indented 8 points, and "12 dB" right-aligned in the next 20% of the width. A line
        // without '|' shows its label alone.
        const qsizetype bar = text.indexOf(QLatin1Char('|'));
        p.setFont(body);
        p.drawText(QRectF(r.left() + 8, r.top(), r.width() * 0.6, r.height()), Qt::AlignLeft | Qt::AlignTop,
                   (bar < 0 ? text : text.left(bar)).trimmed());
        p.drawText(QRectF(r.left() + r.width() * 0.6, r.top(), r.width() * 0.2, r.height()),
                   Qt::AlignRight | Qt::AlignTop, bar < 0 ? QString() : text.mid(bar + 1).trimmed());
    };
    report_.pageFooter.height = [=](double) { return 2 * line; };
    report_.pageFooter.paint = [=](QPainter &p, const QRectF &r, int page, int pages) {
        p.setFont(body);
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    };
}

void TfrmAmpReport::AddSiteDrawing(std::vector<SiteElement> elements, QStringList totals) {
    // Kept in members because the trailer's paint closure reads them through this. Each call
    // appends another trailer, and all of them paint the latest elements.
    elements_ = std::move(elements);
    totals_ = std::move(totals);
    const QFont heading = report::ReportFont(10, true);
    const double headingHeight = report::TextHeight(heading, QStringLiteral("X"), 100) + 8;
    constexpr double DrawingHeight = 220;
    // The trailer's height is a 16-point gap, the heading and a fixed 220-point drawing, and it is
    // painted in that same layout.
    report_.trailers.push_back(
        {[=](double) { return 16 + headingHeight + DrawingHeight; },
         [=, this](QPainter &p, const QRectF &r) {
             p.setFont(heading);
             p.drawText(QRectF(r.left(), r.top() + 16, r.width(), headingHeight),
                        Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Site Drawing"));
             PaintRepeaterSite(p, QRectF(r.left(), r.top() + 16 + headingHeight, r.width(), DrawingHeight),
                               elements_, totals_);
         }});
}

} // namespace vema::repeater
