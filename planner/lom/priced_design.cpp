/*
 * Turns command arguments into a ListCommand and opens a saved design for pricing. The part
 * catalog is required, the design file is read, and a discount table is loaded from the file named
 * on the command line or, failing that, from the one the design names. The returned PricedDesign
 * owns both the site and the discount table the site points at.
 */
#include "planner/lom/priced_design.h"

#include "build_config.h"
#include "common/platform/cli.h"
#include "common/platform/errors.h"
#include "planner/core/site_file.h"
#include "planner/lom/discounts.h"

#include <QFileInfo>

namespace vema {

// These are defaulted here, where TDiscounts is a complete type, because the header only declares
// it and unique_ptr needs the full type to destroy it.
PricedDesign::PricedDesign() = default;
PricedDesign::PricedDesign(PricedDesign &&) noexcept = default;
PricedDesign::~PricedDesign() = default;

ListCommand ParseListCommand(const QStringList &args, const QString &command) {
    const CliArguments a(args, command, {QStringLiteral("--discount-file")},
                         {QStringLiteral("--customer-numbers")});
    a.requirePlain(2, QStringLiteral("a design file and an output file"));
    ListCommand c;
    c.design = a.plain().at(0);
    c.output = a.plain().at(1);
    c.discountFile = a.value(QStringLiteral("--discount-file"));
    c.customerNumbers = a.has(QStringLiteral("--customer-numbers"));
    // The discount file may still be empty here, which means the design's own file is used.
    RefuseOutputOverInputs(c.output, {c.design, c.discountFile});
    return c;
}

void RequireDiscountFile(const QString &discountFile) {
    const QFileInfo f(discountFile);
    // A folder is tested first, so it gets its own message rather than the not-a-regular-file one.
    if (f.isDir())
        throw FileError(QStringLiteral("Discount file \"%1\" is a folder, not a file").arg(discountFile));
    if (f.exists() && !f.isFile())
        throw FileError(
            QStringLiteral("Discount file \"%1\" is not a regular file (a pipe, device or socket)")
                .arg(discountFile));
    if (!f.exists())
        throw FileError(QStringLiteral("Discount file \"%1\" not found").arg(discountFile));
}

PricedDesign OpenPricedDesign(const QString &design, QString discountFile, const SiteEnvironment &env) {
    PricedDesign p;
    p.site = std::make_unique<TSite>(nullptr, false, env);
    TSite &site = *p.site;
    // A list priced without the part catalog is a wrong quote.
    RequirePartCatalog(site.LomLines, env.folders);
    // A version text already set on the site is kept; otherwise the environment's, or else the
    // build's, is set before the design is read.
    if (site.VersionText.isEmpty())
        site.VersionText = env.versionText.isEmpty() ? QStringLiteral(VEMA_VERSION_TEXT) : env.versionText;
    ReadDesignFile(site, design);
    if (discountFile.isEmpty()) {
        if (!IsDiscountFile(site.DiscountFile))
            throw FileError(QStringLiteral("The design's discount file \"%1\" is not found; name one with "
                                           "--discount-file")
                                .arg(site.DiscountFile));
        discountFile = site.DiscountFile;
    } else {
        RequireDiscountFile(discountFile);
    }
    p.discounts = std::make_unique<TDiscounts>();
    try {
        // Any load error is raised again as FileError naming the discount file, so the caller sees
        // which file failed.
        p.discounts->LoadFromFile(discountFile);
    } catch (const Error &e) {
        throw FileError(QStringLiteral("Discount file \"%1\": %2").arg(discountFile, e.message()));
    }
    // The site keeps a plain pointer into p.discounts. Moving p out leaves the table where it is,
    // so the pointer stays valid as long as the PricedDesign lives.
    site.Discounts = p.discounts.get();
    return p;
}

} // namespace vema
