#pragma once
// The rules of the transmission-line configuration page: which jumpers the
// line has (top and bottom, bottom only, top only, none), the radio's
// connector and the design's unit of measure. A change of any of them (or
// FrequencyChanged) puts the jumper pages of the arrangement right after this
// page and the main feeder and installation hardware pages after them; Next
// stores the three choices and drops the parts of the jumpers the
// arrangement leaves out.
#include "planner/core/codes.h"
#include "planner/wizard/page_rules.h"

namespace vema::wizard {

class JumpersPage : public PageRules {
public:
    JumpersPage(TSite &site, PageList &pages);

    // The captions of the arrangements, by JumperUse.
    static const QStringList &ArrangementTexts();
    // Every radio connector item, and the unit items.
    static const QStringList &RadioConnectorTexts();
    static const QStringList &UnitTexts();

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // The arrangement step.
    JumperUse Arrangement() const { return arrangement_; }
    void SetArrangement(JumperUse arrangement);

    // The radio connector items offered (the UHF items only up to 800 MHz)
    // and the selected one; SetRadioConnector runs the radio connector step.
    const QStringList &RadioConnectorItems() const { return radioItems_; }
    int RadioConnectorIndex() const { return radioIndex_; }
    QString RadioConnectorText() const;
    void SetRadioConnector(int index);

    // The unit step.
    vema::Units Unit() const { return units_; }
    void SetUnit(vema::Units units);

    // The stored code of a radio connector item ("NF", "DF"); "" for the
    // UHF items, which a design cannot store.
    static QString RadioConnectorCode(const QString &item);
    // The code a feeder end without a jumper mates with: the equipment's own
    // connector code ("NF" when none is stored).
    static QString PortCode(const QString &code);
    // What Next says when the arrangement removes the design's arrestor.
    static QString ArrestorRemovedText(const QString &arrestor);

private:
    void ListStep();

    JumperUse arrangement_ = JumperUse::TopAndBottom;
    QStringList radioItems_;
    int radioIndex_ = 0;
    vema::Units units_ = vema::Units::Feet;
    bool arrangementChanged_ = false;
    bool radioChanged_ = false;
    bool unitChanged_ = false;
};

} // namespace vema::wizard
