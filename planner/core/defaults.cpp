/*
 * Loads the sections of the settings file into key=value lists and the customer name, converts
 * "DefSettings" values on request, and writes "NewSettings" back when the object is destroyed.
 * KeyValueList does case-insensitive, first-match lookup over raw "key=value" lines. TDefault
 * fills its lists once, in LoadSettings, through an IniFile built from readPath and writePath;
 * every getter then reads those lists, except PolarizationChoices, which opens the file again.
 * Whole-number getters check each key against its own range, and ReadDefaults gathers every
 * replaced value into one warning.
 */
#include "planner/core/defaults.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/ini_file.h"
#include "common/platform/prompt.h"
#include "planner/core/catalog.h"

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
// The default range of a WholeNumberKey, so a key given without bounds accepts any int and its
// built-in value is never used.
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();
} // namespace

// --- KeyValueList -------------------------------------------------------------

QString KeyValueList::name(int index) const {
    // A line without "=" counts whole as its name and has an empty value, so "Congrat" gives name
    // "Congrat" and valueAt "".
    const QString &line = lines.at(index);
    // Only the first "=" splits, so a value may itself hold "=": "A=B=C" gives name "A" and value
    // "B=C".
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

QString KeyValueList::valueAt(int index) const {
    const QString &line = lines.at(index);
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// Only lines holding "=" can match, and the first match wins, so a later duplicate key is never
// found; "frequency=2" matches the key "Frequency".
int KeyValueList::indexOfName(const QString &key) const {
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// An absent key and a key with an empty value both give an empty string, so callers cannot tell
// them apart here.
QString KeyValueList::value(const QString &key) const {
    const int i = indexOfName(key);
    return i < 0 ? QString() : valueAt(i);
}

// An existing line keeps the spelling of its stored name: setValue("congrat", "Y") over
// "Congrat=N" gives "Congrat=Y". `line`, built from the key as passed, is used only when
// appending.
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
    // Loading in the constructor fills every list before any getter can run.
    LoadSettings();
}

TDefault::~TDefault() {
    try {
        // Only an Error from the save is turned into a message here; any other exception still
        // leaves the destructor.
        SaveNewSettings();
    } catch (const Error &e) {
        platform::prompt().error(e.message());
    }
}

// An explicit user path wins; otherwise VEMA.INI is resolved in the user folder.
QString TDefault::writePath() const {
    if (!userIni_.isEmpty())
        return userIni_;
    return Folders::resolve(Folders::userFolder(), IniName);
}

QString TDefault::readPath() const {
    // The shipped file; the user's copy is layered over it (IniFile).
    QString shipped =
        shippedIni_.isEmpty() ? Folders::resolveExisting(Folders::appFolder(), IniName) : shippedIni_;
    // When no shipped file is given or found (empty), the user's copy is read instead.
    return shipped.isEmpty() ? writePath() : shipped;
}

void TDefault::LoadSettings() {
    const IniFile ini(readPath(), writePath());
    DefSettings.lines = ini.readSectionValues(DefSection);
    NewSettings.lines = ini.readSectionValues(NewSection);
    JumperLengths.lines = ini.readSectionValues(QStringLiteral("JumperLengths"));
    StockedAssemblies.lines = ini.readSectionValues(QStringLiteral("Quorvel"));
    // The name is upper-cased here, so IsCustomerEdition's exact comparison also accepts "veltrix"
    // in the file; an absent name reads as "CORVANE".
    customerMode_ =
        ini.readString(QStringLiteral("Company"), QStringLiteral("CoName"), QStringLiteral("Corvane"))
            .toUpper();
}

void TDefault::SaveNewSettings() {
    platform::IniFile::KeyValues values;
    // Lines whose name is empty (such as "=5") are skipped.
    for (int i = 0; i < NewSettings.count(); ++i) {
        const QString key = NewSettings.name(i);
        if (!key.isEmpty())
            values.emplace_back(key, NewSettings.valueAt(i));
    }
    // With nothing to write the file is not opened at all.
    if (values.empty())
        return;
    // Only what differs is written, in one write, so a settings file nobody
    // changed is left alone.
    IniFile ini(readPath(), writePath());
    ini.writeChanged(NewSection, values);
}

bool TDefault::IsCustomerEdition() const {
    return customerMode_ == QLatin1String("VELTRIX");
}

namespace {

// A whole-number setting: the range the program accepts and the value it
// takes instead of one outside that range. Keys without a range accept every
// 32-bit value.
struct WholeNumberKey {
    const char *key;
    int min = IntMin;
    int max = IntMax;
    int builtIn = 0;
};

// The setting's value. Missing or not a whole number: ConversionError. Out of
// range: the built-in value, with a line naming the key and the value added
// to `outOfRange` (when given).
int wholeNumber(const KeyValueList &settings, const WholeNumberKey &k, QStringList *outOfRange = nullptr) {
    const QString name = QString::fromLatin1(k.key);
    const QString text = settings.value(name);
    int value = 0;
    if (!fmt::tryToInt(text, value))
        throw ConversionError(
            QStringLiteral("The setting \"%1\" of section [%2] in %3 is not a whole number ('%4').")
                .arg(name, DefSection, IniName, text));
    if (value >= k.min && value <= k.max)
        return value;
    if (outOfRange)
        outOfRange->append(QStringLiteral("%1=%2 in section [%3] of %4 is out of range (%5 to %6); "
                                          "the built-in value %7 is used.")
                               .arg(name, text, DefSection, IniName, QString::number(k.min),
                                    QString::number(k.max), QString::number(k.builtIn)));
    return k.builtIn;
}

// The ranged keys; their built-in values are those of the shipped file.
constexpr WholeNumberKey FrequencyKey{"Frequency", 0, 255, 2};
// The upper bound is the code count minus one, so every accepted value has a code and ReadDefaults
// can dereference CodeFromValue's result.
constexpr WholeNumberKey SiteLocationKey{"SiteLocation", 0, CodeCount<SiteLocation> - 1, 0};
constexpr WholeNumberKey NumberAntennaKey{"NumberAntenna", 1, MaxAntennaCount, 3};
constexpr WholeNumberKey JumperUsedKey{"JumperUsed", 0, CodeCount<JumperUse> - 1, 0};
constexpr WholeNumberKey TopJumperGradeIdxKey{"TopJumperGradeIdx", 0, 2, 0};
constexpr WholeNumberKey TopConnectAttachIdxKey{"TopConnectAttachIdx", 0, 1, 0};
constexpr WholeNumberKey RightAngleConnectIdxKey{"RightAngleConnectIdx", 0, 1, 0};
constexpr WholeNumberKey BottomJumperGradeIdxKey{"BottomJumperGradeIdx", 0, 2, 0};
constexpr WholeNumberKey BottomConnectAttachIdxKey{"BottomConnectAttachIdx", 0, 1, 0};
// These keys take the full int range; only a value that is not a whole number is refused.
constexpr WholeNumberKey ConnectorAttachmentIdxKey{"ConnectorAttachmentIdx"};
constexpr WholeNumberKey CableBootQuantityKey{"CableBootQuantity"};
constexpr WholeNumberKey EntrancePlateQuantityKey{"EntrancePlateQuantity"};
constexpr WholeNumberKey RadioOutputKey{"RadioOutput"};

} // namespace

// A text setting is never checked: an absent key reads as "".
QString TDefault::textSetting(const char *key) const {
    return DefSettings.value(QString::fromLatin1(key));
}

// Each macro defines the getter named by its argument; the key looked up is that same name as
// text.
#define VEMA_TEXT_SETTING(k)                                                                                 \
    QString TDefault::k() const {                                                                            \
        return textSetting(#k);                                                                              \
    }
// The int form needs a WholeNumberKey constant named after the getter plus "Key". It passes no
// list, so a value out of range is replaced without any warning when a getter is called alone.
#define VEMA_INT_SETTING(k)                                                                                  \
    int TDefault::k() const {                                                                                \
        return wholeNumber(DefSettings, k##Key);                                                             \
    }

VEMA_INT_SETTING(Frequency)
VEMA_TEXT_SETTING(ConnectorIdx)
VEMA_TEXT_SETTING(PatternIdx)
VEMA_TEXT_SETTING(PolarizationIdx)
VEMA_TEXT_SETTING(MountIdx)
VEMA_TEXT_SETTING(WeatherproofingAntIdx)
VEMA_INT_SETTING(SiteLocation)
VEMA_INT_SETTING(NumberAntenna)
VEMA_TEXT_SETTING(RadioConnect)
VEMA_INT_SETTING(JumperUsed)
VEMA_INT_SETTING(TopJumperGradeIdx)
VEMA_INT_SETTING(TopConnectAttachIdx)
VEMA_INT_SETTING(RightAngleConnectIdx)
VEMA_INT_SETTING(BottomJumperGradeIdx)
VEMA_INT_SETTING(BottomConnectAttachIdx)
VEMA_TEXT_SETTING(SurgeProtectionIdx)
VEMA_TEXT_SETTING(TopJumperLgthM)
VEMA_TEXT_SETTING(TopJumperLgthF)
VEMA_TEXT_SETTING(BottomJumperLgthM)
VEMA_TEXT_SETTING(BottomJumperLgthF)
VEMA_INT_SETTING(ConnectorAttachmentIdx)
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
VEMA_INT_SETTING(CableBootQuantity)
VEMA_TEXT_SETTING(EntrancePlate)
VEMA_INT_SETTING(EntrancePlateQuantity)
VEMA_INT_SETTING(RadioOutput)

#undef VEMA_TEXT_SETTING
#undef VEMA_INT_SETTING

double TDefault::CombinerLoss() const {
    // CombinerLoss has no range: any number the conversion accepts is returned.
    const QString text = DefSettings.value(QStringLiteral("CombinerLoss"));
    double value = 0;
    if (!fmt::tryToFloat(text, value))
        throw ConversionError(
            QStringLiteral("The setting \"CombinerLoss\" of section [%1] in %2 is not a number ('%3').")
                .arg(DefSection, IniName, text));
    return value;
}

// A ConversionError raised partway leaves `d` unused and shows no warning, since the warning is
// given only after every value has been read.
DefaultValues TDefault::ReadDefaults() const {
    DefaultValues d;
    QStringList outOfRange;
    d.Frequency = wholeNumber(DefSettings, FrequencyKey, &outOfRange);
    d.ConnectorIdx = ConnectorIdx();
    d.PatternIdx = PatternIdx();
    d.PolarizationIdx = PolarizationIdx();
    d.MountIdx = MountIdx();
    d.WeatherproofingAntIdx = WeatherproofingAntIdx();
    // The coded keys' ranges are those of their codes.
    d.SiteLocation =
        *CodeFromValue<vema::SiteLocation>(wholeNumber(DefSettings, SiteLocationKey, &outOfRange));
    d.NumberAntenna = wholeNumber(DefSettings, NumberAntennaKey, &outOfRange);
    d.RadioConnect = RadioConnect();
    d.JumperUsed = *CodeFromValue<JumperUse>(wholeNumber(DefSettings, JumperUsedKey, &outOfRange));
    d.TopJumperGradeIdx = wholeNumber(DefSettings, TopJumperGradeIdxKey, &outOfRange);
    d.TopConnectAttachIdx = wholeNumber(DefSettings, TopConnectAttachIdxKey, &outOfRange);
    d.RightAngleConnectIdx = wholeNumber(DefSettings, RightAngleConnectIdxKey, &outOfRange);
    d.BottomJumperGradeIdx = wholeNumber(DefSettings, BottomJumperGradeIdxKey, &outOfRange);
    d.BottomConnectAttachIdx = wholeNumber(DefSettings, BottomConnectAttachIdxKey, &outOfRange);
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
    d.CableBootQuantity = wholeNumber(DefSettings, CableBootQuantityKey, &outOfRange);
    d.EntrancePlate = EntrancePlate();
    d.EntrancePlateQuantity = wholeNumber(DefSettings, EntrancePlateQuantityKey, &outOfRange);
    d.RadioOutput = wholeNumber(DefSettings, RadioOutputKey, &outOfRange);
    d.CombinerLoss = CombinerLoss();
    // Every value is good or replaced: one warning names all replaced ones.
    if (!outOfRange.isEmpty())
        platform::prompt().message(platform::MsgKind::Warning, outOfRange.join(QLatin1Char('\n')));
    return d;
}

// Unlike the DefSettings getters, a missing or non-numeric value gives nullopt instead of raising.
std::optional<double> TDefault::NewSettingNumber(const QString &key) const {
    double value = 0;
    if (!fmt::tryToFloat(NewSettings.value(key), value))
        return std::nullopt;
    return value;
}

// The key is the plain concatenation: "cboStd" and "CXL5" look up "cboStdCXL5".
std::optional<double> TDefault::HangerSpacing(const QString &prefix, const QString &cableCode) const {
    return NewSettingNumber(prefix + cableCode);
}

bool TDefault::ShowCongratulations() const {
    // Only an exact upper-case "Y" counts; "y" or "Yes" reads as false.
    return NewSettings.value(QStringLiteral("Congrat")) == QLatin1String("Y");
}

// Any units other than Metres use the feet ("F") key.
QString TDefault::TopJumperLength(Units units) const {
    return units == Units::Metres ? TopJumperLgthM() : TopJumperLgthF();
}

QString TDefault::BottomJumperLength(Units units) const {
    return units == Units::Metres ? BottomJumperLgthM() : BottomJumperLgthF();
}

QStringList TDefault::JumperLengthChoices(const QString &key) const {
    return SplitFields(JumperLengths.value(key), QStringLiteral("|"));
}

void TDefault::PolarizationChoices(QStringList &list, const QString &key) const {
    // The file is read anew here, not the lists from LoadSettings, so a value written to the file
    // since loading is seen.
    const IniFile ini(readPath(), writePath());
    list = SplitFields(ini.readString(QStringLiteral("Polarization"), key), QStringLiteral("|"));
}

} // namespace vema
