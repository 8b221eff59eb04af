#include "planner/core/site.h"

#include "common/platform/errors.h"
#include "planner/core/discount_lookup.h"
#include "planner/wizard/defaults.h"

namespace vema {

SiteEnvironment SiteEnvironment::standard() { return {CatalogFolders::standard(), {}, {}, {}, {}}; }

TSite::TSite(platform::Progress *gauge, bool quikQuote, const SiteEnvironment &env) : env_(env) {
    Gauge = gauge;
    QuikQuote = quikQuote;
    defaults_ = std::make_unique<TDefault>(env.shippedIni, env.userIni);
    defaults_->OwnerSite = this;
}
TSite::~TSite() = default;
void TSite::LoadCatalogs() {}
void TSite::ResetToDefaults(int) {}
DesignState TSite::SaveState() const { return {}; }
void TSite::RestoreState(const DesignState &) {}
int TSite::AddPart(const QString &, const QString &, int) { return AddBlankPart(); }
int TSite::AddBlankPart() {
    Parts.push_back(std::make_unique<TPart>());
    Parts.back()->Owner = this;
    return static_cast<int>(Parts.size()) - 1;
}
TPart &TSite::Part(int index) { return *Parts.at(static_cast<size_t>(index)); }
const TPart &TSite::Part(int index) const { return *Parts.at(static_cast<size_t>(index)); }
int TSite::PartCount(int) const { return 0; }
int TSite::FirstPartIndex(int) const { return -1; }
int TSite::IndexOfPart(const QString &) const { return -1; }
int TSite::IndexOfPartDescribed(const QString &, const QString &) const { return -1; }
TPart *TSite::FirstPart(int) { return nullptr; }
const TPart *TSite::FirstPart(int) const { return nullptr; }
void TSite::RemoveParts(int) {}
const CatalogLines &TSite::CatalogForCategory(int) const { return LomLines; }
std::optional<QString> TSite::firstPartNumberOfCategory(int) const { return std::nullopt; }
void TSite::ListAntennas(OptionList &, int, int, int) const {}
void TSite::ListFeederCables(OptionList &, int) const {}
void TSite::ListJumpers(OptionList &, const QString &, int, const QString &, const QString &, int) const {}
void TSite::ListConnectors(OptionList &, const QString &, const QString &, const QString &, const QString &) const {}
void TSite::ListSurgeArrestors(OptionList &, const QString &) const {}
void TSite::ListHardware(OptionList &, const QString &, const QString &) const {}
void TSite::ListGroundingKits(OptionList &, const QString &, const QString &, const QString &) const {}
void TSite::ListWeatherproofingKits(OptionList &) const {}
QString TSite::FindWeatherKit(const QString &, const QString &, bool, int) const { return {}; }
bool TSite::InBand(const CatalogLine &) const { return false; }
std::optional<CatalogLine> TSite::LastLomLine(const QString &) const { return std::nullopt; }
double TSite::CenterFrequency() const { return 0; }
double TSite::CableLoss(double, double) const { return 0; }
double TSite::JumperLoss(double) const { return 0; }
QString TSite::LengthUnitName() const { return {}; }
QString TSite::SmallUnitName() const { return {}; }
double TSite::ToFeet(double x) const { return x; }
double TSite::ToInches(double x) const { return x; }
int TSite::DualFactor() const { return 1; }
int TSite::RunCount() const { return 0; }
int TSite::AntennaFactor() const { return 0; }
QString TSite::CableLengthsText() const { return {}; }
QString TSite::ConnectorName(const QString &) { return {}; }
QString TSite::SpecialInstructionsText() const { return {}; }
void TSite::SetSpecialInstructions(const QString &) {}
bool TSite::SetDiscountFile(const QString &) { return false; }

} // namespace vema
