// The repeater designer's data files (data/app/DAT) hold together: every band
// of the first page has a frequency and repeaters for single and dual null
// antennas, every list line leads to a record the designer can read, every
// part it orders is priced in amplom.dat as in M_LOM.DAT, every antenna and
// repeater has its data sheet, and no key finds the record of another.
#include "common/platform/formats.h"
#include "planner/core/catalog.h"
#include "planner/core/catalog_columns.h"
#include "planner/repeater/amp_repeat_acc_page.h"
#include "planner/repeater/repeater_design.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

using namespace vema;
using namespace vema::repeater;

namespace {

QString S(const char *text) {
    return QString::fromLatin1(text);
}
std::string str(const QString &text) {
    return text.toStdString();
}

const QString kApp = QDir(S(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/');
const QString kCommon = QDir(S(VEMA_SHIPPED_DATA "/common")).absolutePath();

const RepeaterData &data() {
    static const RepeaterData d(CatalogFolders{kApp, QString(), kCommon});
    return d;
}

const QStringList BandKeys{S("806"), S("824"), S("890"), S("1900")};

// The lines of a band list, split.
std::vector<QStringList> bandList(const QString &file) {
    std::vector<QStringList> out;
    for (const QString &line : data().Lines(file))
        out.push_back(SplitFields(line, S("|")));
    return out;
}

// The freq2amp.dat keys of AMPFreq.dat, in band order.
QStringList frequencyKeys() {
    QStringList keys;
    for (const QString &line : data().Lines(S("AMPFreq.dat")))
        keys << fmt::general(double(static_cast<float>(fmt::toFloat(line))));
    return keys;
}

} // namespace

TEST(RepeaterData, EveryBandHasAFrequencyAndRepeatersForSingleAndDualAntennas) {
    const QStringList &lines = data().Lines(S("AMPFreq.dat"));
    ASSERT_EQ(lines.size(), BandCount);
    for (int i = 0; i < BandCount; ++i) {
        double mhz = 0;
        ASSERT_TRUE(fmt::tryToFloat(lines[i], mhz)) << str(lines[i]);
        EXPECT_EQ(double(static_cast<float>(mhz)), mhz) << "exact in single precision: " << str(lines[i]);
        // The PCS bands offer the mounting kit (above 1900 MHz), the others do not.
        EXPECT_EQ(mhz > 1900, S(BandAt(i).bandKey) == u"1900") << BandAt(i).name;
    }
    const QStringList keys = frequencyKeys();
    for (const QString &key : keys)
        for (const char *tag : {"Single", "-1HD"})
            EXPECT_FALSE(FilterTagged(FilterLines(data().Lines(S("freq2amp.dat")), key), S(tag)).isEmpty())
                << str(key) << " " << tag;
}

TEST(RepeaterData, EveryListLineLeadsToARecordTheDesignerReads) {
    QSet<QString> connectors, configurations, mounts;
    bool sameInBoth = false;
    for (const QString &band : BandKeys) {
        QSet<QString> donors;
        for (const QString &file : {band + S(".dat"), band + S("Null.dat")}) {
            const auto list = bandList(file);
            EXPECT_FALSE(list.empty()) << str(file);
            for (const QStringList &f : list) {
                ASSERT_EQ(f.size(), 4) << str(file) << ": " << str(f.join(S("|")));
                TAntenna antenna;
                EXPECT_NO_THROW(antenna.Load(data(), f[1])) << str(f[1]);
                EXPECT_EQ(antenna.PartNumber, f[1]);
                connectors.insert(f[2] == u"Type N" ? f[2] : S("other"));
                configurations.insert(f[3]);
                mounts.insert(antenna.MountPart == u"Included" ? antenna.MountPart : S("part"));
                if (file.endsWith(S("Null.dat")))
                    sameInBoth = sameInBoth || donors.contains(f[1]);
                else
                    donors.insert(f[1]);
            }
        }
    }
    EXPECT_EQ(connectors, (QSet<QString>{S("Type N"), S("other")}));
    EXPECT_EQ(configurations, (QSet<QString>{S("Single"), S("Dual")}));
    EXPECT_EQ(mounts, (QSet<QString>{S("Included"), S("part")}));
    EXPECT_TRUE(sameInBoth) << "one model in a donor and a null list (quantity 2)";

    const QStringList keys = frequencyKeys();
    QSet<int> powers;
    for (const QString &line : data().Lines(S("freq2amp.dat"))) {
        const QStringList f = SplitFields(line, S("|"));
        ASSERT_EQ(f.size(), 4) << str(line);
        EXPECT_TRUE(keys.contains(f[0])) << "a frequency of AMPFreq.dat as printed: " << str(line);
        EXPECT_TRUE(f[1].contains(S("Single")) != f[1].contains(S("-1HD"))) << str(line);
        TAmp amp;
        EXPECT_NO_THROW(amp.Load(data(), f[3])) << str(f[3]);
        powers.insert(AmpRepeatAccPage::MaxOutputPowerOf(f[2]));
    }
    EXPECT_EQ(powers, (QSet<int>{33, 38, 39}));
}

TEST(RepeaterData, EveryPartIsPricedAsInTheCatalogAndSpecified) {
    // Every part the designer can order.
    QSet<QString> antennas, amps;
    for (const QString &band : BandKeys)
        for (const QString &file : {band + S(".dat"), band + S("Null.dat")})
            for (const QStringList &f : bandList(file))
                antennas.insert(f[1]);
    for (const QString &line : data().Lines(S("freq2amp.dat")))
        amps.insert(SplitFields(line, S("|")).value(3));
    QSet<QString> parts = antennas + amps;
    for (const QString &pn : antennas) {
        TAntenna a;
        a.Load(data(), pn);
        if (a.MountPart != u"Included")
            parts.insert(a.MountPart);
    }
    for (const char *pn :
         {"CXL4-50A", "C5RNX", "C5RDX", "507316-2", "GKX5-07C3", "SPD-QRKM-2", "SPD-QRKM-4", "SPD-QRKM-5",
          "SPD-QRKM-7", "48210-3", "48210-7", "615072", "58730C", "376504", "QRBOX-61007"})
        parts.insert(S(pn));

    Catalogs catalogs;
    catalogs.LoadCatalogs(CatalogFolders{kApp, QString(), kCommon});
    bool moreDecimals = false, integral = false;
    for (const QString &pn : parts) {
        const TPart part(data(), pn, 1);
        EXPECT_NE(part.Description, S(SpecialApplicationProduct)) << str(pn) << " not in amplom.dat";
        const QStringList record = data().FindRecord(S("amplom.dat"), pn);
        const QString price = record.value(2);
        moreDecimals = moreDecimals || price.section(QLatin1Char('.'), 1).size() > 2;
        integral = integral || !price.contains(QLatin1Char('.'));
        // The same part, the same text and price as the maker's catalog.
        const auto line = FindCatalogLine(pn, catalogs.LomLines);
        ASSERT_TRUE(line) << str(pn) << " not in M_LOM.DAT";
        EXPECT_EQ(str(line->fieldString(LomCol::Description)), str(record.value(1))) << str(pn);
        EXPECT_EQ(fmt::toCurrency(line->fieldString(LomCol::ListPrice)), fmt::toCurrency(price)) << str(pn);
    }
    EXPECT_TRUE(moreDecimals) << "one price with more than two decimals";
    EXPECT_TRUE(integral) << "one whole-dollar price";

    EXPECT_NO_THROW(data().FindLabelRecord(S("Select.dat"), S("Beginning")));
    EXPECT_NO_THROW(data().FindLabelRecord(S("s_amp.dat"), S("Operating")));
    for (const QString &pn : antennas)
        EXPECT_EQ(data().FindPartRecord(S("Select.dat"), pn).value(0), pn);
    for (const QString &pn : amps)
        EXPECT_EQ(data().FindPartRecord(S("s_amp.dat"), pn).value(0), pn);
}

// A key never finds another record, also for a reader that takes the first
// line containing it: no key is in an earlier line, and the label records
// come before any line that holds their label.
TEST(RepeaterData, NoKeyFindsAnotherRecord) {
    for (const char *file : {"AmpAnts.Dat", "amp.dat", "amplom.dat", "Select.dat", "s_amp.dat"}) {
        const QStringList &lines = data().Lines(S(file));
        QSet<QString> seen;
        for (int i = 0; i < lines.size(); ++i) {
            const QString key = lines[i].section(QLatin1Char('|'), 0, 0);
            EXPECT_FALSE(seen.contains(key)) << file << ": " << str(key) << " twice";
            seen.insert(key);
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(lines[j].contains(key)) << file << ": " << str(key) << " in line " << j + 1;
        }
    }
    EXPECT_TRUE(data().Lines(S("Select.dat")).first().contains(S("Beginning")));
    EXPECT_TRUE(data().Lines(S("s_amp.dat")).first().contains(S("Operating")));
}
