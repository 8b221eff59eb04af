#pragma once
// The rules of the "Customize Transmission Line Settings" dialog: one row per
// feeder run, each with its own cable, vertical and horizontal lengths and
// top and bottom connectors. The dialog works on copies of the design's run
// lists; only "&Finished" puts its rows back into the design.
//
// Rows and columns are those of the dialog's grid: row 0 holds the headings,
// row n the run n; column 0 "Run #n", then the texts of the choices and, in
// the last three columns, the part numbers of the cable and connectors.
#include "planner/core/part.h"
#include "planner/wizard/page_rules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace vema::wizard {

enum RunColumn {
    RunColName = 0,
    RunColCable = 1,
    RunColVertical = 2,
    RunColHorizontal = 3,
    RunColTop = 4,
    RunColBottom = 5,
    RunColCablePart = 6,
    RunColTopPart = 7,
    RunColBottomPart = 8,
    RunColumnCount = 9
};

class ConfigRuns {
public:
    // `runCount` rows from the run lists (lines missing from a list leave
    // their cells empty); `cables` and `lengths` are what the page offers.
    ConfigRuns(const TSite &site, int runCount, const QStringList &runs, const QStringList &topRuns,
               const QStringList &bottomRuns, const OptionList &cables, const QStringList &lengths);

    static QString Caption() { return QStringLiteral("Customize Transmission Line Settings"); }
    // The grid's headings; in a metric design the length headings read
    // "Vertical (m)" and "Horizontal (m)".
    QStringList Headings() const;
    static const std::array<int, RunColumnCount> &ColumnWidths();

    // Data rows (runs); the grid has one more row.
    int RunCount() const { return static_cast<int>(rows_.size()); }
    // The cell text; "" outside the grid.
    QString Cell(int col, int row) const;

    // Every row again from the run lists the dialog was opened with.
    void Reset();

    // The items of the drop-down list over a cell: the cables (column 1), the
    // lengths (2 and 3), the top or bottom connectors of the row's cable (4
    // and 5); nothing for other cells.
    QStringList Choices(int col, int row) const;
    // The value picked for a cell (an item of Choices; another text is
    // ignored). A cable also sets its part number and refreshes the row's
    // connectors; a connector sets its part number.
    void Choose(int col, int row, const QString &text);
    // Moving to data row `row` is allowed when the row above it has a cable
    // and a bottom connector.
    bool CanEnterRow(int row) const;

    // "&Finished": every run needs a cable, lengths from 1 to 500 and both
    // connectors, else the message for the first run that lacks one and
    // nothing changes. Otherwise the design's three run lists are replaced
    // by the rows.
    std::optional<PageMessage> Finished(TSite &site) const;

private:
    using Row = std::array<QString, RunColumnCount>;
    void topChoices(int row, OptionList &items) const;
    void bottomChoices(int row, OptionList &items) const;
    // After a cable change: the row keeps a connector that the design holds
    // as a part and that the new cable still offers, else takes the first.
    void refreshConnectors(int row);
    bool validRow(int row) const { return row >= 1 && row <= RunCount(); }

    const TSite &site_;
    QStringList runs_, topRuns_, bottomRuns_;
    OptionList cables_;
    QStringList lengths_;
    std::vector<Row> rows_;
};

} // namespace vema::wizard
