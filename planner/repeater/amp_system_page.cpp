/*
 * Drives the system-configuration page through an optional LinkBudget built in Show. The setters,
 * Write and Answer all call Show first when no budget exists yet, so they work even if the window
 * never showed the page. Write copies the budget's lines, the chosen gains with the inputs they
 * were chosen for, and both receive levels into the design.
 */
#include "planner/repeater/amp_system_page.h"

#include "common/platform/formats.h"

namespace vema::repeater {

void AmpSystemPage::Show() {
    // Coming back with nothing changed that the budget depends on, the page
    // shows the gains set before.
    budget_.emplace(LinkBudget::Chosen(design_));
    // The required downlink gain is written to the design on every Show, before the user changes
    // any gain.
    design_.RepeaterAmp.RequiredDownlinkGain = static_cast<float>(budget_->RequiredDownlinkGain());
    problem_.clear();
    // An empty part number means no repeater record is loaded. The budget is still built, but
    // Check refuses.
    if (design_.RepeaterAmp.PartNumber.isEmpty())
        problem_ = QStringLiteral("No repeater has been chosen: go back to the repeater page.");
}

void AmpSystemPage::SetDownlinkGain(int gain) {
    if (!budget_)
        Show();
    budget_->SetDownlinkGain(gain);
}

void AmpSystemPage::SetUplinkGain(int gain) {
    if (!budget_)
        Show();
    budget_->SetUplinkGain(gain);
}

void AmpSystemPage::Write() {
    if (!budget_)
        Show();
    TRepeaterDesign &d = design_;
    d.RepeaterAmp.BudgetLines = budget_->Lines();
    // Keeping LinkBudget::InputsOf(d) with the gains records what the gains were chosen for, which
    // a later Show can compare against.
    d.Gains = GainChoice{budget_->DownlinkGain(), budget_->UplinkGain(), LinkBudget::InputsOf(d)};
    d.BaseLink.ReceiveLevel = static_cast<float>(budget_->DownlinkReceive());
    d.MobileLink.ReceiveLevel = static_cast<float>(budget_->UplinkReceive());
}

std::optional<PageMessage> AmpSystemPage::Answer(const QString &key, const QString &value) {
    const bool down = key == QLatin1String("DownlinkGain");
    if (!down && key != QLatin1String("UplinkGain"))
        return UnknownKey(key);
    if (!budget_)
        Show();
    int gain = 0;
    const LinkBudget &b = *budget_;
    // A parse failure and an out-of-range value get the same refusal. For example, with Amin 50
    // and Amax 80, "85" is refused with a message naming 50 to 80.
    if (!fmt::tryToInt(value, gain) || gain < b.Amin || gain > b.Amax)
        return Takes(key, value,
                     QStringLiteral("a whole number of dB from %1 to %2 (the repeater's range)")
                         .arg(b.Amin)
                         .arg(b.Amax));
    // This goes through the same setters as the window, so the budget recalculates the same way.
    if (down)
        SetDownlinkGain(gain);
    else
        SetUplinkGain(gain);
    return std::nullopt;
}

QStringList AmpSystemPage::AnswerKeys() const {
    return {QStringLiteral("DownlinkGain: dB within the repeater's gain range (balanced to -95 dBm at the "
                           "mobile unless given)"),
            QStringLiteral("UplinkGain: dB within the repeater's gain range (balanced to 27 dBm EIRP at the "
                           "donor antenna unless given)")};
}

QString AmpSystemPage::UplinkPowerWarning() {
    return QStringLiteral("Maximum Power of Repeater for Uplink has been exceeded");
}

// This only builds the text; asking the user and lowering the gain are left to the window.
QString AmpSystemPage::PowerQuestion(int maxPower, bool downlink, int excess) {
    return QStringLiteral("The maximum power (") + QString::number(maxPower) +
           QStringLiteral(" dB) of the repeater on the ") +
           (downlink ? QStringLiteral("Downlink") : QStringLiteral("Uplink")) +
           QStringLiteral(" has been exceeded by ") + QString::number(excess) + QStringLiteral("dB. ") +
           QStringLiteral("Would you like for the program to adjust the repeater setting to the maximum "
                          "allowable output power?");
}

} // namespace vema::repeater
