/*
 * Turns a design's summary lists into the rows of the list of materials and the records of the
 * printed list, and keeps typed quantities and hand-added parts in step with those lists. Fill
 * walks the category table and then the hand-added list; each part row points at its line by list
 * address and index, so a changed line shows in every reader of the rows. ShowForSite or Fill must
 * run first, since AddPart, NoteText and UnitsText need site_. CommitQuantity and AddPart call
 * Total after changing a quantity and undo the change before its error passes on.
 */
#include "planner/lom/lom_rows.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "common/platform/prompt.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"

#include <cmath>

namespace vema {

namespace {

// A category title with one or two member pointers into TSite. second is null when the category
// shows a single summary list; Fill and LomReportRecords read both through site.*member.
struct CategoryTitle {
    const char *title;
    SummaryList TSite::*first;
    SummaryList TSite::*second;
};

// The titled categories before "Miscellaneous", in the order shown.
const CategoryTitle kCategories[] = {
    {"Antennas", &TSite::SumAntennas, &TSite::SumAntennaMounts},
    {"Coaxial Cable*", &TSite::SumFeeder, nullptr},
    {"Connectors", &TSite::SumRunConnectors, nullptr},
    {"Top Jumpers", &TSite::SumTopJumpers, nullptr},
    {"Bottom Jumpers", &TSite::SumBottomJumpers, nullptr},
    {"Grounding Kits", &TSite::SumGrounding, nullptr},
    {"Installation Hardware", &TSite::SumHardware, nullptr},
    {"Surge Protection", &TSite::SumSurge, nullptr},
    {"Weatherproofing", &TSite::SumWeatherproofing, nullptr},
    {"GPS System", &TSite::SumGps, nullptr},
    {"Tools", &TSite::SumTools, nullptr},
};

} // namespace

// Unlike Fill, every title is pushed even when its lists are empty, and lines of quantity 0 are
// skipped. A title record has a null Line, and a line record has an empty Title.
std::vector<LomReportRecord> LomReportRecords(const TSite &site) {
    std::vector<LomReportRecord> records;
    auto lines = [&records](const SummaryList &list) {
        for (const TLOM &line : list)
            if (line.Quantity != 0)
                records.push_back({{}, &line});
    };
    // When QuikQuote is set, only a "Manual" record and the hand-added lines are returned, with
    // none of the category titles.
    if (site.QuikQuote) {
        records.push_back({QStringLiteral("Manual"), nullptr});
        lines(site.SumAccessories);
        return records;
    }
    for (const CategoryTitle &c : kCategories) {
        records.push_back({QString::fromLatin1(c.title), nullptr});
        lines(site.*(c.first));
        if (c.second)
            lines(site.*(c.second));
    }
    records.push_back({QStringLiteral("Miscellaneous"), nullptr});
    lines(site.SumAccessories);
    return records;
}

// Starts from one blank row. Each category with lines writes its title into the current last row,
// appends its part rows, then pushes a fresh blank row for the next title. E.g. with 2 antenna
// lines and 1 feeder line the rows are Antennas, 2 parts, Coaxial Cable*, 1 part, then the row
// that takes Miscellaneous. designQuantities_ is not cleared here, so a refill keeps the
// quantities recorded when each line was first shown.
void LomRows::Fill(TSite &site) {
    site_ = &site;
    rows_.clear();
    // The slot for the first title. If no category has lines, it becomes the Miscellaneous row, or
    // stays blank under QuikQuote.
    rows_.push_back({}); // the current last row
    for (const CategoryTitle &c : kCategories) {
        SummaryList &first = site.*(c.first);
        SummaryList *second = c.second ? &(site.*(c.second)) : nullptr;
        // A category is skipped only when both of its lists are empty; it then adds neither a
        // title nor a blank row.
        if (first.isEmpty() && (!second || second->isEmpty()))
            continue;
        rows_.back().Kind = LomRowKind::Category;
        rows_.back().Title = QString::fromLatin1(c.title);
        for (int i = 0; i < first.size(); ++i)
            appendPartRow(first, i);
        if (second)
            for (int i = 0; i < second->size(); ++i)
                appendPartRow(*second, i);
        rows_.push_back({});
    }
    // Under QuikQuote the last row stays Blank, so the hand-added lines follow an empty row. No
    // row is pushed after them.
    if (!site.QuikQuote) {
        rows_.back().Kind = LomRowKind::Category;
        rows_.back().Title = QStringLiteral("Miscellaneous");
    }
    for (int i = 0; i < site.SumAccessories.size(); ++i)
        appendPartRow(site.SumAccessories, i);
}

// Clears the recorded design quantities first, so each line's current quantity becomes its design
// quantity again. It then rebuilds the summary lists before Fill points rows at them.
void LomRows::ShowForSite(TSite &site) {
    rows_.clear();
    designQuantities_.clear();
    BuildSummaryLists(site);
    Fill(site);
    try {
        // Every price and the total are checked before the list is shown.
        Total();
    } catch (...) {
        // On a failing total the rows are emptied before the error is rethrown, so no rows are
        // left pointing into a list whose total cannot be formed.
        rows_.clear();
        throw;
    }
}

// try_emplace records the quantity only the first time a list-and-index key is seen. Later calls
// keep that design quantity even after a typed quantity has changed the line.
void LomRows::appendPartRow(SummaryList &list, int index) {
    designQuantities_.try_emplace({&list, index}, list[index].Quantity);
    LomRow row;
    row.Kind = LomRowKind::Part;
    row.List = &list;
    row.Index = index;
    rows_.push_back(row);
}

// Returns a mutable line from a const method, because rows hold non-const list pointers. The
// result is null for an out-of-range, category or blank row.
TLOM *LomRows::Line(int row) const {
    if (row < 0 || row >= Count())
        return nullptr;
    const LomRow &r = rows_[static_cast<size_t>(row)];
    if (r.Kind != LomRowKind::Part)
        return nullptr;
    return &(*r.List)[r.Index];
}

// A linear search by list address and index. A row of another list with the same index does not
// match.
int LomRows::RowOfLine(const SummaryList &list, int index) const {
    for (int r = 0; r < Count(); ++r) {
        const LomRow &row = rows_[static_cast<size_t>(r)];
        if (row.Kind == LomRowKind::Part && row.List == &list && row.Index == index)
            return r;
    }
    return -1;
}

// Column 1's title follows makerNumbers_, the same switch CellText uses for the part number.
QString LomRows::HeaderTitle(int column) const {
    switch (column) {
    case ColQty:
        return QStringLiteral("Qty");
    case ColPartNo:
        return makerNumbers_ ? QStringLiteral("Corvane Part No") : QStringLiteral("Cust Part No");
    case ColDescription:
        return QStringLiteral("Description");
    case ColList:
        return QStringLiteral("List");
    case ColNet:
        return QStringLiteral("Net");
    case ColTotal:
        return QStringLiteral("Total");
    default:
        return {};
    }
}

QStringList LomRows::HeaderTitles() const {
    QStringList titles;
    for (int c = 0; c < LomColumnCount; ++c)
        titles << HeaderTitle(c);
    return titles;
}

// Category rows give their title only in ColPartNo. Blank rows give empty text in every column.
// Money columns go through fmt::money, so exports that copy these texts get the shown form.
QString LomRows::CellText(int row, int column) const {
    if (row < 0 || row >= Count())
        return {};
    const LomRow &r = rows_[static_cast<size_t>(row)];
    if (r.Kind == LomRowKind::Category)
        return column == ColPartNo ? r.Title : QString();
    const TLOM *line = Line(row);
    if (!line)
        return {};
    switch (column) {
    case ColQty:
        return QString::number(line->Quantity);
    case ColPartNo:
        return makerNumbers_ ? line->ItemText() : line->CustomerCodeText(false);
    case ColDescription:
        return line->FullDescription();
    case ColList:
        return fmt::money(line->ListPrice);
    case ColNet:
        return fmt::money(line->NetUnitPrice());
    case ColTotal:
        return fmt::money(line->NetExtended());
    default:
        return {};
    }
}

// Adds every part row's net extended price through AddToTotal, passing the line and a description
// for its error. Its raising is the range check that ShowForSite, CommitQuantity and AddPart rely
// on.
double LomRows::Total() const {
    const QString what = QStringLiteral("total of the list");
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TLOM *line = Line(i))
            total = AddToTotal(total, line->NetExtended(), *line, what);
    return total;
}

