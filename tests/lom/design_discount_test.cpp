// Reading a design attaches its discount file to the discount table.
#include "common/platform/errors.h"
#include "planner/core/site_file.h"
#include "tests/lom/lom_fixture.h"

#include <QDir>

using namespace vema;

namespace {

// Fixture whose helpers write a discount file, save a one-part design that names it, and build a
// second site that reads designs into a table the test owns; the site holds only a pointer to that
// table, so the table is declared before the site and must outlive it.
class DesignDiscounts : public test::LomTest {
protected:
    // Only the categories are set, so the notes and reserved bytes keep the defaults of a
    // default-built DiscountFileData.
    QString writeDsc(const QString &relative, std::vector<TDiscount> categories) {
        DiscountFileData d;
        d.Categories = std::move(categories);
        return writeFile(relative, SerializeDiscountFile(d));
    }
    // A design file naming `discountFile`, with one part.
    QString saveDesign(const QString &relative, const QString &discountFile) {
        site->DiscountFile = discountFile;
        site->CompanyName = QStringLiteral("Saved company");
        site->Parts.clear();
        site->AddBlankPart();
        site->Parts[0]->PartNumber = QStringLiteral("PN-1");
        const QString file = tempPath(relative);
        // The design goes into a subfolder of the temporary folder, which is created before
        // saving.
        QDir().mkpath(QFileInfo(file).absolutePath());
        SaveSiteFile(*site, file);
        return file;
    }
    // A second design on the same environment, priced with `table`.
    std::unique_ptr<TSite> otherSite(TDiscounts &table) {
        // Shares the fixture site's environment and temporary folder, so both sites see the same
        // catalogs and folders.
        auto s = std::make_unique<TSite>(nullptr, false, site->Environment());
        s->VersionText = QStringLiteral("1.0");
        s->TempFolder = site->TempFolder;
        s->Discounts = &table;
        return s;
    }
};

TEST_F(DesignDiscounts, OpeningADesignLoadsItsDiscountFile) {
    const QString east = writeDsc(QStringLiteral("prices/east.dsc"), {{QStringLiteral("Q"), {}, 10}});
    const QString file = saveDesign(QStringLiteral("jobs/a.tws"), east);
    TDiscounts table;
    auto other = otherSite(table);
    OpenSiteFile(*other, file);
    EXPECT_EQ(table.FileName(), east);
    // The category was stored as Q; looking it up as q still gives 10 because the lookup ignores
    // letter case.
    EXPECT_EQ(table.PercentOf(QStringLiteral("q")), 10.0);
    EXPECT_EQ(other->DiscountFile, east);
}

TEST_F(DesignDiscounts, AMissingDiscountFileFallsBackOnTheProgramsFile) {
    const QString file = saveDesign(QStringLiteral("jobs/a.tws"), QStringLiteral("C:\\Corvane\\OLD.DSC"));
    TDiscounts table;
    auto other = otherSite(table);
    OpenSiteFile(*other, file);
    // Without the discount editor a missing file is not an error: the table loads VEMA.DSC from
    // the app folder under the temporary path.
    EXPECT_EQ(table.FileName(), tempPath(QStringLiteral("app/VEMA.DSC")));
    // The design keeps the name it was saved with; the main window replaces it.
    EXPECT_EQ(other->DiscountFile, QStringLiteral("C:\\Corvane\\OLD.DSC"));
}

TEST_F(DesignDiscounts, WithTheDiscountEditorTheUserPicksTheFile) {
    const QString mine = writeDsc(QStringLiteral("mine/mine.dsc"), {{QStringLiteral("M"), {}, 5}});
    const QString file = saveDesign(QStringLiteral("jobs/a.tws"), QStringLiteral("/gone/west.dsc"));
    TDiscounts table;
    table.DiscountEditor = true;
    auto other = otherSite(table);
    // With DiscountEditor set, the missing file produces a message and then a file question,
    // answered here with mine.dsc.
    prompt.expectMessage(QStringLiteral("Discount file \"/gone/west.dsc\" not found."));
    prompt.expectOpenFile(mine);
    OpenSiteFile(*other, file);
    EXPECT_EQ(table.FileName(), mine);
}

TEST_F(DesignDiscounts, ADamagedDiscountFileLeavesTheOpenDesignAndTableAsTheyWere) {
    const QString broken = writeFile(QStringLiteral("prices/broken.dsc"), QByteArray("\x01\0\0\0\x05\0", 6));
    const QString file = saveDesign(QStringLiteral("jobs/b.tws"), broken);

    TDiscounts table;
    ASSERT_TRUE(table.LoadFromFile(tempPath(QStringLiteral("app/VEMA.DSC"))));
    auto other = otherSite(table);
    other->CompanyName = QStringLiteral("Open design");
    other->FileName = QStringLiteral("/jobs/open.tws");
    other->FileState = FileState::Browse;
    // Reading throws FileError because the discount file is refused, and the checks below expect
    // no field of the open design, its parts or the table to have changed.
    EXPECT_THROW(OpenSiteFile(*other, file), FileError);
    EXPECT_EQ(other->CompanyName, QStringLiteral("Open design"));
    EXPECT_EQ(other->FileName, QStringLiteral("/jobs/open.tws"));
    EXPECT_EQ(other->FileState, FileState::Browse);
    EXPECT_TRUE(other->Parts.empty());
    EXPECT_EQ(table.FileName(), tempPath(QStringLiteral("app/VEMA.DSC")));
}

} // namespace
