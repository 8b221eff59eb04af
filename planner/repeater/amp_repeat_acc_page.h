#pragma once
// The rules of the fourth page, the repeater and its installation accessories
// (TfrmAmpRepeatAccWizard).
//
// Show: the repeaters of freq2amp.dat whose frequency field is the base
// link's frequency as the program prints numbers ("1937.5") and whose tag
// field holds "-1HD" with a Dual null antenna, "Single" otherwise. The list
// selects the design's repeater by its caption (the first line when it is not
// there) and runs its click step: the repeater's record, its gain range and
// its output power (39 dBm for a caption with "-1H", 33 with "CDMA", else 38).
// The mounting kit is offered above 1900 MHz only; where it is not, the
// design has none. The accessory types show their kit counts.
#include "planner/repeater/amp_page_rules.h"

namespace vema::repeater {

class AmpRepeatAccPage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;

    void Show() override;
    void Write() override {}
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    const QStringList &Captions() const { return captions_; }
    int Selected() const { return selected_; }
    // The user clicks line `index`. Raises the record's error when the
    // repeater cannot be loaded (the page cannot go on until one loads).
    void Select(int index);

    bool MountingKitOffered() const;
    bool WithMountingKit() const { return design_.RepeaterAmp.WithMountingKit; }
    void SetWithMountingKit(bool on);

    // The accessory boxes: their items are GroundingTypes(), SurgeTypes(),
    // HardwareTypes(); a text that is not an item is ignored.
    void SetGroundingType(const QString &text);
    void SetSurgeType(const QString &text);
    void SetHardwareType(const QString &text);
    int GroundingKits() const { return design_.RepeaterCable.GroundingCount(); }
    int ArrestorCount() const { return design_.RepeaterCable.ArrestorCount(); }
    int HardwareKits() const;

    // The output power of a repeater by its caption.
    static int MaxOutputPowerOf(const QString &caption);
    // The freq2amp.dat frequency field of the base link's frequency.
    QString FrequencyKey() const;

private:
    QStringList captions_;
    QStringList keys_; // amp.dat keys, index for index
    int selected_ = -1;
    QString listProblem_;
};

} // namespace vema::repeater
