#pragma once
// The rules of the main feeder page: the coaxial cable that runs from the
// bottom jumper up to the top jumper, its vertical and horizontal lengths,
// the connectors at its two ends and their factory attachment. There is one
// run per antenna; by default every run is alike, and the customizing dialog
// (config_runs.h) gives each run its own cable, lengths and connectors.
//
// The page keeps the three run lists of the design (Runs, TopConnectorRuns,
// BottomConnectorRuns) up to date with its choices and shows the insertion
// loss of the chosen line; Next checks every choice and typed length, then
// generates the feeder parts from the run lists.
#include "planner/core/part.h"
#include "planner/wizard/page_rules.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vema::wizard {

class ConfigRuns;

// A run length, in the design's unit: a whole number from 1 to 500.
inline constexpr int MinRunLength = 1;
inline constexpr int MaxRunLength = 500;
// The items of the length lists: "1" to "500".
const QStringList &RunLengthChoices();
// The typed length as a number, or nullopt when it is not a whole number in range.
std::optional<int> ParseRunLength(const QString &text);
// "Length must be between 1 and 500".
QString RunLengthMessage();

// The messages of a choice left empty.
QString NoCableMessage();
QString NoTopConnectorMessage();
QString NoBottomConnectorMessage();

// The items of the connector attachment group, in the order of the
// attachment codes of GenerateFeederParts.
const QStringList &ConnectorAttachmentItems();

// The cable size text (KORAX.DAT column 5) of a feeder part number; "" when
// the catalog lacks it.
QString FeederCableSize(const TSite &site, const QString &partNumber);
// The connectors offered at the two ends of a run of cable of `cableSize`:
// at the top those that meet the top jumper; at the bottom those that meet
// the bottom jumper, or the surge arrestor's own ones (type code "17", end
// "S") when the design's arrestor is a KVRS one.
void ListTopConnectors(const TSite &site, const QString &cableSize, OptionList &items);
void ListBottomConnectors(const TSite &site, const QString &cableSize, OptionList &items);

// Lines customized: the run lists hold more than one distinct line between
// them beyond the one each list has when all runs are alike.
bool RunListsCustomized(const QStringList &runs, const QStringList &top, const QStringList &bottom);

class MainFeederPage : public PageRules {
public:
    MainFeederPage(TSite &site, PageList &pages);
    ~MainFeederPage() override;

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // --- What the page shows ------------------------------------------------------
    static QString Title() { return QStringLiteral("KORAX Main Feeder Information"); }
    // "Lengths in Feet" or "Lengths in Metres".
    QString LengthsCaption() const;
    // "ft" or "m".
    QString LengthUnit() const;
    const OptionList &Cables() const { return cables_; }
    int CableIndex() const { return cableIndex_; }
    const QString &Vertical() const { return vertical_; }
    const QString &Horizontal() const { return horizontal_; }
    const OptionList &TopConnectors() const { return top_; }
    int TopIndex() const { return topIndex_; }
    const OptionList &BottomConnectors() const { return bottom_; }
    int BottomIndex() const { return bottomIndex_; }
    int Attachment() const { return attachment_; }
    // The insertion-loss sentence.
    const QString &LossText() const { return lossText_; }
    // The lines are customized ("Transmission lines have been customized").
    bool Customized() const;
    bool Changed() const { return changed_; }
    // The cable list's mode for ListFeederCables (by the design's arrestor).
    int CableListMode() const;

    // --- Choices (each runs its click step) -------------------------------------------
    // The cable step: the connectors for its size, the loss, the customized check.
    void SetCable(int index);
    // The loss step, started by a length list: an empty text ends it; a text
    // that is not a length from 1 to 500 gives the range message and changes
    // nothing else (the typed text is kept for Next to refuse).
    std::optional<PageMessage> SetVertical(const QString &text);
    std::optional<PageMessage> SetHorizontal(const QString &text);
    // The run-list step.
    void SetTop(int index);
    void SetBottom(int index);
    void SetAttachment(int index);

    // The customizing dialog, made with the design's run lists and this
    // page's lists; CustomizeDone(finished) afterwards (finished: the dialog
    // replaced the run lists).
    std::unique_ptr<ConfigRuns> MakeConfigRuns() const;
    void CustomizeDone(bool finished);

private:
    void cableStep();
    void connectorStep(const QString &cableSize);
    std::optional<PageMessage> lossStep(bool byLengthList, bool vertical);
    void runListStep();
    void runListStep(const QString &vertical, const QString &horizontal);
    void customizedCheck();
    std::optional<PageMessage> answerRun(const QString &key, const QString &value);
    void pageListRule();
    void rebuildRunListsFromParts();
    const TPart *firstFeederPart() const;
    QString cableText() const;
    QString cablePartNumber() const;
    std::optional<PageMessage> checkRunLists() const;

    OptionList cables_, top_, bottom_;
    int cableIndex_ = -1, topIndex_ = -1, bottomIndex_ = -1;
    int storedTopIndex_ = -1, storedBottomIndex_ = -1;
    QString vertical_, horizontal_;
    int attachment_ = -1;
    QString lossText_;
    bool changed_ = false;
    // The run lists were last made by the page's own choices (all runs
    // alike), not taken from the parts or the customizing dialog.
    bool linesFromChoices_ = false;
};

} // namespace vema::wizard
