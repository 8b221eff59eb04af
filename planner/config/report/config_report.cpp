/*
 * Builds a paged report from two string lists: the constructor fills `report_` with closures for
 * the page header, the column titles, each record, the page footer and the totals, all sharing
 * fonts and a line height measured once. Each non-empty detail entry becomes a record that keeps
 * its index into `detail_`, so painting looks the string up again. Most closures capture `this`
 * and read members when they run, so `SetRun` may be called after construction, and the object
 * must outlive any use of `Report()`. `AddLineDrawing` and `AddAllRuns` append trailers that paint
 * from copies held in members.
 */
#include "planner/config/report/config_report.h"

#include "planner/config/report/line_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace vema::config {

namespace {

// Column positions, as fractions of the width: label, description, loss, VSWR.
constexpr double LabelWidth = 0.22;
// Fractions of the width: label 0.22, description 0.50, loss 0.16; the VSWR column takes the
// remaining 0.12. On a 500-point width that is 110, 250, 80 and 60 points.
constexpr double DescriptionWidth = 0.50;
constexpr double LossWidth = 0.16;

// A vertical strip of `r` that starts `from` of the way across and is `width` of it wide, at full
// height; e.g. r at x 0 and 500 wide, from 0.72 and width 0.16, gives x 360 and width 80.
QRectF column(const QRectF &r, double from, double width) {
    return QRectF(r.left() + from * r.width(), r.top(), width * r.width(), r.height());
}

// The four fields of a detail entry; missing ones are empty.
QStringList fieldsOf(const QString &entry) {
    // Padding to four fields lets callers index f[0] to f[3] on any entry: "Antenna|ABC" gives
    // {"Antenna", "ABC", "", ""}. Fields past the fourth are kept but never painted.
    QStringList f = entry.split(QLatin1Char('|'));
    while (f.size() < 4)
        f << QString();
    return f;
}

} // namespace

// Only stores the values; the header closures call `RunHeading` when they measure and paint, so
// they pick these up then.
void TfrmConfigReport::SetRun(int run, int runCount, const QString &cable) {
    run_ = run;
    runCount_ = runCount;
    cable_ = cable;
}

QString TfrmConfigReport::RunHeading() const {
    // A count of one, zero or less gives an empty heading, which the header's height closure turns
    // into no space at all.
    if (runCount_ <= 1)
        return {};
    QString heading = QStringLiteral("Run %1 of %2").arg(run_).arg(runCount_);
    // A blank or all-space cable leaves "Run 2 of 5" with no colon.
    if (!cable_.trimmed().isEmpty())
        heading += QStringLiteral(": ") + cable_.trimmed();
    return heading;
}

