/*
 * GpsPage reads, checks and writes the GPS choices of a site. Show derives GPS, lightning
 * protection and cable length from the GPS parts already in the site. Check insists on a length
 * when GPS is chosen. Write replaces all GPS parts with a kit, connectors and a cable, plus an
 * arrestor and a jumper when lightning protection is on. Answer sets the same three choices from
 * key/value text, and GpsSystem must be Yes before the other two keys are accepted.
 */
#include "planner/wizard/gps_page.h"

#include "planner/core/site.h"

#include <cmath>

namespace vema::wizard {

namespace {

const QString Yes = QStringLiteral("Yes");
const QString No = QStringLiteral("No");

// The catalog items of a GPS system, in the order they are added.
const QString KitNumber = QStringLiteral("NAVSET-9");
const QString KitDescription = QStringLiteral("GPS Antenna Kit");
const QString ConnectorNumber = QStringLiteral("C5RNX");
constexpr int ConnectorQuantity = 2;
const QString CableNumber = QStringLiteral("CXL4-50A");
const QString ArrestorNumber = QStringLiteral("QSP-3-NAV");
// A stem: the list of materials shows it followed by the length label.
const QString JumperStem = QStringLiteral("JX5-TRTR-");

} // namespace

// Item i holds the text i+1, so index 4 is "5" feet. Both Answer and LengthText rely on this
// mapping.
QStringList GpsPage::LengthItems() {
    QStringList items;
    for (int feet = 1; feet <= MaxLength; ++feet)
        items << QString::number(feet);
    return items;
}

void GpsPage::SetLengthIndex(int index) {
    // Any out-of-range index becomes -1, meaning no length has been chosen.
    lengthIndex_ = index >= 0 && index < MaxLength ? index : -1;
}

QString GpsPage::LengthText() const {
    if (lengthIndex_ >= 0)
        return LengthItems().at(lengthIndex_);
    // With no length chosen, the text is empty for a site that already had GPS and "0" for one
    // that did not.
    return hadGps_ ? QString() : QStringLiteral("0");
}

void GpsPage::Show() {
    hadGps_ = site_.PartCount(Cat::GpsKit) > 0;
    gps_ = hadGps_;
    lengthIndex_ = -1;
    if (hadGps_) {
        // The item whose text is the stored length rounded up; a length the
        // list does not hold (0, above 20, unreadable) selects nothing, so
        // that Next asks for one.
        const TPart *cable = site_.FirstPart(Cat::GpsCable);
        const double length = cable ? cable->VerticalLength : 0;
        if (std::isfinite(length) && length > 0 && length <= MaxLength)
            lengthIndex_ = TSite::RoundUp(length) - 1;
    }
    // Read from the jumper parts, independently of whether a GPS kit is present.
    lightning_ = site_.PartCount(Cat::GpsJumper) > 0;
}

std::optional<PageMessage> GpsPage::Check() {
    // The key "FeederLength" names the choice that Answer accepts to satisfy this check.
    if (gps_ && lengthIndex_ < 0)
        return PageMessage{QStringLiteral("Please Pick a Feeder Length Before Continuing"),
                           platform::MsgKind::Plain, QStringLiteral("FeederLength")};
    return std::nullopt;
}

void GpsPage::Write() {
    // All four categories are emptied first, so writing twice adds no duplicates and turning GPS
    // off leaves no GPS parts behind.
    for (int category : {Cat::GpsKit, Cat::GpsCable, Cat::GpsConnector, Cat::GpsJumper})
        site_.RemoveParts(category);
    if (!gps_)
        return;
    // Converts the index back to feet; index 12 gives 13, which is used both as the cable quantity
    // and as its vertical length.
    const int length = lengthIndex_ + 1;
    site_.Part(site_.AddPart(KitNumber, KitDescription, Cat::GpsKit)).Quantity = 1;
    site_.Part(site_.AddPart(ConnectorNumber, QString(), Cat::GpsConnector)).Quantity = ConnectorQuantity;
    TPart &cable = site_.Part(site_.AddPart(CableNumber, QString(), Cat::GpsCable));
    cable.Quantity = length;
    cable.VerticalLength = length;
    if (!lightning_)
        return;
    // The arrestor is filed under GpsKit, so Show's kit count also sees it, while the jumper's
    // GpsJumper category is what Show reads back as lightning protection.
    site_.Part(site_.AddPart(ArrestorNumber, QString(), Cat::GpsKit)).Quantity = 1;
    TPart &jumper = site_.Part(site_.AddPart(JumperStem, QString(), Cat::GpsJumper));
    jumper.Quantity = 1;
    jumper.VerticalLength = JumperLength;
    jumper.LengthLabel = QStringLiteral("6");
}

std::optional<PageMessage> GpsPage::Answer(const QString &key, const QString &value) {
    // Only the exact texts "Yes" and "No" are accepted; any other value, such as "yes", is
    // reported as not offered.
    auto yesNo = [&](bool &choice) -> std::optional<PageMessage> {
        if (value == Yes || value == No) {
            choice = value == Yes;
            return std::nullopt;
        }
        return NotOffered(key, value);
    };
    if (key == QLatin1String("GpsSystem"))
        return yesNo(gps_);
    if (key == QLatin1String("LightningProtection")) {
        if (!gps_)
            return PageMessage{QStringLiteral("\"LightningProtection\" is chosen only with GpsSystem=Yes."),
                               platform::MsgKind::Error, key};
        return yesNo(lightning_);
    }
    if (key == QLatin1String("FeederLength")) {
        if (!gps_)
            return PageMessage{QStringLiteral("\"FeederLength\" is chosen only with GpsSystem=Yes."),
                               platform::MsgKind::Error, key};
        // The value must match an item's text exactly: "7" gives index 6, while "07" or "7.0" is
        // refused.
        const int index = static_cast<int>(LengthItems().indexOf(value));
        if (index < 0)
            return NotOffered(key, value);
        lengthIndex_ = index;
        return std::nullopt;
    }
    return UnknownKey(key);
}

QStringList GpsPage::AnswerKeys() const {
    return {QStringLiteral("GpsSystem: Yes or No (a GPS antenna kit with its feeder)"),
            QStringLiteral("LightningProtection: Yes or No (a surge arrestor and a 6 ft jumper)"),
            QStringLiteral("FeederLength: 1 to 20 (feet, in every design)")};
}

} // namespace vema::wizard
