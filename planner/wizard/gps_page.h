#pragma once
// The rules of the GPS page: an optional GPS antenna kit with its feeder
// cable and, on request, lightning protection. The page keeps no choice of its
// own in the design: it reads them from the GPS parts (a kit part means a GPS
// system, a GPS jumper means lightning protection, the feeder's vertical
// length is the chosen length) and Next replaces those parts.
#include "planner/wizard/page_rules.h"

namespace vema::wizard {

class GpsPage : public PageRules {
public:
    using PageRules::PageRules;

    // The items of the feeder length list: "1" to "20" (feet in every design).
    static QStringList LengthItems();
    static constexpr int MaxLength = 20;
    // The jumper of the lightning protection is ordered by its length in feet
    // in every design.
    static constexpr double JumperLength = 6;

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // "Do You Need a GPS Antenna System?": the enable step follows.
    bool Gps() const { return gps_; }
    void SetGps(bool yes) { gps_ = yes; }
    // "Lighting Protection?"
    bool Lightning() const { return lightning_; }
    void SetLightning(bool yes) { lightning_ = yes; }
    // The selected feeder length, its position in LengthItems(); -1 for none.
    int LengthIndex() const { return lengthIndex_; }
    void SetLengthIndex(int index);
    // The length box's text while nothing is selected: "0" for a design
    // without GPS, "" for a stored length the list does not hold.
    QString LengthText() const;
    // The length and the lightning protection are chosen only for a GPS system.
    bool ChoicesEnabled() const { return gps_; }

private:
    bool gps_ = false;
    bool lightning_ = false;
    int lengthIndex_ = -1;
    bool hadGps_ = false;
};

} // namespace vema::wizard
