/*
 * Keeps a working grid of feeder runs for the customize dialog. The constructor sizes one Row per
 * run and Reset copies the three "|"-separated run lists into cells: fields 0 to 3 of a run line
 * go to cable part, vertical, horizontal and cable text, and fields 0 and 1 of a connector line go
 * to text and part number. Choose and the choice lists change only these copies, and a new cable
 * re-checks the row's connectors through refreshConnectors. Finished checks every row before it
 * writes them back in the same field order, so Reset and Finished must stay mirror images.
 */
#include "planner/wizard/config_runs.h"

#include "planner/core/catalog.h"
#include "planner/core/site.h"
#include "planner/wizard/main_feeder_page.h"

namespace vema::wizard {

namespace {

const QString Bar = QStringLiteral("|");

// QStringList::value gives an empty string past the last field, so a short or empty line leaves
// its cells blank.
QString field(const QString &line, int n) {
    return SplitFields(line, Bar).value(n);
}

} // namespace

// A negative runCount is clamped to zero rows. site_ is a reference, so the site must outlive this
// object.
ConfigRuns::ConfigRuns(const TSite &site, int runCount, const QStringList &runs, const QStringList &topRuns,
                       const QStringList &bottomRuns, const OptionList &cables, const QStringList &lengths)
    : site_(site), runs_(runs), topRuns_(topRuns), bottomRuns_(bottomRuns), cables_(cables),
      lengths_(lengths), rows_(static_cast<size_t>(std::max(0, runCount))) {
    Reset();
}

QStringList ConfigRuns::Headings() const {
    // In metres the length headings name the unit (short enough for their columns).
    const bool metric = site_.Units == Units::Metres;
    return {QString(),
            QStringLiteral("Korax Transmission Line"),
            metric ? QStringLiteral("Vertical (m)") : QStringLiteral("Vertical Lgth"),
            metric ? QStringLiteral("Horizontal (m)") : QStringLiteral("Horizontal Lgth"),
            QStringLiteral("Top Connector"),
            QStringLiteral("Bottom Connector"),
            QString(),
            QString(),
            QString()};
}

// The columns are in RunColumn order; the three part-number columns get zero width, yet they still
// hold the values that Finished writes.
const std::array<int, RunColumnCount> &ConfigRuns::ColumnWidths() {
    static const std::array<int, RunColumnCount> widths{60, 175, 80, 80, 110, 110, 0, 0, 0};
    return widths;
}

// Row 0 comes from Headings, and column 0 of a data row is built from the row number ("Run #3" for
// row 3) rather than stored. Other cells read rows_[row - 1] because the heading row is not
// stored.
QString ConfigRuns::Cell(int col, int row) const {
    if (col < 0 || col >= RunColumnCount)
        return {};
    if (row == 0)
        return Headings().value(col);
    if (!validRow(row))
        return {};
    if (col == RunColName)
        return QStringLiteral("Run #") + QString::number(row);
    return rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(col)];
}

// Every cell is cleared first so that runs with no line in a list keep empty cells. Each loop
// stops at the shorter of its list and the row count, so extra list lines are ignored.
void ConfigRuns::Reset() {
    for (auto &r : rows_)
        r.fill(QString());
    for (int i = 0; i < runs_.size() && i < RunCount(); ++i) {
        Row &r = rows_[static_cast<size_t>(i)];
        const QString &line = runs_.at(i);
        r[RunColCable] = field(line, 3);
        r[RunColVertical] = field(line, 1);
        r[RunColHorizontal] = field(line, 2);
        r[RunColCablePart] = field(line, 0);
    }
    for (int i = 0; i < topRuns_.size() && i < RunCount(); ++i) {
        Row &r = rows_[static_cast<size_t>(i)];
        r[RunColTop] = field(topRuns_.at(i), 0);
        r[RunColTopPart] = field(topRuns_.at(i), 1);
    }
    for (int i = 0; i < bottomRuns_.size() && i < RunCount(); ++i) {
        Row &r = rows_[static_cast<size_t>(i)];
        r[RunColBottom] = field(bottomRuns_.at(i), 0);
        r[RunColBottomPart] = field(bottomRuns_.at(i), 1);
    }
}

// The offer depends on the row's cable part number, so a row's connector choices change only after
// Choose sets a cable.
void ConfigRuns::topChoices(int row, OptionList &items) const {
    ListTopConnectors(site_, FeederCableSize(site_, Cell(RunColCablePart, row)), items);
}

void ConfigRuns::bottomChoices(int row, OptionList &items) const {
    // The same connectors as the page offers for the cable (on a KVRS
    // arrestor its own ones).
    ListBottomConnectors(site_, FeederCableSize(site_, Cell(RunColCablePart, row)), items);
}

// The heading row and rows out of range get no items. Connector lists are rebuilt on each call
// from the row's current cable.
QStringList ConfigRuns::Choices(int col, int row) const {
    if (!validRow(row))
        return {};
    OptionList items;
    switch (col) {
    case RunColCable:
        return cables_.texts();
    case RunColVertical:
    case RunColHorizontal:
        return lengths_;
    case RunColTop:
        topChoices(row, items);
        return items.texts();
    case RunColBottom:
        bottomChoices(row, items);
        return items.texts();
    default:
        return {};
    }
}

