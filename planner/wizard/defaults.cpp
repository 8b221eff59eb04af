/*
 * Reads and writes the user's VEMA.INI settings. KeyValueList wraps a section's "name=value" lines
 * and looks names up case-insensitively. TDefault loads three sections and the company name once,
 * at construction, through an IniFile given both the shipped and the user path. DefSettings holds
 * the defaults, which are turned into typed values on each getter call. NewSettings is changed in
 * memory and written back only when the TDefault is destroyed, and then only the keys whose value
 * differs from the file.
 */
#include "planner/wizard/defaults.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/ini_file.h"
#include "common/platform/prompt.h"
#include "planner/core/catalog.h"
#include "planner/core/site.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace vema {

using platform::Folders;
using platform::IniFile;

namespace {
const QString IniName = QStringLiteral("VEMA.INI");
const QString DefSection = QStringLiteral("DefSettings");
const QString NewSection = QStringLiteral("NewSettings");
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();
} // namespace

// --- KeyValueList -------------------------------------------------------------

QString KeyValueList::name(int index) const {
    // A line without "=" counts as all name: name returns the whole line and valueAt returns "".
    const QString &line = lines.at(index);
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

QString KeyValueList::valueAt(int index) const {
    const QString &line = lines.at(index);
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// Lines without "=" never match. Names compare case-insensitively and the first match wins, so a
// later duplicate key is never seen.
int KeyValueList::indexOfName(const QString &key) const {
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString KeyValueList::value(const QString &key) const {
    const int i = indexOfName(key);
    return i < 0 ? QString() : valueAt(i);
}

// An existing line keeps its own spelling of the name and only its value changes:
// setValue("congrat", "N") on "Congrat=Y" gives "Congrat=N". A missing key is appended in the
// caller's spelling.
void KeyValueList::setValue(const QString &key, const QString &value) {
    const int i = indexOfName(key);
    const QString line = key + QLatin1Char('=') + value;
    if (i < 0)
        lines.append(line);
    else
        lines[i] = name(i) + QLatin1Char('=') + value;
}

// --- TDefault -----------------------------------------------------------------

TDefault::TDefault(QString shippedIni, QString userIni)
    : shippedIni_(std::move(shippedIni)), userIni_(std::move(userIni)) {
    // The files are read once, here; later changes to them are not seen by this object.
    LoadSettings();
}

// Saving happens only here. An Error is shown to the user instead of being rethrown, since an
// exception escaping the destructor would end the program.
TDefault::~TDefault() {
    try {
        SaveNewSettings();
    } catch (const Error &e) {
        platform::prompt().error(e.message());
    }
}

// The user path given at construction wins; otherwise VEMA.INI in the user folder is used.
QString TDefault::writePath() const {
    if (!userIni_.isEmpty())
        return userIni_;
    return Folders::resolve(Folders::userFolder(), IniName);
}

// When no shipped path was given and none is found in the application folder, reading falls back
// to the write path.
QString TDefault::readPath() const {
    // The shipped file; the user's copy is layered over it (IniFile).
    QString shipped = shippedIni_.isEmpty() ? Folders::resolveExisting(Folders::appFolder(), IniName) : shippedIni_;
    return shipped.isEmpty() ? writePath() : shipped;
}

void TDefault::LoadSettings() {
    const IniFile ini(readPath(), writePath());
    DefSettings.lines = ini.readSectionValues(DefSection);
    NewSettings.lines = ini.readSectionValues(NewSection);
    JumperLengths.lines = ini.readSectionValues(QStringLiteral("JumperLengths"));
    // The company name is upper-cased here, so the comparison in IsCustomerEdition ignores case in
    // the file.
    customerMode_ =
        ini.readString(QStringLiteral("Company"), QStringLiteral("CoName"), QStringLiteral("Corvane"))
            .toUpper();
}

// The IniFile is made only once a named key turns up. The target's folder is created just before a
// real write, so when nothing differs, no folder or file is touched.
void TDefault::SaveNewSettings() {
    const QString target = writePath();
    std::unique_ptr<IniFile> ini;
    for (int i = 0; i < NewSettings.count(); ++i) {
        const QString key = NewSettings.name(i);
        // Lines with an empty name, such as "=x", are skipped.
        if (key.isEmpty())
            continue;
        const QString value = NewSettings.valueAt(i);
        if (!ini)
            ini = std::make_unique<IniFile>(readPath(), target);
        // Only what differs is written, so a settings file nobody changed
        // is left alone.
        if (ini->valueExists(NewSection, key) && ini->readString(NewSection, key) == value)
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        ini->writeString(NewSection, key, value);
    }
}

bool TDefault::IsCustomerEdition() const {
    return customerMode_ == QLatin1String("VELTRIX");
}

// Each call parses again and throws ConversionError naming the key, section, file and raw text.
// Example: SiteLocation=5 against range 0 to 3 gives "must be from 0 to 3 ('5')".
int TDefault::intSetting(const char *key, int min, int max) const {
    const QString name = QString::fromLatin1(key);
    const QString text = DefSettings.value(name);
    int value = 0;
    if (!fmt::tryToInt(text, value))
        throw ConversionError(
            QStringLiteral("The setting \"%1\" of section [%2] in %3 is not a whole number ('%4').")
                .arg(name, DefSection, IniName, text));
    if (value < min || value > max)
        throw ConversionError(
            QStringLiteral("The setting \"%1\" of section [%2] in %3 must be from %4 to %5 ('%6').")
                .arg(name, DefSection, IniName, QString::number(min), QString::number(max), text));
    return value;
}

QString TDefault::textSetting(const char *key) const {
    return DefSettings.value(QString::fromLatin1(key));
}

// Each macro defines a getter whose INI key is the method's own name (#k), so renaming a getter
// changes the key it reads.
#define VEMA_TEXT_SETTING(k)                                                                                 \
    QString TDefault::k() const {                                                                            \
        return textSetting(#k);                                                                              \
    }
#define VEMA_INT_SETTING(k, lo, hi)                                                                          \
    int TDefault::k() const {                                                                                \
        return intSetting(#k, lo, hi);                                                                       \
    }

// Integer getters check their range at every call; bounds of IntMin to IntMax only require a whole
// number.
VEMA_INT_SETTING(Frequency, 0, 255)
VEMA_TEXT_SETTING(ConnectorIdx)
VEMA_TEXT_SETTING(PatternIdx)
VEMA_TEXT_SETTING(PolarizationIdx)
VEMA_TEXT_SETTING(MountIdx)
VEMA_TEXT_SETTING(WeatherproofingAntIdx)
VEMA_INT_SETTING(SiteLocation, 0, 3)
VEMA_INT_SETTING(NumberAntenna, 1, MaxAntennaCount)
VEMA_TEXT_SETTING(RadioConnect)
VEMA_INT_SETTING(JumperUsed, 0, 3)
VEMA_INT_SETTING(TopJumperGradeIdx, 0, 2)
VEMA_INT_SETTING(TopConnectAttachIdx, 0, 1)
VEMA_INT_SETTING(RightAngleConnectIdx, 0, 1)
VEMA_INT_SETTING(BottomJumperGradeIdx, 0, 2)
VEMA_INT_SETTING(BottomConnectAttachIdx, 0, 1)
VEMA_TEXT_SETTING(SurgeProtectionIdx)
VEMA_TEXT_SETTING(TopJumperLgthM)
VEMA_TEXT_SETTING(TopJumperLgthF)
VEMA_TEXT_SETTING(BottomJumperLgthM)
VEMA_TEXT_SETTING(BottomJumperLgthF)
VEMA_INT_SETTING(ConnectorAttachmentIdx, IntMin, IntMax)
VEMA_TEXT_SETTING(TypeMount)
VEMA_TEXT_SETTING(CableAttach)
VEMA_TEXT_SETTING(HardwareKit)
VEMA_TEXT_SETTING(AngleAdapter)
VEMA_TEXT_SETTING(Hoisting)
VEMA_TEXT_SETTING(TypeGround)
VEMA_TEXT_SETTING(LugAttach)
VEMA_TEXT_SETTING(NumLugHoles)
VEMA_TEXT_SETTING(GroundWireLgth)
VEMA_TEXT_SETTING(WeatherproofingIH)
VEMA_TEXT_SETTING(CableBoot)
VEMA_INT_SETTING(CableBootQuantity, IntMin, IntMax)
VEMA_TEXT_SETTING(EntrancePlate)
VEMA_INT_SETTING(EntrancePlateQuantity, IntMin, IntMax)
VEMA_INT_SETTING(RadioOutput, IntMin, IntMax)

#undef VEMA_TEXT_SETTING
#undef VEMA_INT_SETTING

double TDefault::CombinerLoss() const {
    // Only parsing is checked; any number tryToFloat accepts is returned, with no range.
    const QString text = DefSettings.value(QStringLiteral("CombinerLoss"));
    double value = 0;
    if (!fmt::tryToFloat(text, value))
        throw ConversionError(
            QStringLiteral("The setting \"CombinerLoss\" of section [%1] in %2 is not a number ('%3').")
                .arg(DefSection, IniName, text));
    return value;
}

// Every getter is called, so the first bad setting throws and no DefaultValues is returned.
DefaultValues TDefault::ReadDefaults() const {
    DefaultValues d;
    d.Frequency = Frequency();
    d.ConnectorIdx = ConnectorIdx();
    d.PatternIdx = PatternIdx();
    d.PolarizationIdx = PolarizationIdx();
    d.MountIdx = MountIdx();
    d.WeatherproofingAntIdx = WeatherproofingAntIdx();
    d.SiteLocation = SiteLocation();
    d.NumberAntenna = NumberAntenna();
    d.RadioConnect = RadioConnect();
    d.JumperUsed = JumperUsed();
    d.TopJumperGradeIdx = TopJumperGradeIdx();
    d.TopConnectAttachIdx = TopConnectAttachIdx();
    d.RightAngleConnectIdx = RightAngleConnectIdx();
    d.BottomJumperGradeIdx = BottomJumperGradeIdx();
    d.BottomConnectAttachIdx = BottomConnectAttachIdx();
    d.SurgeProtectionIdx = SurgeProtectionIdx();
    d.TypeMount = TypeMount();
    d.CableAttach = CableAttach();
    d.HardwareKit = HardwareKit();
    d.AngleAdapter = AngleAdapter();
    d.Hoisting = Hoisting();
    d.TypeGround = TypeGround();
    d.LugAttach = LugAttach();
    d.NumLugHoles = NumLugHoles();
    d.GroundWireLgth = GroundWireLgth();
    d.WeatherproofingIH = WeatherproofingIH();
    d.CableBoot = CableBoot();
    d.CableBootQuantity = CableBootQuantity();
    d.EntrancePlate = EntrancePlate();
    d.EntrancePlateQuantity = EntrancePlateQuantity();
    d.RadioOutput = RadioOutput();
    d.CombinerLoss = CombinerLoss();
    return d;
}

// A missing key or unparsable text gives nullopt instead of throwing, unlike the DefSettings
// getters.
std::optional<double> TDefault::NewSettingNumber(const QString &key) const {
    double value = 0;
    if (!fmt::tryToFloat(NewSettings.value(key), value))
        return std::nullopt;
    return value;
}

// The key is the two texts joined: prefix "Hanger" with code "12" reads "Hanger12".
std::optional<double> TDefault::HangerSpacing(const QString &prefix, const QString &cableCode) const {
    return NewSettingNumber(prefix + cableCode);
}

// The comparison is exact and case-sensitive, so "y" or a missing key hides the page.
bool TDefault::ShowCongratulations() const {
    return NewSettings.value(QStringLiteral("Congrat")) == QLatin1String("Y");
}

QString TDefault::TopJumperLength() const {
    // Units equal to 1 picks the ...LgthM setting; with no OwnerSite the ...LgthF setting is used.
    return OwnerSite && OwnerSite->Units == 1 ? TopJumperLgthM() : TopJumperLgthF();
}

QString TDefault::BottomJumperLength() const {
    return OwnerSite && OwnerSite->Units == 1 ? BottomJumperLgthM() : BottomJumperLgthF();
}

// The choices are the "|"-separated fields of the key's JumperLengths entry.
QStringList TDefault::JumperLengthChoices(const QString &key) const {
    return SplitFields(JumperLengths.value(key), QStringLiteral("|"));
}

// Unlike the other lookups, this reads the Polarization section from the files on every call
// rather than from what was loaded, and replaces list whole.
void TDefault::PolarizationChoices(QStringList &list, const QString &key) const {
    const IniFile ini(readPath(), writePath());
    list = SplitFields(ini.readString(QStringLiteral("Polarization"), key), QStringLiteral("|"));
}

} // namespace vema
