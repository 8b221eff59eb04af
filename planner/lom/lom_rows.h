#pragma once
// The rows of the list of materials, as the list-of-materials window shows
// them and the exports write them.
//
// The design's summary lists (built from its parts) are shown under fixed
// category titles, in this order, each only when its list is not empty:
//   "Antennas" (antennas, then antenna mounts), "Coaxial Cable*", "Connectors",
//   "Top Jumpers", "Bottom Jumpers", "Grounding Kits", "Installation Hardware",
//   "Surge Protection", "Weatherproofing", "GPS System", "Tools",
// and last "Miscellaneous" (parts added by hand). A title goes into the
// current last row; the lines of its list follow as part rows, then one more
// row, into which the next title goes. The "Miscellaneous" title is written
// whether or not its list has lines, except in Rire Rovir mode, where its row
// stays blank; no row follows its lines.
//
// A part row refers to its line in the summary list, so quantities typed in
// the list and parts added to it are what the exports write.
#include "planner/core/part.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace vema {

class TSite;

enum class LomRowKind { Part, Category, Blank };

struct LomRow {
    LomRowKind Kind = LomRowKind::Blank;
    QString Title;               // category rows
    SummaryList *List = nullptr; // part rows: the line's list and index
    int Index = -1;
};

// Columns of the list.
enum LomColumn {
    ColQty = 0,
    ColPartNo = 1,
    ColDescription = 2,
    ColList = 3,
    ColNet = 4,
    ColTotal = 5,
    LomColumnCount = 6
};

// The largest quantity a line of the list takes.
constexpr int MaxLomQuantity = 999999;
// The largest quantity of a part added by hand (the quantity box).
constexpr int MaxAddedQuantity = 99999;

class LomRows {
public:
    LomRows() = default;

    // The rows of the design's summary lists as they are (FillGrid). The
    // lists and the site must outlive the rows.
    void Fill(TSite &site);
    // Rebuilds the design's summary lists from its parts, then fills the rows
    // (what the window does when it opens). A line quantity or an amount of
    // the list that leaves its range raises FormatError naming the part.
    void ShowForSite(TSite &site);

    TSite *Site() const { return site_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    const LomRow &Row(int index) const { return rows_.at(static_cast<size_t>(index)); }
    const std::vector<LomRow> &Rows() const { return rows_; }
    // The line of a part row; null for other rows.
    TLOM *Line(int row) const;
    // The part row of line `index` of `list`, or -1.
    int RowOfLine(const SummaryList &list, int index) const;

    // Maker part numbers (true, at start) or customer part numbers.
    bool MakerNumbers() const { return makerNumbers_; }
    void SetMakerNumbers(bool maker) { makerNumbers_ = maker; }

    // Column titles: "Qty", "Corvane Part No" or "Cust Part No", "Description",
    // "List", "Net", "Total".
    QString HeaderTitle(int column) const;
    QStringList HeaderTitles() const;
    // The text of a cell as shown: part rows the line's quantity, part number
    // as chosen, full description, list, net and total as money; category rows
    // their title in column 1; everything else empty.
    QString CellText(int row, int column) const;

    // Sum of the net extended prices of all part rows, and as money. A price
    // or a sum beyond what money holds raises FormatError naming the part.
    double Total() const;
    QString TotalText() const;

    // The note under the list ("Cable Lengths: ...") and the units line.
    QString NoteText() const;
    QString UnitsText() const;

    // A quantity typed into a part row: a whole number from 0 to
    // MaxLomQuantity, else ConversionError (the line keeps its quantity).
    // A quantity that takes the line's price or the list's total beyond what
    // money holds raises FormatError and the line keeps its quantity too.
    // Returns whether the quantity changed. Only the line changes, not the
    // design's part: a typed quantity is used by what is made from this list
    // (its exports, print and hand-off) and is not saved with the design.
    bool CommitQuantity(int row, const QString &text);
    // The quantity the design gives the line of a part row (its parts, with
    // the parts added in this list), or -1 for another row.
    std::int32_t DesignQuantity(int row) const;
    // A part row shows a typed quantity other than the design's.
    bool HasTypedQuantities() const;
    // The design got a part of `quantity` more on line `index` of `list`.
    void AddedToDesign(const SummaryList &list, int index, std::int32_t quantity);

    // Adds a catalog part by hand with the quantity typed (a number, rounded
    // to a whole number with halves to the even neighbour): a part of category
    // 99 in the design and the quantity on the part's line of "Miscellaneous":
    // a part not listed there yet gets a new line and a part row at the end of
    // the list; a listed one gets the quantity added to its line once, and
    // keeps its row. The design becomes changed. Nothing is added for a
    // quantity that rounds below 1 or a part number the catalog lacks. A text
    // that is not a number raises ConversionError; a quantity above
    // MaxAddedQuantity, a line quantity beyond what a line holds, or a price
    // or total beyond what money holds raises FormatError (nothing is added).
    // Returns the row of the part's line, or -1.
    int AddPart(const QString &partNumber, const QString &quantityText);
    // The same, asking the quantity ("Part No <part number>", "Enter
    // Quantity", default "0"); nothing is added when the question is cancelled.
    int AskQuantityAndAddPart(const QString &partNumber);

private:
    void appendPartRow(SummaryList &list, int index);
    TSite *site_ = nullptr;
    std::vector<LomRow> rows_;
    bool makerNumbers_ = true;
    // The design's quantity of each line shown, by list and index: taken
    // when the line is first shown, kept while the rows are filled again.
    std::map<std::pair<const SummaryList *, int>, std::int32_t> designQuantities_;
};

// One record of the printed list: a group title, or a line of a summary list.
struct LomReportRecord {
    QString Title;              // group records
    const TLOM *Line = nullptr; // line records
};

// The records of the printed list, from the design's summary lists as they
// are: in Rire Rovir mode "Manual" and the parts added by hand; otherwise
// every category title of the list (also for an empty list) followed by its
// lines, "Miscellaneous" last. A line of quantity 0 is not printed.
std::vector<LomReportRecord> LomReportRecords(const TSite &site);

} // namespace vema