void ConfigRuns::refreshConnectors(int row) {
    // row is 1-based and not checked here; the only caller, Choose, has already passed it through
    // validRow.
    Row &r = rows_[static_cast<size_t>(row - 1)];
    // A connector is kept only when some part in site_.Parts has the matching category and the
    // row's part number, and the new list offers that part's full description. Otherwise the row
    // takes the list's first item, or both cells are emptied when the list is empty.
    auto refresh = [&](const OptionList &items, int category, int textCol, int partCol) {
        bool keep = false;
        for (const auto &p : site_.Parts)
            if (p->Category == category && p->PartNumber == r[static_cast<size_t>(partCol)] &&
                items.indexOfText(p->FullDescription()) >= 0) {
                keep = true;
                break;
            }
        if (keep)
            return;
        r[static_cast<size_t>(textCol)] = items.empty() ? QString() : items.front().Text;
        r[static_cast<size_t>(partCol)] = items.empty() ? QString() : items.front().partNumber();
    };
    OptionList top, bottom;
    topChoices(row, top);
    bottomChoices(row, bottom);
    refresh(top, Cat::TopConnector, RunColTop, RunColTopPart);
    refresh(bottom, Cat::BottomConnector, RunColBottom, RunColBottomPart);
}

// Text that is not among the current choices is ignored and the cell keeps its value. Connector
// lists are rebuilt from the row's cable, so a connector offered only for an earlier cable is
// refused.
void ConfigRuns::Choose(int col, int row, const QString &text) {
    if (!validRow(row))
        return;
    Row &r = rows_[static_cast<size_t>(row - 1)];
    OptionList items;
    switch (col) {
    case RunColCable: {
        const int i = cables_.indexOfText(text);
        if (i < 0)
            return;
        r[RunColCable] = text;
        r[RunColCablePart] = cables_[i].partNumber();
        refreshConnectors(row);
        return;
    }
    case RunColVertical:
    case RunColHorizontal:
        // A length is taken only when it matches one of the offered lengths exactly.
        if (lengths_.contains(text))
            r[static_cast<size_t>(col)] = text;
        return;
    case RunColTop:
    case RunColBottom: {
        if (col == RunColTop)
            topChoices(row, items);
        else
            bottomChoices(row, items);
        const int i = items.indexOfText(text);
        if (i < 0)
            return;
        r[static_cast<size_t>(col)] = text;
        r[static_cast<size_t>(col == RunColTop ? RunColTopPart : RunColBottomPart)] = items[i].partNumber();
        return;
    }
    default:
        return;
    }
}

// Rows 0 and 1 can always be entered. For example, row 3 needs a cable text and a bottom connector
// text in row 2; part numbers and the top connector are not looked at.
bool ConfigRuns::CanEnterRow(int row) const {
    if (row <= 1)
        return true;
    return !Cell(RunColCable, row - 1).isEmpty() && !Cell(RunColBottom, row - 1).isEmpty();
}

// All rows are checked before anything is written, so a refusal leaves site untouched. Within a
// row the checks go cable, vertical, horizontal, top, bottom, and each refusal carries a key such
// as "VerticalLength" naming the failed column.
std::optional<PageMessage> ConfigRuns::Finished(TSite &site) const {
    auto refuse = [](int row, const QString &text, const char *key) {
        return PageMessage{QStringLiteral("Run #%1: ").arg(row) + text, platform::MsgKind::Error,
                           QString::fromLatin1(key)};
    };
    for (int row = 1; row <= RunCount(); ++row) {
        if (Cell(RunColCablePart, row).isEmpty())
            return refuse(row, NoCableMessage(), "Cable");
        if (!ParseRunLength(Cell(RunColVertical, row)))
            return refuse(row, RunLengthMessage(), "VerticalLength");
        if (!ParseRunLength(Cell(RunColHorizontal, row)))
            return refuse(row, RunLengthMessage(), "HorizontalLength");
        if (Cell(RunColTopPart, row).isEmpty())
            return refuse(row, NoTopConnectorMessage(), "TopConnector");
        if (Cell(RunColBottomPart, row).isEmpty())
            return refuse(row, NoBottomConnectorMessage(), "BottomConnector");
    }
    // Lines are built in the order Reset reads them: "cable part|vertical|horizontal|cable text",
    // and "connector text|part number".
    QStringList runs, top, bottom;
    for (int row = 1; row <= RunCount(); ++row) {
        runs << Cell(RunColCablePart, row) + Bar + Cell(RunColVertical, row) + Bar +
                    Cell(RunColHorizontal, row) + Bar + Cell(RunColCable, row);
        top << Cell(RunColTop, row) + Bar + Cell(RunColTopPart, row);
        bottom << Cell(RunColBottom, row) + Bar + Cell(RunColBottomPart, row);
    }
    // The lists are replaced whole, so each ends up with exactly RunCount lines.
    site.Runs = runs;
    site.TopConnectorRuns = top;
    site.BottomConnectorRuns = bottom;
    return std::nullopt;
}

} // namespace vema::wizard