std::optional<QString> TfrmConfigReport::GroupTitle(const QString &entry) {
    if (!entry.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype end = entry.indexOf(QLatin1Char(']'));
    // Takes the text between the leading "[" and the first "]": "[Feeder]" has `end` 7 and gives
    // mid(1, 6) = "Feeder"; "[]" gives an empty title; with no "]" the length -1 takes the rest of
    // the entry.
    return entry.mid(1, end < 0 ? -1 : end - 1);
}

TfrmConfigReport::TfrmConfigReport(QStringList detailLines, QStringList summaryValues, bool metric)
    : detail_(std::move(detailLines)), summary_(std::move(summaryValues)), metric_(metric) {
    // Pads to twelve so summary_[0] to summary_[11] can be read without a bounds check: the header
    // reads 0 to 2 and the totals 3 to 11.
    while (summary_.size() < 12)
        summary_ << QString();
    using report::RecordKind;
    report_.title = QStringLiteral("Configuration Verification");
    const QFont body = report::ReportFont(9);
    const QFont bold = report::ReportFont(9, true);
    const QFont heading = report::ReportFont(10, true);
    const QFont titleFont = report::ReportFont(14, true);
    // The height of one unwrapped line of body text, used as the row pitch throughout.
    const double line = report::TextHeight(body, QStringLiteral("X"), 100);

    // The run's heading wraps under the title; it is empty for a design of one run.
    const auto runHeight = [=, this](double width) {
        // Evaluated at measure and paint time, so a later `SetRun` changes the height; 4 points of
        // gap follow a non-empty heading.
        const QString heading = RunHeading();
        return heading.isEmpty() ? 0.0 : report::TextHeight(bold, heading, width) + 4;
    };
    // 34 for the title band, the run heading, three caption lines and 8 for the rule below them.
    report_.pageHeader.height = [=](double width) { return 34 + runHeight(width) + 3 * line + 8; };
    report_.pageHeader.paint = [=, this](QPainter &p, const QRectF &r) {
        double y = r.top();
        p.setFont(titleFont);
        p.drawText(QRectF(r.left(), y, r.width(), 28), Qt::AlignHCenter | Qt::AlignTop, report_.title);
        y += 34;
        if (const double h = runHeight(r.width()); h > 0) {
            p.setFont(bold);
            p.drawText(QRectF(r.left(), y, r.width(), h), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       RunHeading());
            y += h;
        }
        // The captions pair with summary_[0], [1] and [2] in order.
        const char *captions[] = {"Antenna", "Antenna Input", "Antenna Gain"};
        for (int i = 0; i < 3; ++i) {
            p.setFont(bold);
            p.drawText(QRectF(r.left(), y, r.width() * LabelWidth, line), captions[i]);
            p.setFont(body);
            p.drawText(QRectF(r.left() + r.width() * LabelWidth, y, r.width() * (1 - LabelWidth), line),
                       summary_[i]);
            y += line;
        }
        y += 4;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    };
    // The column titles head the detail lines of every page that holds some
    // (not the pages of the drawing or of the table of every run).
    report_.recordHeader.height = [=](double) { return 4 + 2 * line + 6; };
    report_.recordHeader.paint = [=](QPainter &p, const QRectF &r) {
        p.setFont(bold);
        // The titles box is two lines high and bottom-aligned so the one-line "Description" and
        // "VSWR" sit level with the last line of "Insertion\nLoss (dB)"; the label column has no
        // title.
        const QRectF titles(r.left(), r.top() + 4, r.width(), 2 * line);
        p.drawText(column(titles, LabelWidth, DescriptionWidth), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("Description"));
        p.drawText(column(titles, LabelWidth + DescriptionWidth, LossWidth),
                   Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Insertion\nLoss (dB)"));
        p.drawText(column(titles, LabelWidth + DescriptionWidth + LossWidth,
                          1 - LabelWidth - DescriptionWidth - LossWidth),
                   Qt::AlignRight | Qt::AlignBottom, QStringLiteral("VSWR"));
    };

    for (int i = 0; i < detail_.size(); ++i) {
        // An empty entry makes no record and takes no space; the index of later records still
        // points at their place in `detail_`.
        if (detail_[i].isEmpty())
            continue;
        report_.records.push_back({GroupTitle(detail_[i]) ? RecordKind::GroupHeader : RecordKind::Detail, i});
    }
    // The description width here, a fraction of the width less 4, matches the `adjusted(0, 0, -4,
    // 0)` used when painting; if the two differed the wrapped text would be measured for one width
    // and drawn in another.
    report_.recordHeight = [=, this](const report::Record &rec, double width) {
        if (rec.kind == RecordKind::GroupHeader)
            return report::TextHeight(heading, QStringLiteral("X"), width) + 6;
        const QStringList f = fieldsOf(detail_[rec.index]);
        return std::max(line, report::TextHeight(body, f[1], width * DescriptionWidth - 4)) + 2;
    };
    report_.paintRecord = [=, this](QPainter &p, const QRectF &r, const report::Record &rec) {
        if (rec.kind == RecordKind::GroupHeader) {
            p.setFont(heading);
            // Records of kind GroupHeader were only made where `GroupTitle` returned a value, so
            // the optional holds one here.
            p.drawText(r.adjusted(0, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, *GroupTitle(detail_[rec.index]));
            return;
        }
        const QStringList f = fieldsOf(detail_[rec.index]);
        p.setFont(body);
        // The label is indented 8 points so it sits inside the group heading above it.
        p.drawText(column(r, 0, LabelWidth).adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, f[0]);
        p.drawText(column(r, LabelWidth, DescriptionWidth).adjusted(0, 0, -4, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, f[1]);
        p.drawText(column(r, LabelWidth + DescriptionWidth, LossWidth), Qt::AlignHCenter | Qt::AlignTop,
                   f[2]);
        p.drawText(column(r, LabelWidth + DescriptionWidth + LossWidth,
                          1 - LabelWidth - DescriptionWidth - LossWidth),
                   Qt::AlignRight | Qt::AlignTop, f[3]);
    };

    report_.pageFooter.height = [=, this](double) { return 2 * line; };
    report_.pageFooter.paint = [=, this](QPainter &p, const QRectF &r, int page, int pages) {
        p.setFont(body);
        // Both texts go into the same rectangle, bottom-aligned: the unit note on the left, the
        // page count on the right.
        p.drawText(r, Qt::AlignLeft | Qt::AlignBottom,
                   metric_ ? QStringLiteral("   * Lengths are in metres.")
                           : QStringLiteral("   * Lengths are in feet."));
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    };

    report_.summary.height = [=, this](double) { return 12 + 11 * line + 12; };
    report_.summary.paint = [=, this](QPainter &p, const QRectF &r) {
        double y = r.top() + 4;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        y += 6;
        // Paints one totals row: the caption across the label and description columns, the loss
        // and VSWR in their own columns, then moves `y` down a line through the reference capture.
        auto row = [&](const QString &caption, const QString &loss, const QString &vswr,
                       bool captionBold = false) {
            p.setFont(captionBold ? bold : body);
            p.drawText(QRectF(r.left(), y, r.width() * (LabelWidth + DescriptionWidth), line), caption);
            p.setFont(body);
            p.drawText(column(QRectF(r.left(), y, r.width(), line), LabelWidth + DescriptionWidth, LossWidth),
                       Qt::AlignHCenter, loss);
            p.drawText(column(QRectF(r.left(), y, r.width(), line), LabelWidth + DescriptionWidth + LossWidth,
                              1 - LabelWidth - DescriptionWidth - LossWidth),
                       Qt::AlignRight, vswr);
            y += line;
        };
        row(QStringLiteral("TOTALS"), {}, {}, true);
        // Summary indexes: 3 total insertion loss, 4 system VSWR, 5 return loss, 6 efficiency, 7
        // to 9 EIRP dBm, ERP dBm and EIRP watts, 10 combiner loss, 11 radio output.
        row(QStringLiteral("Total Insertion Loss (dB)"), summary_[3], {});
        row(QStringLiteral("Expected System VSWR"), {}, summary_[4]);
        row(QStringLiteral("Expected Return Loss"), {}, summary_[5]);
        row(QStringLiteral("System Efficiency"), summary_[6], {});
        row(QStringLiteral("Effective Power"), {}, {}, true);
        // Three columns under "Effective Power".
        const double third = r.width() / 3;
        const char *heads[] = {"EIRP(dBm)", "ERP(dBm)", "EIRP(watts)"};
        p.setFont(bold);
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(r.left() + i * third, y, third, line), Qt::AlignHCenter, heads[i]);
        y += line;
        p.setFont(body);
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(r.left() + i * third, y, third, line), Qt::AlignHCenter, summary_[7 + i]);
        y += line;
        row(QStringLiteral("Combiner Loss"), summary_[10], {});
        // The radio output ("20 watts   43.01  dBm") spans the loss and VSWR columns.
        p.setFont(body);
        p.drawText(QRectF(r.left(), y, r.width() * (LabelWidth + DescriptionWidth), line),
                   QStringLiteral("Radio Output"));
        p.drawText(QRectF(r.left() + r.width() * (LabelWidth + DescriptionWidth), y,
                          r.width() * (1 - LabelWidth - DescriptionWidth), line),
                   Qt::AlignRight, summary_[11]);
        y += line;
        y += 4;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    };
}

void TfrmConfigReport::AddLineDrawing(const RunFigures &run, const PowerFigures &power) {
    // The trailer's painter reads these members at paint time, so a second call replaces the
    // figures that every drawing trailer already added will paint, and appends one more trailer.
    drawnRun_ = run;
    drawnPower_ = power;
    const QFont heading = report::ReportFont(10, true);
    const double headingHeight = report::TextHeight(heading, QStringLiteral("X"), 100) + 8;
    // The drawing takes most of a page: 20 points for each of up to eight
    // elements would cramp the labels, 50 keeps two lines of text beside each.
    constexpr double DrawingHeight = 420;
    // The height is fixed: 12 points of gap, the heading and 420 for the drawing, however many
    // elements the run has.
    report_.trailers.push_back({[=](double) { return 12 + headingHeight + DrawingHeight; },
                                [=, this](QPainter &p, const QRectF &r) {
                                    p.setFont(heading);
                                    p.drawText(QRectF(r.left(), r.top() + 12, r.width(), headingHeight),
                                               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Line Drawing"));
                                    // The drawing is inset 8 points on each side and starts just
                                    // under the heading.
                                    PaintLineDrawing(p,
                                                     QRectF(r.left() + 8, r.top() + 12 + headingHeight,
                                                            r.width() - 16, DrawingHeight),
                                                     drawnRun_, drawnPower_);
                                }});
}

void TfrmConfigReport::AddAllRuns(std::vector<RunRow> rows) {
    allRuns_ = std::move(rows);
    const QFont body = report::ReportFont(9);
    const QFont bold = report::ReportFont(9, true);
    const QFont heading = report::ReportFont(10, true);
    // Table rows get 2 points more than the body line height used by the detail lines.
    const double line = report::TextHeight(body, QStringLiteral("X"), 100) + 2;
    const double headingHeight = report::TextHeight(heading, QStringLiteral("X"), 100) + 8;
    // Columns as fractions of the width: run, cable, length, line loss, VSWR, return loss, EIRP.
    static constexpr double widths[] = {0.10, 0.30, 0.11, 0.13, 0.09, 0.13, 0.14};
    // Each cell keeps 4 points of gap before the next and its text is elided at the right to fit;
    // `cells` may hold at most seven entries, one per width. The run and cable columns are
    // left-aligned, the figures right-aligned.
    const auto paintRow = [](QPainter &p, const QRectF &r, const QStringList &cells) {
        double x = r.left();
        for (int c = 0; c < cells.size(); ++c) {
            const double w = widths[c] * r.width();
            const QRectF cell(x, r.top(), w - 4, r.height());
            const QString text = QFontMetricsF(p.font()).elidedText(cells[c], Qt::ElideRight, cell.width());
            p.drawText(cell, (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
            x += w;
        }
    };
    report_.trailers.push_back(
        {[=, this](double) {
             // 12 points of gap, the heading, the column-title row and one line per run, plus 4:
             // three runs take four lines.
             return 12 + headingHeight + line * (1 + static_cast<double>(allRuns_.size())) + 4;
         },
         [=, this](QPainter &p, const QRectF &r) {
             double y = r.top() + 12;
             p.setFont(heading);
             p.drawText(QRectF(r.left(), y, r.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                        QStringLiteral("All Runs"));
             y += headingHeight;
             p.setFont(bold);
             paintRow(p, QRectF(r.left(), y, r.width(), line),
                      {QStringLiteral("Run"), QStringLiteral("Cable"), QStringLiteral("Length*"),
                       QStringLiteral("Line Loss"), QStringLiteral("VSWR"), QStringLiteral("Return Loss"),
                       QStringLiteral("EIRP(dBm)")});
             y += line;
             // The rule sits on the top edge of the first run's row.
             p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
             p.setFont(body);
             for (const RunRow &row : allRuns_) {
                 paintRow(
                     p, QRectF(r.left(), y, r.width(), line),
                     {row.run, row.cable, row.length, row.lineLoss, row.vswr, row.returnLoss, row.eirpDbm});
                 y += line;
             }
         }});
}

} // namespace vema::config
