#pragma once
// The rules of the leg mounting page, which follows the installation hardware
// page when the vertical run is fixed to a round-leg tower: up to five leg
// sections, each a diameter and a length, size the leg clamp kits.
//
// A section with a diameter of 6 inches or more takes the first round member
// adapter (type 19, ten pieces a unit); a thinner one the leg adapter of its
// diameter (type 20: under 2, 2 to 3, 3 to 4, 4 to 5, 5 to 6 inches), whose
// pieces per unit the catalog gives. The kits are counted from the section's
// length, the standard hanger spacing of the feeder cable and the number of
// runs.
//
// Every typed row is checked and every kit found before anything is written;
// Next then replaces the leg clamp kits of the design. The sections typed
// are kept for the rest of the program's run with the design and shown again
// when the page returns; a design whose sections are not known (one opened
// from a file) shows one section of the vertical length and says that its
// leg kits will be replaced.
#include "planner/wizard/page_rules.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vema::wizard {

// One row of the page: the typed diameter and length.
struct LegSection {
    QString diameter;
    QString length;
    friend bool operator==(const LegSection &, const LegSection &) = default;
};

constexpr int LegSectionCount = 5;

// A leg clamp kit worked out for a row.
struct LegKit {
    QString partNumber;
    int quantity = 0;
};

class LegMountPage : public PageRules {
public:
    LegMountPage(TSite &site, PageList &pages);

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // "Vertical Length: 150 feet".
    QString VerticalLengthText() const;
    // "inches" and "feet", or "centimeters" and "metres" in a metric design.
    QString DiameterUnit() const;
    QString LengthUnit() const;
    // The note shown when the design's sections are not known; empty otherwise.
    QString ReplaceNote() const { return replaceNote_; }

    const std::array<LegSection, LegSectionCount> &rows() const { return rows_; }
    void SetRow(int row, const QString &diameter, const QString &length);

    // The kits Check worked out, in row order.
    const std::vector<LegKit> &kits() const { return kits_; }

    // Leg clamp kits are the hardware parts whose item is a round member or
    // leg adapter (types 19 and 20).
    bool IsLegKit(const QString &partNumber) const;

    // Forgets the sections remembered for every design (a test starts clean).
    static void ForgetSections();

private:
    std::optional<PageMessage> RowKit(int row, LegKit &kit) const;

    std::array<LegSection, LegSectionCount> rows_;
    std::vector<LegKit> kits_;
    QString replaceNote_;
};

} // namespace vema::wizard
