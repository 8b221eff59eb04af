/*
 * Builds a TSite for tests from a temporary copy of a test-data VEMA.INI, a fixed date and a fake
 * discount table, and provides helpers that write pipe-separated catalog lines. SetUp copies the
 * INI before the site is made, so the site's environment already points at a file that exists. The
 * site holds a pointer to the fixture's `discounts` member, which is declared before `site` and so
 * outlives it. Tests then fill the site's catalogs and settings with their own values.
 */
#pragma once
// A site model on small catalogs and settings of the test's own.
#include "common/platform/errors.h"
#include "common/platform/ini_file.h"
#include "planner/core/defaults.h"
#include "planner/core/discount_lookup.h"
#include "planner/core/site.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QFile>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace vema::test {

// A catalog line of `columns` fields with the given values, the rest empty.
inline QString Row(int columns, std::initializer_list<std::pair<int, const char *>> values) {
    // Every field starts empty so values can be placed by column index; each column given must be
    // below `columns`. For example, Row(3, {{1, "x"}}) gives "|x|".
    QStringList fields;
    for (int i = 0; i < columns; ++i)
        fields << QString();
    for (const auto &[column, value] : values)
        fields[column] = QString::fromUtf8(value);
    return fields.join(QLatin1Char('|'));
}

inline CatalogLines Lines(const char *name, std::initializer_list<QString> rows) {
    return CatalogLines(QString::fromLatin1(name), QStringList(rows));
}

// A discount table of fixed percents; file questions go to the prompt.
class FakeDiscounts : public DiscountLookup {
public:
    // Upper-cased keys match the upper-casing in percentFor, so class "a" finds the entry stored
    // under "A".
    std::map<QString, double> percents; // keys upper-cased
    QString loaded;
    QString failOn; // a file whose load fails
    std::optional<double> percentFor(const QString &discountClass) const override {
        const auto it = percents.find(discountClass.toUpper());
        if (it == percents.end())
            return std::nullopt;
        return it->second;
    }
    // An empty name fails without recording anything, and `failOn` throws FileError before
    // `loaded` changes. Any other name is kept and reported back by fileName().
    bool loadFromFile(const QString &fileName) override {
        if (fileName.isEmpty())
            return false;
        if (fileName == failOn)
            throw FileError(QStringLiteral("Unable to read file. Incompatible file versions"));
        loaded = fileName;
        return true;
    }
    QString fileName() const override { return loaded; }
    // Goes through the platform prompt, so a test answers the file question by scripting the
    // prompt and not this class.
    std::optional<QString> selectDiscountFile() override {
        platform::FileDialogOptions o;
        o.title = QStringLiteral("Select Discount File");
        return platform::prompt().openFile(o);
    }
};

class ModelTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The copy comes before makeSite, because environment() hands the site this path.
        QFile::copy(QStringLiteral(VEMA_TEST_DATA "/model/VEMA.INI"), shippedIni());
        site = makeSite();
    }
    void TearDown() override {
        // The site is dropped first, so it no longer exists when the base environment tears down.
        site.reset();
        TestEnv::TearDown();
    }

    QString shippedIni() const { return tempPath(QStringLiteral("app/VEMA.INI")); }
    QString userIni() const { return tempPath(QStringLiteral("user/VEMA.INI")); }

    SiteEnvironment environment() const {
        SiteEnvironment env = DesignBuilder().environment();
        env.shippedIni = shippedIni();
        return env;
    }

    std::unique_ptr<TSite> makeSite() {
        auto s = std::make_unique<TSite>(nullptr, false, environment());
        // A fixed date keeps anything the site derives from today the same on every run.
        s->Today = [] { return QDate(2024, 3, 15); };
        s->Discounts = &discounts;
        return s;
    }

    // A band from 824 to 894 MHz.
    void chooseBand(const char *low = "824", const char *high = "894") {
        site->LowFrequency = QString::fromLatin1(low);
        site->HighFrequency = QString::fromLatin1(high);
    }

    FakeDiscounts discounts;
    std::unique_ptr<TSite> site;
};

} // namespace vema::test
