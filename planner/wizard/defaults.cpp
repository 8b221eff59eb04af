#include "planner/wizard/defaults.h"

namespace vema {

int KeyValueList::indexOfName(const QString &) const { return -1; }
QString KeyValueList::value(const QString &) const { return {}; }
void KeyValueList::setValue(const QString &, const QString &) {}
QString KeyValueList::name(int) const { return {}; }
QString KeyValueList::valueAt(int) const { return {}; }

TDefault::TDefault(QString shippedIni, QString userIni) : shippedIni_(std::move(shippedIni)), userIni_(std::move(userIni)) {}
TDefault::~TDefault() = default;
void TDefault::LoadSettings() {}
void TDefault::SaveNewSettings() {}
bool TDefault::IsCustomerEdition() const { return customerMode_ == QLatin1String("VELTRIX"); }
int TDefault::intSetting(const char *, int, int) const { return 0; }
QString TDefault::textSetting(const char *) const { return {}; }
#define TEXT(k) QString TDefault::k() const { return textSetting(#k); }
#define INT(k) int TDefault::k() const { return intSetting(#k, 0, 255); }
INT(Frequency) TEXT(ConnectorIdx) TEXT(PatternIdx) TEXT(PolarizationIdx) TEXT(MountIdx) TEXT(WeatherproofingAntIdx)
INT(SiteLocation) INT(NumberAntenna) TEXT(RadioConnect) INT(JumperUsed) INT(TopJumperGradeIdx) INT(TopConnectAttachIdx)
INT(RightAngleConnectIdx) INT(BottomJumperGradeIdx) INT(BottomConnectAttachIdx) TEXT(SurgeProtectionIdx)
TEXT(TopJumperLgthM) TEXT(TopJumperLgthF) TEXT(BottomJumperLgthM) TEXT(BottomJumperLgthF) INT(ConnectorAttachmentIdx)
TEXT(TypeMount) TEXT(CableAttach) TEXT(HardwareKit) TEXT(AngleAdapter) TEXT(Hoisting) TEXT(TypeGround) TEXT(LugAttach)
TEXT(NumLugHoles) TEXT(GroundWireLgth) TEXT(WeatherproofingIH) TEXT(CableBoot) INT(CableBootQuantity) TEXT(EntrancePlate)
INT(EntrancePlateQuantity) INT(RadioOutput)
#undef TEXT
#undef INT
double TDefault::CombinerLoss() const { return 0; }
DefaultValues TDefault::ReadDefaults() const { return {}; }
std::optional<double> TDefault::NewSettingNumber(const QString &) const { return std::nullopt; }
std::optional<double> TDefault::HangerSpacing(const QString &, const QString &) const { return std::nullopt; }
bool TDefault::ShowCongratulations() const { return false; }
QString TDefault::TopJumperLength() const { return {}; }
QString TDefault::BottomJumperLength() const { return {}; }
QStringList TDefault::JumperLengthChoices(const QString &) const { return {}; }
void TDefault::PolarizationChoices(QStringList &list, const QString &) const { list.clear(); }
QString TDefault::readPath() const { return {}; }
QString TDefault::writePath() const { return {}; }

} // namespace vema
