/*
 * Builds the printed list of materials as a banded report. The constructor fills report_ with
 * height and paint callbacks for the title band, the page header, each record, the page footer and
 * the summary. It takes the records from LomReportRecords once, turns each line record into six
 * text cells and sums the net extended prices. The callbacks keep copies of those cells and fonts,
 * so painting later needs only them, records_ and report_. Line records print across six columns
 * whose widths are fixed fractions of the page width, and heights are measured with the same
 * widths used for drawing.
 */
#include "planner/lom/report/lom_report.h"

#include "common/platform/formats.h"
#include "planner/core/site.h"

#include <QFont>
#include <QPainter>

namespace vema::lom {

namespace {

// Columns as fractions of the width: part number, description, quantity, list, net, total.
constexpr double Columns[] = {0.18, 0.42, 0.08, 0.10, 0.10, 0.12};

// A column starts at the sum of the fractions before it, and the fractions add up to 1. Example:
// on a 500-wide row, column 2 starts at 0.60 × 500 = 300 and is 0.08 × 500 = 40 wide.
QRectF cell(const QRectF &r, int column) {
    double from = 0;
    for (int i = 0; i < column; ++i)
        from += Columns[i];
    return QRectF(r.left() + from * r.width(), r.top(), Columns[column] * r.width(), r.height());
}

// Quantity and the three prices (columns 2 to 5) are right aligned; part number and description
// are left aligned.
Qt::Alignment alignment(int column) {
    return (column >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

} // namespace

// List, net and total are shown with two decimals; the part number cell depends on makerNumbers
// through CustomerCodeText.
QStringList TfrmLOMRpt::LineCells(const TLOM &line, bool makerNumbers) {
    return {line.CustomerCodeText(makerNumbers), line.FullDescription(),
            QString::number(line.Quantity),      fmt::fixed(line.ListPrice.toDouble(), 2),
            fmt::fixed(line.NetUnitPrice(), 2),  fmt::fixed(line.NetExtended(), 2)};
}

TfrmLOMRpt::TfrmLOMRpt(const TSite &site, bool makerNumbers, const QString &noteText, const QDate &today)
    : records_(LomReportRecords(site)) {
    // In QuikQuote mode the cover block, the units note and the note text are all left out.
    const bool manual = site.QuikQuote;
    const QFont body = report::ReportFont(8);
    const QFont bold = report::ReportFont(8, true);
    const QFont heading = report::ReportFont(9, true);
    const QFont titleFont = report::ReportFont(13, true);
    // One line's height in the body font, used as the unit for every band.
    const double line = report::TextHeight(body, QStringLiteral("X"), 100);
    const QString siteName = site.SiteName;
    report_.title = QStringLiteral("List Of Materials For ") + siteName;

    // The lines' cells, taken once: the report paints what the list holds now.
    std::vector<QStringList> cells(records_.size());
    double total = 0;
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i].Line) {
            cells[i] = LineCells(*records_[i].Line, makerNumbers);
            total += records_[i].Line->NetExtended();
        }

    if (!manual) {
        const QStringList captions{QStringLiteral("Company Name:"),
                                   QStringLiteral("Author:"),
                                   QStringLiteral("Date:"),
                                   QStringLiteral("Site Name:"),
                                   QStringLiteral("Site Number:"),
                                   QStringLiteral("Job Number:"),
                                   QStringLiteral("Proposal Number:"),
                                   QStringLiteral("Ship to City, State:"),
                                   QStringLiteral("Ship Method:")};
        const QStringList values{site.CompanyName, site.Author,     fmt::date(today),
                                 site.SiteName,    site.SiteNumber, site.JobNumber,
                                 site.ProposalNo,  site.ShipTo,     site.ShipMethod};
        const QString instructions = site.SpecialInstructionsText();
        // Nine caption lines, a gap of 4, the wrapped special instructions and 12 more below them;
        // the paint callback steps through the same amounts.
        report_.titleBand.height = [=, this](double width) {
            return captions.size() * line + 4 + report::TextHeight(body, instructions, width) + 12;
        };
        // Captions take the left quarter in bold and values the other three quarters, one line
        // each, pairing the two lists by position.
        report_.titleBand.paint = [=, this](QPainter &p, const QRectF &r) {
            double y = r.top();
            for (int i = 0; i < captions.size(); ++i) {
                p.setFont(bold);
                p.drawText(QRectF(r.left(), y, r.width() * 0.25, line), captions[i]);
                p.setFont(body);
                p.drawText(QRectF(r.left() + r.width() * 0.25, y, r.width() * 0.75, line), values[i]);
                y += line;
            }
            y += 4;
            p.drawText(QRectF(r.left(), y, r.width(), r.bottom() - y), Qt::TextWordWrap, instructions);
        };
    }

