#pragma once
// The rules of the second page, the critical parameters (TfrmAmpBaseWizard):
// base EIRP, base antenna height, base-to-repeater distance, donor and null
// antenna heights, the two cable runs (Korax #1 to the donor antenna, Korax
// #2 to the null antenna) and the repeater-to-mobile distance.
//
// Show: the cable becomes the designer's cable (CXL4-50A) the first time;
// every value the design has is shown, every other takes the page's default
// and goes to the design. Each change goes to the design at once (the runs'
// lengths and losses follow). Write: the downlink target (-95 dBm) and the
// two path losses, with the band key's frequency.
#include "planner/repeater/amp_page_rules.h"

namespace vema::repeater {

class AmpBasePage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;

    // The page's values, in the order Show fills them.
    enum Value {
        BaseEIRP,
        BaseHeight,
        BaseDistance,
        DonorHeight,
        NullHeight,
        DonorLength,
        NullLength,
        MobileDistance
    };
    static constexpr int ValueCount = 8;
    struct Range {
        const char *key;     // the answers file's key
        const char *caption; // the page's caption
        double low, high, initial;
        bool decimal;  // steps of 0.01, else whole numbers
        bool distance; // miles or km, else dBm or feet/metres
    };
    static const Range &RangeOf(int value);

    void Show() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    double Value(int value) const;
    // Sets a value (kept within its range; a distance to 0.01) and stores it
    // in the design, as the page's controls do on every change.
    void SetValue(int value, double amount);
    // Feet and miles, or metres and km.
    void SetMetric(bool metric);

private:
    double values_[ValueCount] = {};
};

} // namespace vema::repeater
