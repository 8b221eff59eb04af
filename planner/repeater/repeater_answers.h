#pragma once
// Repeater designs as answers files: the repeater designer's pages run without
// windows through the planner's answers-file reader and driver
// (planner/core/answers_file.h), one section per page:
//
//   [Frequency]    site particulars and band            (AmpFreqPage)
//   [Parameters]   units, EIRP, heights, distances, runs  (AmpBasePage)
//   [Antennas]     donor and null antenna               (AmpRepeaterPage)
//   [Repeater]     repeater, accessories, mounting kit  (AmpRepeatAccPage)
//   [Calculation]  (no answers)
//   [System]       downlink and uplink gain             (AmpSystemPage)
//   [Finish]       (no answers)
//
// A saved repeater design is such a file: every choice of the design, so
// that it reopens in the wizard with its choices and vema-cli runs it.
#include "planner/core/answers_file.h"
#include "planner/repeater/repeater_design.h"

namespace vema::repeater {

const AnswerPages &RepeaterAnswerPages();

PageAnswers ReadRepeaterAnswers(const QString &fileName);
PageAnswers ParseRepeaterAnswers(const QString &text, const QString &fileName);

// Walks the seven pages on `design` (a new run) with `answers`. Raises Error
// naming the section and the key on the first refusal; the design is then
// incomplete.
void RunRepeaterAnswers(TRepeaterDesign &design, const PageAnswers &answers);

// Every section and its keys.
QString RepeaterAnswerKeys(TRepeaterDesign &design);

// The answers file of `design` (after its last page): every page's choices.
QString RepeaterAnswersText(const TRepeaterDesign &design);
// Writes RepeaterAnswersText to `fileName`, whole or not at all (FileError).
void SaveRepeaterDesign(const TRepeaterDesign &design, const QString &fileName);
// The design `fileName` makes on `data`: a new run in feet or (`metric`)
// metres, as its [Parameters] Units key may say, walked through every page.
TRepeaterDesign OpenRepeaterDesign(const QString &fileName, std::shared_ptr<const RepeaterData> data,
                                   bool metric);

} // namespace vema::repeater