    // The title wraps between words, in a smaller font when a word (a long
    // site name without blanks) is wider than the page: never cut.
    const auto titleHeight = [=, this](double width) {
        // The same FitWords font is used here and in the paint callback, so the height reserved
        // matches the wrapped title that is drawn.
        return report::TextHeight(report::FitWords(titleFont, report_.title, width, 7), report_.title, width);
    };
    // The title, a gap of 4, the row of column titles, and 6 for the rule drawn 2 below it.
    report_.pageHeader.height = [=](double width) { return titleHeight(width) + 4 + line + 6; };
    report_.pageHeader.paint = [=, this](QPainter &p, const QRectF &r) {
        p.setFont(report::FitWords(titleFont, report_.title, r.width(), 7));
        const double h = titleHeight(r.width());
        p.drawText(QRectF(r.left(), r.top(), r.width(), h),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, report_.title);
        const QRectF titles(r.left(), r.top() + h + 4, r.width(), line);
        p.setFont(bold);
        const char *names[] = {"PartNo", "Description", "Qty", "List", "Net", "Total"};
        for (int c = 0; c < 6; ++c)
            p.drawText(cell(titles, c), alignment(c), QString::fromLatin1(names[c]));
        p.drawLine(QPointF(r.left(), titles.bottom() + 2), QPointF(r.right(), titles.bottom() + 2));
    };

    // Each record keeps its index into records_, so the height and paint callbacks can look up its
    // cells or its title.
    for (size_t i = 0; i < records_.size(); ++i)
        report_.records.push_back(
            {records_[i].Line ? report::RecordKind::Detail : report::RecordKind::GroupHeader,
             static_cast<int>(i)});
    report_.recordHeight = [=, this](const report::Record &rec, double width) {
        if (rec.kind == report::RecordKind::GroupHeader)
            return report::TextHeight(heading, QStringLiteral("X"), width) + 4;
        const QStringList &c = cells[static_cast<size_t>(rec.index)];
        // The description wraps in its column less 4, the same 2 on each side that the paint
        // callback trims, so the measured height fits the drawn text; a row is always at least one
        // line tall.
        return std::max(line, report::TextHeight(body, c[1], width * Columns[1] - 4)) + 1;
    };
    report_.paintRecord = [this, cells, body, heading](QPainter &p, const QRectF &r,
                                                       const report::Record &rec) {
        if (rec.kind == report::RecordKind::GroupHeader) {
            p.setFont(heading);
            // The title is drawn 3 below the record's top, within the extra 4 that its height
            // allows.
            p.drawText(r.adjusted(0, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       records_[static_cast<size_t>(rec.index)].Title);
            return;
        }
        p.setFont(body);
        const QStringList &c = cells[static_cast<size_t>(rec.index)];
        for (int i = 0; i < 6; ++i)
            p.drawText(i == 1 ? cell(r, i).adjusted(2, 0, -2, 0) : cell(r, i),
                       alignment(i) | (i == 1 ? Qt::TextWordWrap : 0), c[i]);
    };

    // The units note follows the design's units; it and the note are empty in QuikQuote mode,
    // which leaves the footer one line plus 4 tall.
    const QString unitsNote = manual ? QString()
                              : site.Units == Units::Metres
                                  ? QStringLiteral("   * Mainfeeder quantities are in metres.")
                                  : QStringLiteral("   * Mainfeeder quantities are in feet.");
    const QString note = manual ? QString() : noteText;
    report_.pageFooter.height = [=, this](double width) {
        return line + report::TextHeight(body, note, width) + 4;
    };
    report_.pageFooter.paint = [=, this](QPainter &p, const QRectF &r, int page, int pages) {
        p.setFont(body);
        p.drawText(QRectF(r.left(), r.top() + 4, r.width(), line), Qt::AlignLeft, unitsNote);
        // The units note and the page count share the footer's first line, on the left and the
        // right; the note wraps below them.
        p.drawText(QRectF(r.left(), r.top() + 4, r.width(), line), Qt::AlignRight,
                   QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        p.drawText(QRectF(r.left(), r.top() + 4 + line, r.width(), r.height() - line), Qt::TextWordWrap,
                   note);
    };

    report_.summary.height = [=, this](double) { return 6 + line + 4; };
    report_.summary.paint = [=, this](QPainter &p, const QRectF &r) {
        p.drawLine(QPointF(r.left(), r.top() + 3), QPointF(r.right(), r.top() + 3));
        p.setFont(bold);
        // The total is the sum taken while the cells were built, formatted with two decimals and
        // drawn under a rule.
        p.drawText(QRectF(r.left(), r.top() + 6, r.width(), line), Qt::AlignRight, fmt::fixed(total, 2));
    };
}

} // namespace vema::lom
