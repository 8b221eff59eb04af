/*
 * Ties the general answers-file reader, parser, driver and key lister to the site design pages.
 * One static table maps each PageId to its section name, and each function here passes that table
 * on. RunDesignAnswers and DesignAnswerKeys both build a PageSequence of a new design. They also
 * build a maker that creates each page's rules on the same site.
 */
#include "planner/wizard/design_answers.h"

#include "planner/core/defaults.h"
#include "planner/core/site.h"
#include "planner/wizard/page_rules.h"

namespace vema::wizard {

const AnswerPages &SiteDesignPages() {
    // Built once, on the first call, as a function-local static and returned by reference, so
    // every caller shares the one table.
    static const AnswerPages pages{
        {PageId::SiteFrequency, "SiteFrequency"}, {PageId::Antenna, "Antenna"},
        {PageId::SiteLocation, "SiteLocation"},   {PageId::Jumpers, "Jumpers"},
        {PageId::TopJumper, "TopJumper"},         {PageId::BottomJumper, "BottomJumper"},
        {PageId::MainFeeder, "MainFeeder"},       {PageId::Hardware, "Hardware"},
        {PageId::LegMount, "LegMount"},           {PageId::Gps, "Gps"},
        {PageId::Configuration, "Configuration"}, {PageId::Congratulations, "Congratulations"},
    };
    return pages;
}

QString PageSectionName(PageId page) {
    return SectionNameOf(SiteDesignPages(), page);
}

std::optional<PageId> PageOfSectionName(const QString &name) {
    return PageOfSection(SiteDesignPages(), name);
}

DesignAnswers ReadDesignAnswers(const QString &fileName) {
    return ReadAnswersFile(fileName, SiteDesignPages());
}

DesignAnswers ParseDesignAnswers(const QString &text, const QString &fileName) {
    return ParseAnswersFile(text, fileName, SiteDesignPages());
}

namespace {
AnswerRulesMaker siteRules(TSite &site) {
    // The lambda captures site by reference, so the maker must not be used after that TSite is
    // gone.
    return [&site](PageId page, PageList &pages) -> std::unique_ptr<PageProtocol> {
        return MakePageRules(page, site, pages);
    };
}
} // namespace

void RunDesignAnswers(TSite &site, const DesignAnswers &answers) {
    // The site's defaults decide whether the congratulations page is in the sequence. The last
    // lambda returns a note naming the setting that switches that page off, and an empty string
    // for any other page.
    PageSequence sequence(NewDesignPages(site.Defaults().ShowCongratulations()));
    RunAnswers(answers, sequence, SiteDesignPages(), siteRules(site), [](PageId page) {
        return page == PageId::Congratulations
                   ? QStringLiteral("the congratulations page is switched off (\"Congrat\" setting)")
                   : QString();
    });
}

QString DesignAnswerKeys(TSite &site) {
    // Passes true, so the congratulations page is listed whatever the site's setting.
    PageSequence sequence(NewDesignPages(true));
    return AnswerKeysText(SiteDesignPages(), sequence, siteRules(site));
}

} // namespace vema::wizard
