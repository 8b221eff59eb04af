/*
 * Implements the list window's rules over a LomRows kept beside the design. Quantities and added
 * parts go through those rows, and any Error they raise is caught here and shown through the
 * prompt instead of reaching the window. Every change to the design goes through changed(), which
 * calls the designChanged hook when one is set. Row heights come from a fixed line height and a
 * character count per line taken from the description column's width. Special instructions are
 * flattened to one line and cut to MaxSpecialInstructions before the site stores them.
 */
#include "planner/lom/lom_window_rules.h"

#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "planner/core/site.h"

#include <algorithm>

namespace vema {

// Example: a 200-pixel column holds 200 / 6 = 33 characters; a 4-pixel column still holds 1, so
// the height rule never divides by zero.
int LomCharsPerLine(int descriptionWidth) {
    return std::max(1, descriptionWidth / 6);
}

int LomRowHeight(const QString &description, int charsPerLine) {
    if (description.isEmpty())
        return LomLineHeight;
    // A 70-character description at 33 per line gives 70 / 33 + 2 = 4 lines, 60 pixels; the inner
    // max keeps a zero charsPerLine from dividing by zero.
    const int lines = static_cast<int>(description.size() / std::max(1, charsPerLine)) + 2;
    return lines * LomLineHeight;
}

LomWindowRules::LomWindowRules(TSite &site, LomWindowHooks hooks) : site_(site), hooks_(std::move(hooks)) {}

void LomWindowRules::ShowForSite() {
    rows_.ShowForSite(site_);
}

void LomWindowRules::changed() {
    if (hooks_.designChanged)
        hooks_.designChanged();
}

LomWindowRules::Commit LomWindowRules::CommitQuantity(int row, const QString &typed) {
    Commit result;
    try {
        result.changed = rows_.CommitQuantity(row, typed);
    } catch (const Error &e) {
        result.refused = true;
        platform::prompt().error(e.message());
    }
    // The text is read back from the line even after a refusal, so the cell shows the kept
    // quantity; a row with no part line leaves the text empty.
    if (const TLOM *line = rows_.Line(row))
        result.text = QString::number(line->Quantity);
    // A typed quantity belongs to the list's line, not to the design: it
    // marks nothing changed.
    return result;
}

int LomWindowRules::AddChosenPart(const QString &partNumber) {
    if (partNumber.isEmpty())
        return -1;
    int row = -1;
    try {
        // A refused quantity returns -1 at once, so no design change is reported for it.
        row = rows_.AskQuantityAndAddPart(partNumber);
    } catch (const Error &e) {
        platform::prompt().error(e.message());
        return -1;
    }
    // Only a real add, with a row of 0 or more, reports a change; a cancelled question or an
    // unknown part stays silent.
    if (row >= 0)
        changed();
    return row;
}

void LomWindowRules::SwitchPartNumbers() {
    rows_.SetMakerNumbers(!rows_.MakerNumbers());
}

QString TypedQuantitiesNote(bool printAndHandOff) {
    return printAndHandOff ? QStringLiteral("Typed quantities are used for this window's exports, print and "
                                            "hand-off; they are not saved with the design.")
                           : QStringLiteral("Typed quantities are used for this window's exports; they are "
                                            "not saved with the design.");
}

QString LomWindowRules::SpecialInstructions() const {
    return site_.SpecialInstructionsText();
}

QString LomWindowRules::FitSpecialInstructions(const QString &text) {
    return WithoutLineBreaks(text).left(MaxSpecialInstructions);
}

QString LomWindowRules::WithoutLineBreaks(const QString &text) {
    QString fitted = text;
    // The pair is replaced first, so "\r\n" becomes one blank rather than two.
    fitted.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : fitted)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return fitted;
}

void LomWindowRules::SetSpecialInstructions(const QString &text) {
    // Comparing the stored text before and after, not the typed text, means a text that fits down
    // to the same stored value does not mark the design changed.
    const QString before = site_.SpecialInstructionsText();
    site_.SetSpecialInstructions(FitSpecialInstructions(text));
    if (site_.SpecialInstructionsText() != before)
        changed();
}

QuotemillResult LomWindowRules::DiscountedPricing() {
    // The command-line flag both chooses the hand-off file name and is passed on to
    // SendToQuotemill.
    return SendToQuotemill(rows_, HandOffFileName(hooks_.fileFromCommandLine), hooks_.fileFromCommandLine);
}

} // namespace vema
