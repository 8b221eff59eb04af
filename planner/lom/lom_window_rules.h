#pragma once
// What the list-of-materials window does to the list and to the design, apart
// from drawing: the typed quantities, the parts added from the catalog, the
// part-number view, the special instructions, the row heights and the
// hand-off. Every change it makes to the design (a part added, the special
// instructions) is reported through `designChanged`, so closing the planner
// asks to save it. A typed quantity is no change of the design: it stays on
// the list's line, for the exports, the print and the hand-off of this window.
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"

#include <QString>
#include <functional>

namespace vema {

class TSite;

// The special instructions take at most this many characters, on one line.
constexpr int MaxSpecialInstructions = 225;

// Row heights: 15 pixels a line of description; a part row of a description
// of n characters takes n div `charsPerLine` + 2 lines, a row without
// description one line.
constexpr int LomLineHeight = 15;
// Characters a line of the description column holds: its width div 6, at
// least 1 (a column dragged narrower than one character).
int LomCharsPerLine(int descriptionWidth);
int LomRowHeight(const QString &description, int charsPerLine);

// The note a list window shows while a typed quantity differs from the
// design's; `printAndHandOff`: the window also prints and hands off.
QString TypedQuantitiesNote(bool printAndHandOff);

struct LomWindowHooks {
    // The design was changed (a part added, the special instructions).
    std::function<void()> designChanged;
    // The planner was started by the quotation program.
    bool fileFromCommandLine = false;
};

class LomWindowRules {
public:
    LomWindowRules(TSite &site, LomWindowHooks hooks);

    TSite &Site() const { return site_; }
    LomRows &Rows() { return rows_; }
    const LomRows &Rows() const { return rows_; }

    // Builds the design's summary lists again and fills the rows. An amount
    // beyond what money holds raises FormatError (the window does not open).
    void ShowForSite();

    // A quantity typed into a part row. The text is converted and checked
    // before anything changes: a text that is not a whole number from 0 to
    // MaxLomQuantity, or one that takes a price or the total beyond what money
    // holds, is refused with its message (shown through the prompt) and the
    // line keeps its quantity. `text` is what the quantity cell shows
    // afterwards: the line's quantity.
    struct Commit {
        bool changed = false;
        bool refused = false;
        QString text;
    };
    Commit CommitQuantity(int row, const QString &typed);

    // The part chosen in the catalog browser: asks the quantity ("Part No
    // <part number>", "Enter Quantity", default "0") and adds it (LomRows::
    // AddPart). A cancelled question, a quantity below 1 or an unknown part
    // adds nothing; a refused quantity shows its message. Returns the row of
    // the part's line, or -1.
    int AddChosenPart(const QString &partNumber);

    // Switches between maker and customer part numbers.
    void SwitchPartNumbers();

    QString SpecialInstructions() const;
    // Stores the text (fitted as FitSpecialInstructions does); the design is
    // changed only when the stored text differs.
    void SetSpecialInstructions(const QString &text);
    // Line breaks become blanks; at most MaxSpecialInstructions characters.
    static QString FitSpecialInstructions(const QString &text);
    static QString WithoutLineBreaks(const QString &text);

    // "&Discounted Pricing": the hand-off file and the quotation program.
    QuotemillResult DiscountedPricing();

private:
    void changed();

    TSite &site_;
    LomWindowHooks hooks_;
    LomRows rows_;
};

} // namespace vema
