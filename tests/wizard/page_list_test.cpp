// The page list the page rules edit, without a window.
#include "planner/wizard/page_list.h"

#include <gtest/gtest.h>

using namespace vema::wizard;

TEST(PageSequence, EditsKeepEachPageOnceAndInPlace) {
    PageSequence pages({PageId::Jumpers}, 0);
    pages.InsertAfterCurrent(PageId::BottomJumper);
    // Each insert goes straight after the current page at index 0, so the later TopJumper lands
    // before BottomJumper: Jumpers, TopJumper, BottomJumper.
    pages.InsertAfterCurrent(PageId::TopJumper);
    pages.Add(PageId::MainFeeder);
    pages.Add(PageId::Jumpers); // present: not moved
    // TopJumper is already at index 1, so inserting it at 3 leaves it where it is.
    pages.Insert(PageId::TopJumper, 3);
    EXPECT_EQ(pages.Pages(),
              (std::vector{PageId::Jumpers, PageId::TopJumper, PageId::BottomJumper, PageId::MainFeeder}));
    pages.Remove(PageId::Gps); // absent: nothing
    pages.Remove(PageId::TopJumper);
    // Removing TopJumper shifts MainFeeder from index 3 to 2, and a page not in the list reports
    // -1.
    EXPECT_EQ(pages.IndexOf(PageId::MainFeeder), 2);
    EXPECT_EQ(pages.IndexOf(PageId::TopJumper), -1);
    pages.Insert(PageId::Gps, 99); // past the end: appended
    EXPECT_EQ(pages.Pages().back(), PageId::Gps);
}

TEST(PageSequence, NewDesignEndsWithCongratulationsOnlyWhenAsked) {
    EXPECT_EQ(NewDesignPages(false).size(), 10u);
    EXPECT_EQ(NewDesignPages(false).back(), PageId::Configuration);
    EXPECT_EQ(NewDesignPages(true).back(), PageId::Congratulations);
}
