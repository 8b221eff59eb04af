#pragma once
// The page protocol of the planner's wizards: what a wizard page does, without
// its window. Every page of the site designer and of the repeater site
// designer has one class derived from PageRulesOf<the model it edits>; its
// form only binds the class's choices to widgets, and the answers-file driver
// (answers_file.h) and the tests run the same class without a screen.
//
// The steps, in the order the wizard runs them:
//   Show()    reads the model into the page's choices and lists, then runs
//             the click steps of the stored choices (which may edit the page
//             list), as showing the page does.
//   choices   the form (or Answer) changes one choice at a time through the
//             class's own setters; each runs that choice's click step.
//   Check()   Next, first half: checks every choice and typed value. On a
//             failure it returns the page's message and nothing is written.
//   Write()   Next, second half: stores the values in the model and edits the
//             page list. An error it raises leaves the caller to put the model
//             and the page list back (the wizard page does).
#include "common/platform/prompt.h"
#include "planner/core/page_list.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vema {

// A refusal of the page: the message, how the page shows it, and the
// answers-file key of the choice that was refused (empty when the refusal is
// about the page as a whole).
struct PageMessage {
    QString text;
    platform::MsgKind kind = platform::MsgKind::Error;
    QString key;
};

// The protocol without the model: what the wizard frame and the answers-file
// driver call.
class PageProtocol {
public:
    explicit PageProtocol(PageList &pages) : pages_(pages) {}
    virtual ~PageProtocol() = default;
    PageProtocol(const PageProtocol &) = delete;
    PageProtocol &operator=(const PageProtocol &) = delete;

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

    PageList &pages() const { return pages_; }

protected:
    // The page is first in the list (single-page editing of this page).
    bool FirstPage() const { return pages_.CurrentIndex() == 0; }

    // The message for a key this page does not have, and for a value that
    // the choice `key` does not offer.
    static PageMessage UnknownKey(const QString &key);
    static PageMessage NotOffered(const QString &key, const QString &value);

    PageList &pages_;
};

// The rules of a page that edits a `Model` (the site design, the repeater
// site design).
template <class Model> class PageRulesOf : public PageProtocol {
public:
    PageRulesOf(Model &model, PageList &pages) : PageProtocol(pages), model_(model) {}

    Model &model() const { return model_; }

protected:
    Model &model_;
};

} // namespace vema
