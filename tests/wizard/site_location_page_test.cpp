// The site location page without its window: when parapet is offered, the
// page-list edits of a type change, and what Next stores.
#include "planner/core/site.h"
#include "planner/wizard/site_location_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QFile>

using namespace vema;
using namespace vema::wizard;

namespace {

class SiteLocationPageTest : public test::TestEnv {
protected:
    void design(bool customerEdition = false) {
        test::DesignBuilder builder;
        builder.shippedSettings();
        if (customerEdition) {
            QFile shipped(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.INI"));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            QByteArray ini = shipped.readAll();
            ini.replace("CoName=Corvane", "CoName=Veltrix");
            builder.settings(writeFile(QStringLiteral("veltrix/VEMA.INI"), ini));
        }
        site = builder.build();
    }
    std::unique_ptr<TSite> site;
};

} // namespace

TEST_F(SiteLocationPageTest, ParapetIsOfferedExceptWithTubeOrMicroSiteMountsAndInTheCustomerEdition) {
    struct Case {
        const char *mount;
        bool customerEdition;
        bool offered;
    };
    const Case cases[] = {
        {"No Tilt", false, true},    {"Tilt", false, true},    {"Tube", false, false},
        {"MicroSite", false, false}, {"No Tilt", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mount) + (c.customerEdition ? " customer edition" : ""));
        design(c.customerEdition);
        site->FileState = FileState::Insert;
        site->AntennaMount = QLatin1String(c.mount);
        site->SiteLocation = SiteLocation::Parapet;
        PageSequence pages(NewDesignPages(false), 2);
        SiteLocationPage page(*site, pages);
        page.Show();
        EXPECT_EQ(page.ParapetEnabled(), c.offered);
        // A parapet design keeps its type selected until another is picked.
        EXPECT_EQ(page.Chosen(), SiteLocation::Parapet);
        ASSERT_TRUE(page.Choose(SiteLocation::Tower));
        EXPECT_EQ(page.Choose(SiteLocation::Parapet), c.offered);
        EXPECT_EQ(page.Answer(QStringLiteral("Location"), QStringLiteral("Parapet")).has_value(), !c.offered);
    }
}

TEST_F(SiteLocationPageTest, PageListEdits) {
    design();
    site->SiteLocation = SiteLocation::Tower;
    const std::vector<PageId> walked{PageId::SiteLocation, PageId::Hardware, PageId::LegMount};
    const std::vector<PageId> alone{PageId::SiteLocation};

    // A new design: the list stays as it is.
    site->FileState = FileState::Insert;
    PageSequence newDesign(walked, 0);
    SiteLocationPage first(*site, newDesign);
    first.Show();
    first.Choose(SiteLocation::RoofTop);
    EXPECT_EQ(newDesign.Pages(), walked);

    // The page opened alone: the design's type removes the later pages, another
    // type adds the hardware page, the design's type again removes it.
    site->FileState = FileState::Edit;
    PageSequence edit(walked, 0);
    SiteLocationPage page(*site, edit);
    page.Show();
    EXPECT_EQ(edit.Pages(), alone);
    page.Choose(SiteLocation::Monopole);
    EXPECT_EQ(edit.Pages(), (std::vector<PageId>{PageId::SiteLocation, PageId::Hardware}));
    page.Choose(SiteLocation::Tower);
    EXPECT_EQ(edit.Pages(), alone);

    // Not first in the list: the design's type removes nothing.
    PageSequence later({PageId::Antenna, PageId::SiteLocation, PageId::Hardware}, 1);
    SiteLocationPage second(*site, later);
    second.Show();
    EXPECT_EQ(later.Count(), 3);

    // FrequencyChanged: the design's type adds the hardware page too.
    site->FrequencyChanged = true;
    PageSequence changed(alone, 0);
    SiteLocationPage third(*site, changed);
    third.Show();
    EXPECT_EQ(changed.Pages(), (std::vector<PageId>{PageId::SiteLocation, PageId::Hardware}));
}

TEST_F(SiteLocationPageTest, NextStoresTheTypeAndFlagsAChangeInEveryDriver) {
    design();
    for (FileState state : {FileState::Insert, FileState::Edit}) {
        site->FileState = state;
        site->SiteLocation = SiteLocation::Tower;
        site->FrequencyChanged = false;
        PageSequence pages(NewDesignPages(false), 2);
        SiteLocationPage page(*site, pages);
        page.Show();
        ASSERT_FALSE(page.Answer(QStringLiteral("Location"), QStringLiteral("roof-top")));
        ASSERT_FALSE(page.Check());
        page.Write();
        EXPECT_EQ(site->SiteLocation, SiteLocation::RoofTop);
        EXPECT_TRUE(site->FrequencyChanged);

        site->FrequencyChanged = false;
        SiteLocationPage again(*site, pages);
        again.Show();
        again.Write();
        EXPECT_FALSE(site->FrequencyChanged);
    }
}
