#pragma once
// Answers files: the pages of a wizard run without windows, each with the
// answers a user would give on it. One reader and one driver for both
// designers (the site design and the repeater site design); each designer
// names its pages' sections and makes its pages' rules.
//
// An answers file is ini-style text: a section per page named after the page
// ("[SiteFrequency]", "[Antenna]", ...), then one "Key=Value" line per
// choice, the keys each page's AnswerKeys() lists. Blank lines and lines that
// begin with ";" or "#" are skipped; keys and values are taken without their
// surrounding blanks.
//
// The driver walks the pages of a PageSequence in order, a sequence the pages
// edit as they do in the wizard, so that a page one of them inserts is walked
// too. For each page: Show, Answer for each line of its section in file
// order, Check, Write. A missing answer keeps what the page preselects, as a
// user pressing Next would.
#include "planner/core/page_list.h"
#include "planner/core/page_rules.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vema {

struct AnswerLine {
    QString key;
    QString value;
    int line = 0; // counted from 1
};

struct AnswerSection {
    PageId page = PageId::SiteFrequency;
    QString name;
    std::vector<AnswerLine> answers;
    int line = 0;
};

struct PageAnswers {
    std::vector<AnswerSection> sections;
    const AnswerSection *section(PageId page) const;
};

// The pages an answers file may name, with their section names, in the order
// the keys are listed.
struct AnswerPage {
    PageId page;
    const char *name;
};
using AnswerPages = std::vector<AnswerPage>;

// The section name of `page` (its number when `pages` lacks it), and the page
// a section name stands for.
QString SectionNameOf(const AnswerPages &pages, PageId page);
std::optional<PageId> PageOfSection(const AnswerPages &pages, const QString &name);

// Reads an answers file. Raises FileError when it is missing or unreadable,
// Error naming the file and line for a line that is neither a section, a
// "Key=Value" line, a comment nor blank, for a section that names none of
// `pages` or comes twice, and for a key before the first section.
PageAnswers ReadAnswersFile(const QString &fileName, const AnswerPages &pages);
PageAnswers ParseAnswersFile(const QString &text, const QString &fileName, const AnswerPages &pages);

// The rules of a page, made for the driver; nullptr when the program has none.
using AnswerRulesMaker = std::function<std::unique_ptr<PageProtocol>(PageId page, PageList &pages)>;

// Walks `sequence` from its first page. Raises Error on the first refusal with
// the page's own message, naming the section and the key ("[Gps]
// FeederLength: ..."); for a page of the sequence that has no rules; for an
// error or plain message box a page showed; and for a section whose page was
// not walked (`whyNotWalked` says why that page was left out). The model is
// then incomplete and must not be saved. Warnings, notes and questions the
// pages show go to the prompt in use.
void RunAnswers(const PageAnswers &answers, PageSequence &sequence, const AnswerPages &pages,
                const AnswerRulesMaker &makeRules, const std::function<QString(PageId)> &whyNotWalked);

// Every page of `pages`: "[Section]" and then each of the page's AnswerKeys()
// on its own line, indented. A page without rules says so.
QString AnswerKeysText(const AnswerPages &pages, PageSequence &sequence, const AnswerRulesMaker &makeRules);

} // namespace vema
