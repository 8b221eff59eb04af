#pragma once
// Designs from an answers file: the pages of a new design run without
// windows, each with the answers a user would give on it.
//
// An answers file is ini-style text: a section per page named after the page
// ("[SiteFrequency]", "[Antenna]", ..., "[Gps]", "[Configuration]",
// "[Congratulations]"), then one "Key=Value" line per choice, the keys each
// page's AnswerKeys() lists. Blank lines and lines that begin with ";" or "#"
// are skipped; keys and values are taken without their surrounding blanks.
//
// The driver walks the pages in the order of a new design (NewDesignPages),
// in a PageSequence that the pages edit as they do in the wizard, so that a
// page one of them inserts is walked too. For each page: Show, Answer for
// each line of its section in file order, Check, Write. A missing answer
// keeps what the page preselects, as a user pressing Next would.
#include "planner/wizard/page_list.h"

#include <QString>
#include <optional>
#include <vector>

namespace vema {
class TSite;
}

namespace vema::wizard {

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

struct DesignAnswers {
    std::vector<AnswerSection> sections;
    const AnswerSection *section(PageId page) const;
};

// The section name of a page ("Gps" for PageId::Gps), and the site design
// page a section name stands for.
QString PageSectionName(PageId page);
std::optional<PageId> PageOfSectionName(const QString &name);

// Reads an answers file. Raises FileError when it is missing or unreadable,
// Error naming the file and line for a line that is neither a section, a
// "Key=Value" line, a comment nor blank, for a section that names no page of
// a site design or comes twice, and for a key before the first section.
DesignAnswers ReadDesignAnswers(const QString &fileName);
DesignAnswers ParseDesignAnswers(const QString &text, const QString &fileName);

// Runs the pages of a new design on `site`, which New has reset and given its
// discount file (ResetNewDesign, AttachNewDesign). Raises Error on the first
// refusal with the page's own message, naming the section and the key ("[Gps]
// FeederLength: ..."); for a page of the sequence that has no rules; for an
// error or plain message box a page showed (a part missing from its catalog);
// and for a section whose page was not walked. The design is then incomplete
// and must not be saved. Warnings, notes and questions the pages show go to
// the prompt in use.
void RunDesignAnswers(TSite &site, const DesignAnswers &answers);

// Every page an answers file can name, in the order of a new design with the
// leg-mount page after the hardware page: "[Section]" and then each of the
// page's AnswerKeys() on its own line, indented. A page without rules says so.
QString DesignAnswerKeys(TSite &site);

} // namespace vema::wizard