QString LomRows::TotalText() const {
    return fmt::money(Total());
}

// Empty until Fill has set site_.
QString LomRows::NoteText() const {
    return site_ ? site_->CableLengthsText() : QString();
}

QString LomRows::UnitsText() const {
    // Units other than Units::Metres, or no site, give the feet text.
    const bool metres = site_ && site_->Units == Units::Metres;
    return metres
               ? QStringLiteral("   * Mainfeeder quantities are in metres. Prices are US dollars FOB Farrow "
                                "Glen, IL USA")
               : QStringLiteral(
                     "   * Mainfeeder quantities are in feet. Prices are US dollars FOB Farrow Glen, IL USA");
}

// Non-part rows return false. The range is checked before the line is touched, so a bad text
// leaves the line as it was. E.g. "1000000" is above MaxLomQuantity and throws. A text equal to
// the current quantity returns false without a total check.
bool LomRows::CommitQuantity(int row, const QString &text) {
    TLOM *line = Line(row);
    if (!line)
        return false;
    const int quantity = fmt::toInt(text);
    if (quantity < 0 || quantity > MaxLomQuantity)
        throw ConversionError(
            QStringLiteral("A quantity must be a whole number from 0 to %1").arg(MaxLomQuantity));
    if (quantity == line->Quantity)
        return false;
    // The old quantity is restored if the new total fails, so the line never keeps a quantity
    // whose total cannot be formed.
    const std::int32_t before = line->Quantity;
    line->Quantity = quantity;
    try {
        Total();
    } catch (...) {
        line->Quantity = before;
        throw;
    }
    return true;
}

