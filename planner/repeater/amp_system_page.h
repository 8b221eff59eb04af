#pragma once
// The rules of the sixth page, the system configuration (TfrmAmpSystemWizard):
// the downlink and uplink budgets (link_budget.h) with the repeater gain of
// each direction.
//
// Show: both directions are balanced (the required downlink gain goes to the
// design); coming back to the page with nothing changed that the budget
// depends on shows the gains set at its last Next. A gain the user sets stays within the repeater's range;
// its output power above the repeater's maximum is reported by the page (the window asks whether to lower the
// gain by the excess). Write: the 21 budget lines and the two receive levels go to the design.
#include "planner/repeater/amp_page_rules.h"
#include "planner/repeater/link_budget.h"

#include <optional>

namespace vema::repeater {

class AmpSystemPage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;

    void Show() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    const LinkBudget &Budget() const { return *budget_; }
    void SetDownlinkGain(int gain);
    void SetUplinkGain(int gain);

    // The uplink's warning when the balanced gain drives the repeater over
    // its maximum output power.
    static QString UplinkPowerWarning();
    // The question when a direction's output power is `excess` dB above the
    // maximum: "The maximum power (33 dB) of the repeater on the Downlink has
    // been exceeded by 3dB. Would you like ...".
    static QString PowerQuestion(int maxPower, bool downlink, int excess);

private:
    std::optional<LinkBudget> budget_;
};

} // namespace vema::repeater
