#pragma once
// Designs from an answers file: the pages of a new design run without
// windows, each with the answers a user would give on it, through the
// planner's answers-file reader and driver (planner/core/answers_file.h).
//
// The sections are named after the pages ("[SiteFrequency]", "[Antenna]",
// ..., "[Gps]", "[Configuration]", "[Congratulations]"). The driver walks the
// pages in the order of a new design (NewDesignPages), in a PageSequence that
// the pages edit as they do in the wizard, so that a page one of them inserts
// is walked too.
#include "planner/core/answers_file.h"
#include "planner/wizard/page_list.h"

#include <QString>
#include <optional>
#include <vector>

namespace vema {
class TSite;
}

namespace vema::wizard {

using vema::AnswerLine;
using vema::AnswerSection;
using DesignAnswers = vema::PageAnswers;

// The site design pages and their section names, in the order of a new
// design with the leg-mount page where the hardware page inserts it.
const AnswerPages &SiteDesignPages();

// The section name of a page ("Gps" for PageId::Gps), and the site design
// page a section name stands for.
QString PageSectionName(PageId page);
std::optional<PageId> PageOfSectionName(const QString &name);

// Reads an answers file of a site design (ReadAnswersFile with the site
// design's sections).
DesignAnswers ReadDesignAnswers(const QString &fileName);
DesignAnswers ParseDesignAnswers(const QString &text, const QString &fileName);

// Runs the pages of a new design on `site`, which New has reset and given its
// discount file (ResetNewDesign, AttachNewDesign), with the rules registered
// for each page (MakePageRules). Raises Error as RunAnswers does; the design
// is then incomplete and must not be saved.
void RunDesignAnswers(TSite &site, const DesignAnswers &answers);

// Every page an answers file can name, in the order of a new design with the
// leg-mount page after the hardware page: "[Section]" and then each of the
// page's AnswerKeys() on its own line, indented. A page without rules says so.
QString DesignAnswerKeys(TSite &site);

} // namespace vema::wizard
