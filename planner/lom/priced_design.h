#pragma once
// A saved design read for pricing without windows, and the arguments of the
// commands that write a design's list (export, report).
#include "planner/core/site.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vema {

class TDiscounts;

// A design read from its file for pricing without windows, with its discount
// table: the design's own discount file, or `discountFile` when given. Raises
// vema::Error when the part catalog, the design or the discount file cannot
// be read (nothing is half-read). The catalogs are read once.
struct PricedDesign {
    std::unique_ptr<TSite> site;
    std::unique_ptr<TDiscounts> discounts;
    PricedDesign();
    PricedDesign(PricedDesign &&) noexcept;
    ~PricedDesign();
};
PricedDesign OpenPricedDesign(const QString &design, QString discountFile, const SiteEnvironment &env);

// The arguments of a command that writes a design's list:
// DESIGN OUTPUT [--discount-file FILE.dsc] [--customer-numbers]. A mistake,
// or an output that is one of the inputs, raises UsageError naming `command`.
struct ListCommand {
    QString design, output, discountFile;
    bool customerNumbers = false;
};
ListCommand ParseListCommand(const QStringList &args, const QString &command);

// Raises FileError naming the file when `discountFile` cannot be a discount
// file: missing, a folder, or not a regular file.
void RequireDiscountFile(const QString &discountFile);

} // namespace vema
