#pragma once
// PageRules: what a wizard page does, without its window. Each page of the
// site designer has one class derived from PageRules in this folder; its form
// (forms/) only binds the class's choices to widgets, and the answers-file
// driver and the tests run the same class without a screen.
//
// The steps, in the order the wizard runs them:
//   Show()    reads the design into the page's choices and lists, then runs
//             the click steps of the stored choices (which may edit the page
//             list), as showing the page does.
//   choices   the form (or Answer) changes one choice at a time through the
//             class's own setters; each runs that choice's click step.
//   Check()   Next, first half: checks every choice and typed value. On a
//             failure it returns the page's message and nothing is written.
//   Write()   Next, second half: stores the values in the design, replaces
//             the page's parts (generators), edits the page list and sets
//             FrequencyChanged. An error it raises leaves the caller to put
//             the design and the page list back (the wizard page does).
#include "common/platform/prompt.h"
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

// A refusal of the page: the message, how the page shows it, and the
// answers-file key of the choice that was refused (empty when the refusal is
// about the page as a whole).
struct PageMessage {
    QString text;
    platform::MsgKind kind = platform::MsgKind::Error;
    QString key;
};

class PageRules {
public:
    PageRules(TSite &site, PageList &pages) : site_(site), pages_(pages) {}
    virtual ~PageRules() = default;
    PageRules(const PageRules &) = delete;
    PageRules &operator=(const PageRules &) = delete;

    virtual void Show() = 0;
    virtual std::optional<PageMessage> Check() = 0;
    virtual void Write() = 0;

    // The answers file: sets the choice `key` to `value` as a user would (an
    // item by its text, a check box by "Y"/"N", a typed entry by its text).
    // A key the page does not have or a value it does not offer gives a
    // message naming them. The keys and what they take are listed in
    // AnswerKeys ("key: what it takes").
    virtual std::optional<PageMessage> Answer(const QString &key, const QString &value);
    virtual QStringList AnswerKeys() const { return {}; }

    TSite &site() const { return site_; }
    PageList &pages() const { return pages_; }

protected:
    // A new design runs (FileState 3).
    bool NewDesign() const;
    // The page is first in the list (single-page editing of this page).
    bool FirstPage() const { return pages_.CurrentIndex() == 0; }

    // The message for a key this page does not have, and for a value that
    // the choice `key` does not offer.
    static PageMessage UnknownKey(const QString &key);
    static PageMessage NotOffered(const QString &key, const QString &value);

    TSite &site_;
    PageList &pages_;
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
