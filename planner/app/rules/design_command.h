#pragma once
// vema-cli's design command: a whole site design made from an answers file
// (planner/wizard/design_answers.h), saved as the wizard saves it.
//
//   vema-cli design ANSWERS.ini OUT.tws [--units feet|metres] [--discount-file FILE.dsc]
//   vema-cli design --keys
//
// The design starts as New starts one (reset from the defaults, the discount
// file attached) in feet unless --units says metres, runs every page of a new
// design with its answers and is written to OUT.tws. On any error nothing is
// written: one line on standard error names the page's section and the key.
// The pages' rules are those registered (RegisterDesignPageRules at start-up).
#include "planner/core/site.h"

#include <QStringList>

class QTextStream;

namespace vema::app {

QString DesignUsage();
int RunDesign(const QStringList &arguments, QTextStream &out, QTextStream &err, const SiteEnvironment &env);

// The design `answersFile` makes, in `units`, with `discountFile` attached.
// Raises vema::Error (the page's message, naming section and key) when a page
// refuses; the design is then not to be saved.
std::unique_ptr<TSite> MakeDesignFromAnswers(const QString &answersFile, Units units,
                                             const QString &discountFile, const SiteEnvironment &env);

} // namespace vema::app
