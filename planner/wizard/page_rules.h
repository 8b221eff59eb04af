#pragma once
// PageRules: the rules of a page of the site designer, in the planner's page
// protocol (planner/core/page_rules.h) over the site design. Each page of the
// site designer has one class derived from PageRules in this folder; its form
// (forms/) only binds the class's choices to widgets, and the answers-file
// driver and the tests run the same class without a screen.
//
// Write() of a site page stores the values in the design, replaces the
// page's parts (generators), edits the page list and sets FrequencyChanged.
#include "planner/core/page_rules.h"
#include "planner/wizard/page_list.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vema {
class TSite;
}

namespace vema::wizard {

using vema::PageMessage;

class PageRules : public PageRulesOf<TSite> {
public:
    PageRules(TSite &site, PageList &pages) : PageRulesOf(site, pages), site_(site) {}

    TSite &site() const { return site_; }

protected:
    // A new design runs (FileState 3).
    bool NewDesign() const;

    TSite &site_;
};

// The rules of each page, for the drivers without windows. The subsystem of a
// page registers its maker at start-up (RegisterPlannerPageRules for this
// folder; the top layer registers the configuration verification).
using PageRulesMaker = std::function<std::unique_ptr<PageRules>(TSite &site, PageList &pages)>;
void RegisterPageRules(PageId page, PageRulesMaker maker);
// The rules of `page`, or nullptr when none is registered.
std::unique_ptr<PageRules> MakePageRules(PageId page, TSite &site, PageList &pages);

// Registers the rules of the site design pages of this folder.
void RegisterPlannerPageRules();

} // namespace vema::wizard
