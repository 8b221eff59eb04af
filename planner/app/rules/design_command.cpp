/*
 * Implements the command-line design command. RunDesign parses the arguments, chooses the units
 * and the discount file, then calls MakeDesignFromAnswers. That function builds a TSite as New
 * does: reset, units set, discount file attached. It then runs every page's answers and finishes
 * the design. The file is written only after all of this succeeds, so any thrown error leaves no
 * output file.
 */
#include "planner/app/rules/design_command.h"

#include "build_config.h"
#include "common/platform/cli.h"
#include "common/platform/errors.h"
#include "planner/core/design_session.h"
#include "planner/core/site_file.h"
#include "planner/lom/discounts.h"
#include "planner/lom/priced_design.h"
#include "planner/wizard/design_answers.h"

#include <QFileInfo>
#include <QTextStream>

namespace vema::app {

QString DesignUsage() {
    return QStringLiteral(
        "  vema-cli design ANSWERS.ini OUT.tws [--units feet|metres] [--discount-file FILE.dsc]\n"
        "      Makes a site design from the answers a user would give on each page of the wizard\n"
        "      (one [Page] section each, Key=Value lines) and saves it as OUT.tws. Feet unless\n"
        "      --units metres; the program's discount file unless --discount-file.\n"
        "  vema-cli design --keys\n"
        "      Lists every page's section and the keys its answers take.\n");
}

std::unique_ptr<TSite> MakeDesignFromAnswers(const QString &answersFile, Units units,
                                             const QString &discountFile, const SiteEnvironment &env) {
    // The answers are read first: a file that is not one stops before the
    // catalogs are loaded.
    const wizard::DesignAnswers answers = wizard::ReadDesignAnswers(answersFile);
    auto site = std::make_unique<TSite>(nullptr, false, env);
    // The pages price every part from the part catalog.
    RequirePartCatalog(site->LomLines, env.folders);
    // An empty version text falls back to the environment's, and to the build's VEMA_VERSION_TEXT
    // when that is empty too.
    if (site->VersionText.isEmpty())
        site->VersionText = env.versionText.isEmpty() ? QStringLiteral(VEMA_VERSION_TEXT) : env.versionText;
    // The table is local to this function: the site points at it only while AttachNewDesign runs,
    // and the pointer is cleared before the possible throw, so the returned site never refers to
    // it.
    TDiscounts discounts;
    site->Discounts = &discounts;
    ResetNewDesign(*site);
    // Set after ResetNewDesign, so whatever the reset leaves there is overridden by the requested
    // units.
    site->Units = units;
    const bool attached = AttachNewDesign(*site, discountFile);
    // The table lives only for the making; the saved design names its file.
    site->Discounts = nullptr;
    if (!attached)
        throw FileError(
            QStringLiteral("The discount file \"%1\" cannot be used for the design").arg(discountFile));
    wizard::RunDesignAnswers(*site, answers);
    FinishNewDesign(*site);
    return site;
}

int RunDesign(const QStringList &arguments, QTextStream &out, QTextStream &, const SiteEnvironment &env) {
    // Only the exact single argument "--keys" lists the keys; "--keys" together with other
    // arguments goes through the normal parsing below.
    if (arguments == QStringList{QStringLiteral("--keys")}) {
        TSite site(nullptr, false, env);
        out << wizard::DesignAnswerKeys(site);
        return 0;
    }
    const CliArguments a(arguments, QStringLiteral("design"),
                         {QStringLiteral("--units"), QStringLiteral("--discount-file")});
    a.requirePlain(2, QStringLiteral("an answers file and the design file to write"));
    const QStringList files = a.plain();
    const QString unitsText =
        a.has(QStringLiteral("--units")) ? a.value(QStringLiteral("--units")) : QStringLiteral("feet");
    QString discountFile = a.value(QStringLiteral("--discount-file"));
    // Checked while an absent --discount-file is still empty, before the startup discount file is
    // filled in below.
    RefuseOutputOverInputs(files.at(1), {files.at(0), discountFile});
    Units units = Units::Feet;
    // Both spellings "metres" and "meters" select metres; with no --units the text is "feet", and
    // any other value stops with a usage error before any file is read.
    if (unitsText == QLatin1String("metres") || unitsText == QLatin1String("meters"))
        units = Units::Metres;
    else if (unitsText != QLatin1String("feet"))
        throw UsageError(QStringLiteral("--units takes feet or metres, not \"%1\"").arg(unitsText));
    // An explicit discount file is checked now, so a bad one fails before the answers and catalogs
    // are loaded.
    if (discountFile.isEmpty())
        discountFile = StartupDiscountFile();
    else
        RequireDiscountFile(discountFile);

    // Makes the whole design in memory first; a page that refuses throws here, before
    // WriteDesignFile runs.
    const std::unique_ptr<TSite> site = MakeDesignFromAnswers(files.at(0), units, discountFile, env);
    WriteDesignFile(*site, files.at(1));
    return 0;
}

} // namespace vema::app
