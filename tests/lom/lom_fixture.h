/*
 * Gives each list test a design with shipped settings and a two-category discount table (A at 30%,
 * B at 33.333%) that is written to a file and loaded back. Tests then add summary lines by hand
 * with `line` and `add`. The site keeps a raw pointer to the fixture's discounts, so the site must
 * not outlive them.
 */
#pragma once
// A design on empty catalogs with the shipped settings and a discount table,
// whose summary lists the tests fill by hand.
#include "common/platform/formats.h"
#include "planner/core/site.h"
#include "planner/lom/discounts.h"
#include "planner/lom/lom_rows.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QFile>
#include <memory>

namespace vema::test {

class LomTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        site = DesignBuilder().shippedSettings().build();
        DiscountFileData d;
        // Discount classes of the lines are matched against these codes, as in the "a" and "b"
        // lines of the tests; a line whose class is found in neither category, such as "" or
        // "none", gets no discount.
        d.Categories = {{QStringLiteral("A"), QStringLiteral("Antennas"), 30},
                        {QStringLiteral("B"), QStringLiteral("Cable"), 33.333}};
        const QString dsc = tempPath(QStringLiteral("app/VEMA.DSC"));
        QFile f(dsc);
        if (f.open(QIODevice::WriteOnly))
            f.write(SerializeDiscountFile(d));
        f.close();
        // The table is loaded from the written file, so these tests also depend on the discount
        // file round trip.
        discounts.LoadFromFile(dsc);
        site->Discounts = &discounts;
    }
    // `site` is declared before `discounts`, so it would be destroyed after them; resetting it
    // here drops the site while its discount pointer is still valid.
    void TearDown() override {
        site.reset();
        TestEnv::TearDown();
    }

    // A summary line; `list` is the list price as text ("10.15").
    TLOM line(const char *partNumber, const char *description, int quantity, const char *list,
              const char *discountClass = "", int category = 99, const char *customerCode = "x",
              const char *lengthLabel = "") {
        TLOM l;
        l.PartNumber = QString::fromLatin1(partNumber);
        l.Description = QString::fromLatin1(description);
        l.Quantity = quantity;
        // The price is parsed from decimal text into currency, so values such as 45.1275 are not
        // first passed through a binary float.
        l.ListPrice = fmt::toCurrency(QString::fromLatin1(list));
        l.DiscountClass = QString::fromLatin1(discountClass);
        l.Category = category;
        l.CustomerCode = QString::fromLatin1(customerCode);
        l.LengthLabel = QString::fromLatin1(lengthLabel);
        l.Owner = site.get();
        return l;
    }
    // Lines are keyed by part number in the summary list.
    void add(SummaryList &list, TLOM l) { list.append(l.PartNumber, std::move(l)); }

    std::unique_ptr<TSite> site;
    TDiscounts discounts;
};

} // namespace vema::test