// Falls back to the line's current quantity when no design quantity was recorded for its key, so
// such a row never counts as typed.
std::int32_t LomRows::DesignQuantity(int row) const {
    if (row < 0 || row >= Count() || !Line(row))
        return -1;
    const LomRow &r = rows_[static_cast<size_t>(row)];
    const auto found = designQuantities_.find({r.List, r.Index});
    return found == designQuantities_.end() ? Line(row)->Quantity : found->second;
}

bool LomRows::HasTypedQuantities() const {
    for (int r = 0; r < Count(); ++r)
        if (const TLOM *line = Line(r); line && line->Quantity != DesignQuantity(r))
            return true;
    return false;
}

// Only a recorded line moves; an unknown list-and-index is ignored. Callers pass the increase
// actually applied to the line, so an added part does not look like a typed quantity.
void LomRows::AddedToDesign(const SummaryList &list, int index, std::int32_t quantity) {
    const auto found = designQuantities_.find({&list, index});
    if (found != designQuantities_.end())
        found->second += quantity;
}

int LomRows::AddPart(const QString &partNumber, const QString &quantityText) {
    if (!site_)
        return -1;
    // The quantity is converted and checked before the design changes.
    const double rounded = fmt::roundHalfEven(fmt::toFloat(quantityText));
    if (!(rounded >= 1))
        return -1;
    if (rounded > MaxAddedQuantity)
        throw FormatError(
            QStringLiteral("A quantity must be a whole number from 1 to %1").arg(MaxAddedQuantity));
    const int quantity = static_cast<int>(rounded);
    TSite &site = *site_;
    // The part goes into the design first. If its category afterwards is not Cat::ByHand, the
    // catalog lacked it, and it is erased again at its index.
    const int index = site.AddPart(partNumber, QString(), Cat::ByHand);
    TPart &part = site.Part(index);
    if (part.Category != Cat::ByHand) {
        // Not in the catalog (the user was told): nothing is added.
        site.Parts.erase(site.Parts.begin() + index);
        return -1;
    }
    part.Quantity = quantity;
    part.VerticalLength = 0;
    part.LengthPriced = 0;
    // A part number already on the Miscellaneous list adds to that line and keeps its row;
    // otherwise a new line and row are appended.
    const int listed = site.SumAccessories.indexOf(partNumber);
    try {
        if (listed >= 0) {
            TLOM &line = site.SumAccessories[listed];
            const std::int32_t before = line.Quantity;
            AddQuantity(line, part, 1);
            try {
                Total();
            } catch (...) {
                line.Quantity = before;
                throw;
            }
            // Records the line's actual change, not the typed number, as design quantity.
            AddedToDesign(site.SumAccessories, listed, line.Quantity - before);
        } else {
            // The new line's price is checked against the current total before it is appended, so
            // a failure leaves the list and the rows unchanged.
            const TLOM line = TLOM::CreateCopy(part);
            AddToTotal(Total(), line.NetExtended(), line, QStringLiteral("total of the list"));
            site.SumAccessories.append(partNumber, line);
            appendPartRow(site.SumAccessories, site.SumAccessories.size() - 1);
        }
    } catch (...) {
        // An error from either branch takes the added part back out of the design.
        site.Parts.erase(site.Parts.begin() + index);
        throw;
    }
    site.FileState = FileState::Edit;
    // An existing line keeps its row, found by RowOfLine. A new line's row is the last row
    // appended.
    return listed >= 0 ? RowOfLine(site.SumAccessories, listed) : Count() - 1;
}

// A cancelled prompt returns -1. The default answer "0" rounds below 1, so accepting it unchanged
// adds nothing.
int LomRows::AskQuantityAndAddPart(const QString &partNumber) {
    const std::optional<QString> answer = platform::prompt().input(
        QStringLiteral("Part No ") + partNumber, QStringLiteral("Enter Quantity"), QStringLiteral("0"));
    if (!answer)
        return -1;
    return AddPart(partNumber, *answer);
}

} // namespace vema
