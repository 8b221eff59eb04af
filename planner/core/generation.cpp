/*
 * Builds the parts of a design (feeder runs with their connectors, installation hardware,
 * grounding kits and weatherproofing) and the per-category summary lists. Each generator first
 * works out a Plan from the design and its catalogs without changing anything, so catalog errors
 * are thrown before the design is touched. apply then carries the plan out inside a
 * GenerationStep, which saves the site's state when it is built and restores it when destroyed
 * unless committed. Within apply, run lists are replaced first, then whole categories are removed,
 * then the planned parts are added in plan order. BuildSummaryLists separately rebuilds the site's
 * summary lists from its parts, grouping them by part number.
 */
#include "planner/core/generation.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"

#include <optional>
#include <vector>

namespace vema {

namespace {

// The traditional (butyl tape) weatherproofing kit.
const char *const TraditionalKit = "376504";

QString L1(const char *text) {
    return QString::fromLatin1(text);
}

// A HARDWARE.DAT item type as the catalog writes it.
QString typeText(int type) {
    return QString::number(type);
}

// A part a generator will add, with the values it gets after AddPart.
struct NewPart {
    QString partNumber;
    QString description;
    int category = 0;
    int quantity = 0;
    // Each optional value is written onto the new part only when present, so an unset one leaves
    // whatever AddPart gave the part.
    std::optional<double> verticalLength;
    std::optional<double> horizontalLength;
    std::optional<int> factoryAttachment;
    // An empty suffix is treated as unset by addPart.
    QString descriptionSuffix;
    std::optional<double> cableSize;
    bool pricePerMetre = false; // a feeder in a metric design: the price per foot becomes per metre
    bool notInCatalog = false;  // reported and left out when the plan is carried out
};

// What a generator will do to the design: the categories it removes, the
// parts it adds (in order) and, for the feeder runs, the run lists.
struct Plan {
    // These are removed before any part is added, so a category that is removed and planned again
    // ends up holding only the new parts.
    std::vector<int> removeCategories;
    std::vector<NewPart> parts;
    // Each list replaces the site's list of the same name only when set; generators that leave
    // them unset keep the site's run lists.
    std::optional<QStringList> runs, topConnectorRuns, bottomConnectorRuns;
};

bool isNoTopJumper(const TSite &site) {
    return !HasTopJumper(site.JumperUsed);
}

// A part of the plan. A part number the catalog of its category lacks is
// found here, before the design changes, and left out of the step. Its
// quantity is worked out in 64 bits by the callers and checked here (0 to
// MaxQuantity).
NewPart catalogPart(const TSite &site, const QString &partNumber, const QString &description, int category,
                    std::int64_t quantity) {
    NewPart p;
    // The lookup uses the catalog of the part's own category, so the same number can be found for
    // one category and missing for another.
    p.notInCatalog = !FindPartLine(site.CatalogForCategory(category), partNumber).has_value();
    p.partNumber = partNumber;
    p.description = description;
    p.category = category;
    p.quantity = CheckedQuantity(quantity, partNumber);
    return p;
}

// A column of a catalog line that must be a number.
double catalogNumber(const CatalogLine &line, int column, const QString &catalog, const QString &what) {
    double v = 0;
    // A field that does not parse throws; the message quotes at most the first 80 characters of
    // the catalog line.
    if (!fmt::tryToFloat(line.fieldString(column), v))
        throw CatalogError(QStringLiteral("%1: the %2 (column %3) of \"%4\" is not a number.")
                               .arg(catalog, what)
                               .arg(column)
                               .arg(line.text().left(80)));
    return v;
}

// A length of a run line: a whole number in the design's unit.
int runLength(const QStringList &fields, int column) {
    // A column past the end of the line is given to fmt::toInt as an empty string.
    return fmt::toInt(column < fields.size() ? fields.at(column) : QString());
}

QString field(const QStringList &fields, int column) {
    return column < fields.size() ? fields.at(column) : QString();
}

// The feeder part of run `run` (the run's place among the feeder parts,
// else the first feeder part with its part number).
const TPart &runFeeder(const TSite &site, int run, const QString &partNumber) {
    // `seen` counts every feeder part in design order, whatever its part number, so a run's place
    // is its place among all feeder parts. For example, with feeders A, B, A, run 2 with number A
    // returns the third part, while run 1 with number A finds B at place 1, does not match, and
    // falls back to the first A.
    int seen = 0;
    const TPart *byNumber = nullptr;
    for (const auto &p : site.Parts) {
        if (p->Category != Cat::Feeder)
            continue;
        if (p->PartNumber == partNumber) {
            if (seen == run)
                return *p;
            if (!byNumber)
                byNumber = p.get();
        }
        ++seen;
    }
    if (byNumber)
        return *byNumber;
    // The run is shown one-based in the message.
    throw CatalogError(QStringLiteral("The main feeder cable %1 of run %2 is not in the design. "
                                      "Please choose the main feeder first.")
                           .arg(partNumber)
                           .arg(run + 1));
}

// The size of a cable as the catalogs write it ("0.5", "0.875").
QString sizeText(double size) {
    return fmt::general(size);
}

// The ANTENNA.DAT line of the design's antenna (the first antenna part).
CatalogLine designAntennaLine(const TSite &site) {
    // Only the first antenna part is used, however many antennas the design has.
    const TPart *antenna = site.FirstPart(Cat::Antenna);
    if (!antenna)
        throw CatalogError(QStringLiteral("The design has no antenna. Please choose the antenna first."));
    auto line = FindCatalogLine(antenna->PartNumber, site.AntennaLines);
    if (!line)
        throw CatalogError(QStringLiteral("The antenna %1 is not in %2.")
                               .arg(antenna->PartNumber, site.AntennaLines.name()));
    return *line;
}

// AddAntennaEntryItem without touching the design.
std::optional<NewPart> planAntennaEntryItem(const TSite &site, int category, double cableSize,
                                            int quantity = 1) {
    // Antennas of another maker get no kit; the caller then plans nothing.
    if (site.OtherMakerAntenna)
        return std::nullopt;
    int column;
    // The sizes are compared exactly: 0.375 and 0.5 share the 500 kit column, and any other size
    // plans nothing rather than throwing.
    if (cableSize == 0.375 || cableSize == 0.5)
        column = AntennaCol::ColdShrinkKit500;
    else if (cableSize == 0.625)
        column = AntennaCol::ColdShrinkKit625;
    else if (cableSize == 0.875)
        column = AntennaCol::ColdShrinkKit875;
    else
        return std::nullopt;
    const CatalogLine antenna = designAntennaLine(site);
    const QString kit = antenna.fieldString(column);
    // A listed size whose kit column is empty for this antenna is a catalog error, unlike an
    // unlisted size.
    if (kit.isEmpty())
        throw CatalogError(
            QStringLiteral("%1 has no cold shrink kit for the antenna %2 with a %3 inch cable.")
                .arg(site.AntennaLines.name(), antenna.fieldString(AntennaCol::PartNumber),
                     sizeText(cableSize)));
    return catalogPart(site, kit, {}, category, quantity);
}

NewPart planRunConnectorItem(const TSite &site, const QString &partNumber, int attachment) {
    // The quantity is the connectors per run times the dual factor; for example BothOff (2) with a
    // dual factor of 2 gives 4, and NeitherOff gives 0.
    NewPart p = catalogPart(site, partNumber, {}, Cat::FactoryConnector,
                            FactoryAttachmentCount(attachment) * site.DualFactor());
    p.descriptionSuffix = FactoryAttachmentSuffix(attachment);
    return p;
}

// Adds one planned part to the design.
void addPart(TSite &site, const NewPart &n) {
    // AddPart returns the index that site.Part resolves to the new part; the values below are set
    // on that part.
    TPart &p = site.Part(site.AddPart(n.partNumber, n.description, n.category));
    if (n.verticalLength)
        p.VerticalLength = *n.verticalLength;
    if (n.horizontalLength)
        p.HorizontalLength = *n.horizontalLength;
    if (n.factoryAttachment)
        p.FactoryAttachment = *n.factoryAttachment;
    if (!n.descriptionSuffix.isEmpty())
        p.DescriptionSuffix = n.descriptionSuffix;
    if (n.cableSize)
        p.CableSize = *n.cableSize;
    // The part number and quantity are written after AddPart, whatever values it gave them.
    p.PartNumber = n.partNumber;
    p.Quantity = n.quantity;
    // The per-metre price is worked out from the part's unit price only after the other fields are
    // set.
    if (n.pricePerMetre)
        p.ListPrice = PerMetrePrice(p.UnitPrice());
}

// Carries out a plan; the design is put back as it was when anything fails.
// A part the catalog lacks is reported in its turn and left out.
void apply(TSite &site, const Plan &plan) {
    // Built first so the state saved is from before any change; a throw from any step below skips
    // Commit, and the destructor then puts the design back.
    GenerationStep step(site);
    if (plan.runs)
        site.Runs = *plan.runs;
    if (plan.topConnectorRuns)
        site.TopConnectorRuns = *plan.topConnectorRuns;
    if (plan.bottomConnectorRuns)
        site.BottomConnectorRuns = *plan.bottomConnectorRuns;
    for (int category : plan.removeCategories)
        site.RemoveParts(category);
    for (const NewPart &p : plan.parts) {
        // A part not found is only reported, in its place in the plan order, and does not stop the
        // parts after it.
        if (p.notInCatalog)
            ReportPartNotFound(p.partNumber, p.description);
        else
            addPart(site, p);
    }
    step.Commit();
}

// Brings a run list to `count` lines the way the feeder rules do.
void fitRunLists(QStringList &runs, QStringList &top, QStringList &bottom, int count) {
    // Only the size of `runs` chooses the branch: when it already has `count` lines, `top` and
    // `bottom` keep their own lengths. For example, runs of 2 lines with a count of 4 get their
    // first line appended twice.
    if (runs.size() > count) {
        for (QStringList *list : {&runs, &top, &bottom})
            while (list->size() > count)
                list->removeLast();
    } else if (runs.size() < count) {
        for (QStringList *list : {&runs, &top, &bottom}) {
            // A list without a first line has nothing to copy and stays short.
            if (list->isEmpty())
                continue;
            const QString first = list->first();
            while (list->size() < count)
                list->append(first);
        }
    }
}

// The first HARDWARE.DAT item of a type (and size) as the design lists it.
QString firstHardwareItem(const TSite &site, const QString &type, const QString &size) {
    OptionList items;
    // Only the first listed item is looked at: a part number there is returned, an empty one ends
    // the search, and either an empty list or an empty part number falls through to the error.
    site.ListHardware(items, type, size);
    for (const OptionItem &item : items) {
        // The first item is the one taken; one without a part number cannot be ordered.
        if (item.partNumber().isEmpty())
            break;
        return item.partNumber();
    }
    if (size.isEmpty())
        throw CatalogError(QStringLiteral("%1 has no item of type %2.").arg(site.HardwareLines.name(), type));
    throw CatalogError(QStringLiteral("%1 has no item of type %2 for a %3 inch cable.")
                           .arg(site.HardwareLines.name(), type, size));
}

// Pieces per ordering unit of a hardware item.
int piecesPerUnit(const TSite &site, const QString &partNumber) {
    // A metric design finds the item by its metres part number, a feet design by its feet part
    // number.
    const int column =
        site.Units == Units::Metres ? HardwareCol::PartNumberMetres : HardwareCol::PartNumberFeet;
    auto line = FindCatalogLineBy(partNumber, column, site.HardwareLines);
    if (!line)
        throw CatalogError(
            QStringLiteral("%1 has no line for the part %2.").arg(site.HardwareLines.name(), partNumber));
    int pieces = 0;
    // A missing or non-integer field throws instead of giving 0 pieces.
    if (!fmt::tryToInt(line->fieldString(HardwareCol::PiecesPerUnit), pieces))
        throw CatalogError(
            QStringLiteral("%1: the pieces per unit (column %2) of the part %3 is not a whole number: '%4'.")
                .arg(site.HardwareLines.name())
                .arg(HardwareCol::PiecesPerUnit)
                .arg(partNumber, line->fieldString(HardwareCol::PiecesPerUnit)));
    return pieces;
}

// Two-, four- and six-run click-on adapters: the adapters per hanger, and an
// item for the runs left over.
int clickOnAdapters(const TSite &site, Plan &plan, int code, const QString &size, int n) {
    // The run count comes from RunCount, while the choice between two- and four-run adapters also
    // looks at the number of run lines.
    const int r = site.RunCount();
    // A click-on hanger takes the adapter for its run count.
    const bool clickOnGiven = code == HardwareType::ClickOnHanger;
    // A click-on hanger picks its adapter by run count: under 5 runs, two-run when there are fewer
    // than 3 run lines, else four-run; 5 or more, six-run.
    if (clickOnGiven)
        code = r < 5 ? (site.Runs.size() < 3 ? HardwareType::TwoRunAdapter : HardwareType::FourRunAdapter)
                     : HardwareType::SixRunAdapter;
    int count = 0, rest = 0;
    // With at least `group` runs, the adapters are whole groups plus a remainder; with fewer runs,
    // `fewer` adapters and no remainder. For example, 5 runs with four-run adapters give count 1
    // and rest 1.
    auto by = [&](int group, int fewer) {
        if (r / static_cast<double>(group) >= 1) {
            count = r / group;
            rest = r % group;
        } else {
            count = fewer;
            rest = 0;
        }
    };
    if (code == HardwareType::TwoRunAdapter)
        by(2, 1);
    else if (code == HardwareType::FourRunAdapter)
        by(4, 2);
    else if (code == HardwareType::SixRunAdapter)
        by(6, 3);
    // When the adapter type was given, the leftover runs get one extra adapter item sized to the
    // remainder, with the same quantity `n` as the hangers. In the example above, one two-run
    // adapter item of quantity `n` is planned.
    if (rest > 0 && !clickOnGiven) {
        const int type = rest <= 2   ? HardwareType::TwoRunAdapter
                         : rest <= 4 ? HardwareType::FourRunAdapter
                                     : HardwareType::SixRunAdapter;
        plan.parts.push_back(
            catalogPart(site, firstHardwareItem(site, typeText(type), size), {}, Cat::Hardware, n));
    }
    // For a click-on hanger the leftover runs are counted into the returned multiplier instead.
    // For example, 7 runs give six-run adapters, count 1 and rest 1, so 2 is returned; 5 runs give
    // the fallback 3.
    return clickOnGiven ? count + rest : count;
}

// Clamp adapters for several runs.
int clampAdapters(const TSite &site, Plan &plan, int code, const QString &size, int n) {
    // Works like clickOnAdapters, but with fewer runs than a group it falls back to a single
    // clamp.
    const int r = site.RunCount();
    int count = 0, rest = 0;
    auto by = [&](int group) {
        if (r / static_cast<double>(group) >= 1) {
            count = r / group;
            rest = r % group;
        } else {
            count = 1;
            rest = 0;
        }
    };
    if (code == HardwareType::ClampA2 || code == HardwareType::ClampB2)
        by(2);
    else if (code == HardwareType::ClampA3 || code == HardwareType::ClampB3)
        by(3);
    // A remainder of one run gets a one-run clamp of the same family (A or B). A remainder of two,
    // which only happens with three-run clamps, gets the two-run clamp of that family. For
    // example, 5 runs with ClampA3 give count 1 plus one ClampA2 item of quantity `n`.
    if (rest > 0) {
        int type;
        if (rest == 1)
            type = (code == HardwareType::ClampA2 || code == HardwareType::ClampA3) ? HardwareType::ClampA1
                                                                                    : HardwareType::ClampB1;
        else
            type = code == HardwareType::ClampA3 ? HardwareType::ClampA2 : HardwareType::ClampB2;
        plan.parts.push_back(
            catalogPart(site, firstHardwareItem(site, typeText(type), size), {}, Cat::Hardware, n));
    }
    return count;
}

} // namespace

// --- Feeder runs -----------------------------------------------------------------

QString FactoryAttachmentSuffix(int attachment) {
    switch (attachment) {
    case FirstOff:
        return QStringLiteral("- First Off");
    case LastOff:
        return QStringLiteral("- Last Off");
    case BothOff:
        return QStringLiteral("- Both");
    // NeitherOff and any other value get no suffix.
    default:
        return {};
    }
}

int FactoryAttachmentCount(int attachment) {
    switch (attachment) {
    case FirstOff:
    case LastOff:
        return 1;
    case BothOff:
        return 2;
    // NeitherOff and any other value count no connectors, which plans a quantity of 0.
    default:
        return 0;
    }
}

void GenerateFeederParts(TSite &site, int attachment) {
    const int count = site.AntennaCount;
    // The check is on AntennaCount, because the run lists are fitted to one line per antenna
    // below.
    if (count < 1)
        throw Error(QStringLiteral("The design has no antenna. Please choose the antennas first."));
    Plan plan;
    QStringList runs = site.Runs, top = site.TopConnectorRuns, bottom = site.BottomConnectorRuns;
    if (runs.isEmpty())
        throw Error(
            QStringLiteral("No main feeder run has been entered. Please choose the main feeder first."));
    // Works on copies; the site's lists are replaced only when apply runs.
    fitRunLists(runs, top, bottom, count);

    // -1 takes the attachment of the first feeder part already in the design, or 0 when there is
    // none.
    if (attachment == -1) {
        const TPart *firstRun = site.FirstPart(Cat::Feeder);
        attachment = firstRun ? firstRun->FactoryAttachment : 0;
    }
    const int dual = site.DualFactor();
    const bool noTopJumper = isNoTopJumper(site);
    const bool metric = site.Units == Units::Metres;

    // The run categories are always rebuilt. Without a top jumper the feeder meets the antenna
    // directly, so the antenna-end weatherproofing is also removed and planned again here from the
    // current setting.
    plan.removeCategories = {Cat::Feeder, Cat::TopConnector, Cat::BottomConnector, Cat::FactoryConnector};
    if (noTopJumper) {
        plan.removeCategories.insert(
            plan.removeCategories.end(),
            {Cat::ConnectorWeatherproofing, Cat::AntennaEntryKit, Cat::EntryWeatherproofing});
        // Traditional weatherproofing adds a single connector weatherproofing item of quantity 1
        // for the whole design, ahead of the run parts.
        if (!site.OtherMakerAntenna && site.AntennaWeatherproofing == QLatin1String("Traditional")) {
            const CatalogLine antenna = designAntennaLine(site);
            const QString item = antenna.fieldString(AntennaCol::TraditionalWeatherproofing);
            if (item.isEmpty())
                throw CatalogError(
                    QStringLiteral("%1 has no connector weatherproofing item for the antenna %2.")
                        .arg(site.AntennaLines.name(), antenna.fieldString(AntennaCol::PartNumber)));
            plan.parts.push_back(catalogPart(site, item, {}, Cat::ConnectorWeatherproofing, 1));
        }
    }

    for (const QString &line : runs) {
        // A run line holds the part number, the vertical length, the horizontal length and the
        // description, in that order.
        const QStringList f = SplitFields(line, QStringLiteral("|"));
        const QString partNumber = field(f, 0);
        const int vertical = runLength(f, 1);
        const int horizontal = runLength(f, 2);
        auto cable = FindCatalogLine(partNumber, site.FeederLines);
        if (!cable)
            throw CatalogError(QStringLiteral("The main feeder cable %1 is not in %2.")
                                   .arg(partNumber, site.FeederLines.name()));
        const double size = catalogNumber(*cable, FeederCol::CableSize, site.FeederLines.name(),
                                          QStringLiteral("cable size"));

        // Whole lengths: their sum needs no rounding up.
        NewPart run = catalogPart(site, partNumber, field(f, 3), Cat::Feeder,
                                  (std::int64_t{horizontal} + vertical) * dual);
        run.verticalLength = vertical;
        run.horizontalLength = horizontal;
        run.factoryAttachment = attachment;
        run.cableSize = size;
        run.pricePerMetre = metric;
        plan.parts.push_back(run);

        // Each run whose attachment is anything but NeitherOff needs the cable's factory connector
        // item, and an empty catalog field throws.
        if (attachment != NeitherOff) {
            const QString item = cable->fieldString(FeederCol::FactoryConnector);
            if (item.isEmpty())
                throw CatalogError(QStringLiteral("%1 has no factory connector item for the cable %2.")
                                       .arg(site.FeederLines.name(), partNumber));
            plan.parts.push_back(planRunConnectorItem(site, item, attachment));
        }
        // One kit per antenna connector the run meets: two on a dual-polarized
        // antenna, as with a top jumper.
        if (noTopJumper && site.AntennaWeatherproofing == QLatin1String("Cold Shrink")) {
            // No kit is planned for another maker's antenna or for a cable size without a kit
            // column.
            if (auto kit = planAntennaEntryItem(site, Cat::AntennaEntryKit, size, dual))
                plan.parts.push_back(*kit);
        }
    }

    auto connectors = [&](const QStringList &lines, int category, const QString &end) {
        // Any run without a connector stops the whole generation before the design changes; i + 1
        // gives the run number one-based.
        for (int i = 0; i < lines.size(); ++i) {
            const QString partNumber = NthField(lines.at(i) + QLatin1Char('|'), 2);
            if (partNumber.isEmpty())
                throw CatalogError(QStringLiteral("No %1 connector has been chosen for run %2. "
                                                  "Please choose the connectors of the main feeder.")
                                       .arg(end)
                                       .arg(i + 1));
            // One connector per run end, times the dual factor.
            plan.parts.push_back(catalogPart(site, partNumber, {}, category, dual));
        }
    };
    connectors(top, Cat::TopConnector, QStringLiteral("top"));
    connectors(bottom, Cat::BottomConnector, QStringLiteral("bottom"));

    // The fitted lists are stored, so the design keeps one run line per antenna.
    plan.runs = runs;
    plan.topConnectorRuns = top;
    plan.bottomConnectorRuns = bottom;
    apply(site, plan);
}

void AddRunConnectorItem(TSite &site, const QString &partNumber, int attachment) {
    Plan plan;
    plan.parts.push_back(planRunConnectorItem(site, partNumber, attachment));
    apply(site, plan);
}

void AddAntennaEntryItem(TSite &site, int category, double cableSize) {
    Plan plan;
    // A call that plans nothing still goes through apply, which then changes nothing.
    if (auto kit = planAntennaEntryItem(site, category, cableSize))
        plan.parts.push_back(*kit);
    apply(site, plan);
}

void AddTopJumperWeatherproofing(TSite &site, double cableSize) {
    if (site.OtherMakerAntenna)
        return;
    // Any setting other than "Traditional" takes the cold shrink path, and its kit goes into the
    // entry weatherproofing category.
    if (site.AntennaWeatherproofing != QLatin1String("Traditional")) {
        AddAntennaEntryItem(site, Cat::EntryWeatherproofing, cableSize);
        return;
    }
    const CatalogLine antenna = designAntennaLine(site);
    const QString item = antenna.fieldString(AntennaCol::TraditionalWeatherproofing);
    if (item.isEmpty())
        throw CatalogError(QStringLiteral("%1 has no connector weatherproofing item for the antenna %2.")
                               .arg(site.AntennaLines.name(), antenna.fieldString(AntennaCol::PartNumber)));
    Plan plan;
    // The plan removes nothing, so each call adds another item of quantity 1.
    plan.parts.push_back(catalogPart(site, item, {}, Cat::ConnectorWeatherproofing, 1));
    apply(site, plan);
}

// --- Installation hardware -------------------------------------------------------

void GenerateHardwareParts(TSite &site, const QString &typeCode, int kind, int horizontal) {
    // The loop below walks the site's own run lists, not lists fitted to the antenna count.
    const int code = fmt::toInt(typeCode);
    const int dual = site.DualFactor();
    Plan plan;
    std::optional<int> hoistingSpacing;

    for (int i = 0; i < site.Runs.size(); ++i) {
        const QStringList f = SplitFields(site.Runs.at(i), QStringLiteral("|"));
        const TPart &feeder = runFeeder(site, i, field(f, 0));

        QString type = typeCode, size;
        // Maps the type code to the catalog type and size that are looked up. The kit types need
        // no size. The adapter kit codes fix size 0 or 1. The leg adapter codes map to size 1 to
        // 5, so FirstLegAdapter + 2 looks up a leg adapter of size 3. Any other code uses the
        // run's cable size.
        switch (code) {
        case HardwareType::AdapterKit:
        case HardwareType::PrePunchedKitA:
        case HardwareType::PrePunchedKitB:
        case HardwareType::RoundMemberAdapter:
        case HardwareType::LegAdapter:
            break;
        case HardwareType::AdapterKitSize0:
            type = typeText(HardwareType::AdapterKit);
            size = L1("0");
            break;
        case HardwareType::AdapterKitSize1:
        case HardwareType::AdapterKitUncounted:
            type = typeText(HardwareType::AdapterKit);
            size = L1("1");
            break;
        case HardwareType::FirstLegAdapter:
        case HardwareType::FirstLegAdapter + 1:
        case HardwareType::FirstLegAdapter + 2:
        case HardwareType::FirstLegAdapter + 3:
        case HardwareType::LastLegAdapter:
            static_assert(HardwareType::LastLegAdapter == HardwareType::FirstLegAdapter + 4);
            type = typeText(HardwareType::LegAdapter);
            size = QString::number(code - HardwareType::FirstLegAdapter + 1);
            break;
        default:
            size = sizeText(feeder.CableSize);
            break;
        }

        // A `horizontal` of 1 measures the run's horizontal length, and any other value its
        // vertical length; both are converted to feet.
        const double length = site.ToFeet(horizontal == 1 ? runLength(f, 2) : runLength(f, 1));
        const QString item = firstHardwareItem(site, type, size);
        const int perUnit = piecesPerUnit(site, item);
        // The main item is planned with quantity 0 and set below. It is kept by index because
        // later push_back calls may move the vector's elements, so a reference would not stay
        // valid.
        plan.parts.push_back(catalogPart(site, item, {}, Cat::Hardware, 0));
        const size_t main = plan.parts.size() - 1;
        auto setQuantity = [&](std::int64_t quantity) {
            plan.parts[main].quantity = CheckedQuantity(quantity, plan.parts[main].partNumber);
        };
        // Set by the cases whose quantity already covers every run; the loop then ends after the
        // first run, so those codes plan a single main item.
        bool stop = false;

        switch (code) {
        case HardwareType::HoistingGrip:
        case HardwareType::HoistingGripKit: {
            // Hoisting grips every "cboHoisting" feet; without a usable
            // spacing, one grip per run.
            const std::optional<double> spacing = site.Defaults().HoistingInterval();
            // A missing spacing, or one of zero or less, is not usable and is recorded as 0. For
            // example, 250 ft at a 100 ft spacing gives 3 grips, while without a spacing a run of
            // any length above zero gets 1 grip.
            const bool usable = spacing && *spacing > 0;
            hoistingSpacing = usable ? static_cast<int>(*spacing) : 0;
            const int grips = usable ? fmt::RoundUp(length / *spacing) : (length > 0 ? 1 : 0);
            if (code == HardwareType::HoistingGrip) {
                setQuantity(std::int64_t{grips} * dual);
            } else {
                // A hoisting kit counts as one grip per run end, so grips beyond the first are
                // planned as separate hoisting grip items, for example 2 times the dual factor for
                // 3 grips.
                setQuantity(dual);
                if (grips >= 2)
                    plan.parts.push_back(
                        catalogPart(site, firstHardwareItem(site, typeText(HardwareType::HoistingGrip), size),
                                    {}, Cat::Hardware, std::int64_t{grips - 1} * dual));
            }
            break;
        }
        case HardwareType::ClickOnHanger:
        case HardwareType::TwoRunAdapter:
        case HardwareType::FourRunAdapter:
        case HardwareType::SixRunAdapter: {
            const int n = feeder.HangerCount(ClickOnHanger, horizontal, length, perUnit);
            const int v = clickOnAdapters(site, plan, code, size, n);
            // The hangers of the first run are multiplied by the adapter count, which already
            // accounts for all runs.
            setQuantity(std::int64_t{n} * v);
            stop = true;
            break;
        }
        case HardwareType::Clamp:
        case HardwareType::ClampA1:
        case HardwareType::ClampB1: {
            const int n = feeder.HangerCount(ClampHanger, horizontal, length, perUnit);
            // One clamp per hanger per run line.
            setQuantity(std::int64_t{n} * site.Runs.size());
            stop = true;
            break;
        }
        case HardwareType::ClampA2:
        case HardwareType::ClampA3:
        case HardwareType::ClampB2:
        case HardwareType::ClampB3: {
            const int n = feeder.HangerCount(ClampHanger, horizontal, length, perUnit);
            const int v = clampAdapters(site, plan, code, size, n);
            setQuantity(std::int64_t{n} * v);
            stop = true;
            break;
        }
        case HardwareType::RoundMemberAdapter: {
            const int n = feeder.HangerCount(kind, horizontal, length, 10);
            // A worked case: 20 hangers over 3 runs give 20 × 3 × 78.5 / 1200 / 100 = 0.039, which
            // rounds up to 1.
            setQuantity(fmt::RoundUp(static_cast<double>(n) * site.RunCount() * (10 * 7.85) / 1200 / 100));
            stop = true;
            break;
        }
        case HardwareType::AdapterKitUncounted:
            // The item keeps the quantity 0 it was planned with, and only the first run is looked
            // at.
            stop = true;
            break;
        default:
            // Every other code plans one item per run, with that run's hangers times the dual
            // factor.
            setQuantity(std::int64_t{feeder.HangerCount(kind, horizontal, length, perUnit)} * dual);
            break;
        }
        if (stop)
            break;
    }

    apply(site, plan);
    // The spacing is stored only for hoisting codes, and only after apply succeeds, because a
    // throw from apply skips this line.
    if (hoistingSpacing)
        site.HoistingSpacing = *hoistingSpacing;
}

// --- Grounding and weatherproofing -----------------------------------------------

void GenerateGroundingParts(TSite &site, const QString &kitType, const QString &wireLength, int lugIndex) {
    Plan plan;
    // The plan removes no category, so grounding parts already in the design stay and each run
    // adds one kit entry.
    for (int i = 0; i < site.Runs.size(); ++i) {
        const QString partNumber = NthField(site.Runs.at(i) + QLatin1Char('|'), 1);
        const TPart &feeder = runFeeder(site, i, partNumber);
        const QString size = sizeText(feeder.CableSize);
        OptionList items;
        site.ListGroundingKits(items, size, wireLength, kitType);
        // A run with no kit, or whose first kit has an empty part number, stops the whole
        // generation before anything changes.
        if (items.empty() || items.front().partNumber().isEmpty())
            throw CatalogError(
                QStringLiteral("%1 has no grounding kit of type %2 with a %3 wire for a %4 inch cable.")
                    .arg(site.GroundLines.name(), kitType, wireLength, size));
        // The lug of the chosen kind from its own column; the first lug offered
        // when the kit has none of that kind.
        QString lug = site.GroundingLug(size, wireLength, kitType, lugIndex);
        if (lug.isEmpty())
            lug = items.front().partNumber();
        // The quantity comes from the feeder's own ground kit count, and the wire length is kept
        // on the part as a whole number.
        NewPart kit = catalogPart(site, lug, {}, Cat::GroundingKit, feeder.GroundKitCount());
        kit.verticalLength = fmt::toInt(wireLength);
        plan.parts.push_back(kit);
    }
    apply(site, plan);
}

void GenerateWeatherproofingParts(TSite &site, bool coldShrink) {
    const TPart *topJumper = site.FirstPart(Cat::TopJumper);
    const TPart *arrestor = site.FirstPart(Cat::SurgeArrestor);
    // The arrestor kind is read from the upper-cased full description of the first surge arrestor
    // part; with no arrestor both flags are false.
    const QString arrestorText = arrestor ? arrestor->FullDescription().toUpper() : QString();
    const bool bulkhead = arrestorText.contains(QLatin1String("BULKHEAD"));
    const bool integrated = arrestorText.contains(QLatin1String("INTEGRATED"));
    const bool topEnd = !site.TopJumperConnector.isEmpty();
    // A bottom end needs both a surge arrestor part and a bottom jumper connector.
    const bool bottomEnd = arrestor && !site.BottomJumperConnector.isEmpty();
    const int kitQuantity = site.DualFactor();
    // Counts the run ends that need the traditional kit; each run adds at most one.
    int counter = 0;
    Plan plan;

    for (int i = 0; i < site.Runs.size(); ++i) {
        bool marked = false;
        // Without cold shrink, every run with a top end counts once. A run without one counts only
        // when it has a bottom end at a bulkhead or integrated arrestor.
        if (!coldShrink) {
            if (topEnd) {
                ++counter;
                marked = true;
            }
            if (bottomEnd && (bulkhead || integrated) && !marked)
                ++counter;
            continue;
        }
        const QString partNumber = NthField(site.Runs.at(i) + QLatin1Char('|'), 1);
        const TPart &feeder = runFeeder(site, i, partNumber);
        const QString size = sizeText(feeder.CableSize);
        const int column = WeatherKitColumn(partNumber);
        // A top kit is sought only when the design has a top jumper part, keyed on the first
        // character of the top jumper connector; when none is found the run is counted as
        // traditional instead.
        if (topJumper && topEnd) {
            const QString kit = site.FindWeatherKit(size, site.TopJumperConnector.left(1), false, column);
            if (!kit.isEmpty()) {
                plan.parts.push_back(catalogPart(site, kit, {}, Cat::WeatherproofingKit, kitQuantity));
            } else {
                ++counter;
                marked = true;
            }
        }
        if (bottomEnd) {
            // An integrated arrestor looks up an "I" kit for the bottom end. When none is found,
            // or when the arrestor is not integrated, the run is counted only if it was not
            // already counted and the arrestor is a bulkhead.
            if (integrated) {
                const QString kit = site.FindWeatherKit(size, QStringLiteral("I"), true, column);
                if (!kit.isEmpty())
                    plan.parts.push_back(catalogPart(site, kit, {}, Cat::WeatherproofingKit, kitQuantity));
                else if (!marked && bulkhead)
                    ++counter;
            } else if (!marked && bulkhead) {
                ++counter;
            }
        }
    }
    if (counter > 0) {
        // Dual polarization takes one traditional kit per counted run, and any other polarization
        // one per two, rounded up; for example, 3 counted runs give 2 kits.
        const int quantity = site.Polarization.toUpper().contains(QLatin1String("DUAL"))
                                 ? counter
                                 : fmt::RoundUp(counter / 2.0);
        plan.parts.push_back(catalogPart(site, L1(TraditionalKit), {}, Cat::WeatherproofingKit, quantity));
    }
    apply(site, plan);
}

// --- Summary lists ---------------------------------------------------------------

SummaryPlace SummaryPlaceOf(TSite &site, int category) {
    // Gives the summary list a category belongs to and the multiplier its quantities are scaled
    // by; a category not listed gets an empty place, which BuildSummaryLists skips.
    switch (category) {
    case Cat::Antenna:
        return {&site.SumAntennas, 1};
    case Cat::AntennaMount:
        return {&site.SumAntennaMounts, 1};
    case Cat::Feeder:
        return {&site.SumFeeder, 1};
    case Cat::TopConnector:
    case Cat::BottomConnector:
        return {&site.SumRunConnectors, 1};
    case Cat::TopJumper:
        return {&site.SumTopJumpers, site.AntennaFactor()};
    case Cat::BottomJumper:
        return {&site.SumBottomJumpers, site.AntennaFactor()};
    case Cat::GroundingKit:
        return {&site.SumGrounding, site.DualFactor()};
    case Cat::Hardware:
        return {&site.SumHardware, 1};
    case Cat::SurgeArrestor:
        return {&site.SumSurge, site.AntennaFactor()};
    case Cat::EntryWeatherproofing:
        return {&site.SumWeatherproofing, site.AntennaFactor()};
    case Cat::ConnectorWeatherproofing:
        // Half the antenna factor, rounded up; for example, a factor of 3 gives 2.
        return {&site.SumWeatherproofing, fmt::RoundUp(site.AntennaFactor() / 2.0)};
    case Cat::WeatherproofingKit:
    case Cat::AntennaEntryKit:
        return {&site.SumWeatherproofing, 1};
    case Cat::GpsCable:
    case Cat::GpsConnector:
    case Cat::GpsKit:
    case Cat::GpsJumper:
        return {&site.SumGps, 1};
    case Cat::Tools:
        return {&site.SumTools, 1};
    case Cat::ByHand:
    case Cat::FactoryConnector:
    case Cat::AntennaExtra:
    case Cat::HardwareExtra:
        return {&site.SumAccessories, 1};
    default:
        return {};
    }
}

void AddSummaryLine(SummaryList &list, const QString &key, const TPart &part, int multiplier) {
    // Lines are keyed by part number, so parts with the same number that map to the same list,
    // such as a top and a bottom connector, merge into one line.
    const int index = list.indexOf(key);
    if (index >= 0)
        AddQuantity(list[index], part, multiplier);
    else
        list.append(key, TLOM::CreateScaled(part, multiplier));
}

void BuildSummaryLists(TSite &site) {
    auto clearAll = [&site] {
        for (SummaryList *list :
             {&site.SumAntennas, &site.SumFeeder, &site.SumRunConnectors, &site.SumAntennaMounts,
              &site.SumTools, &site.SumAccessories, &site.SumWeatherproofing, &site.SumSurge,
              &site.SumHardware, &site.SumGrounding, &site.SumTopJumpers, &site.SumBottomJumpers,
              &site.SumGps})
            list->clear();
    };
    // All thirteen lists are emptied before building, so each call starts from nothing.
    clearAll();
    try {
        for (const auto &part : site.Parts) {
            // Surge arrestors whose part number contains "KVRS" are left out of every list.
            if (part->Category == Cat::SurgeArrestor && part->PartNumber.contains(QLatin1String("KVRS")))
                continue;
            const SummaryPlace place = SummaryPlaceOf(site, part->Category);
            if (place.list)
                AddSummaryLine(*place.list, part->PartNumber, *part, place.multiplier);
        }
    } catch (...) {
        // No list is left half built.
        clearAll();
        // The exception goes on to the caller after the lists are emptied.
        throw;
    }
}

// --- Steps that succeed or fail together -----------------------------------------

GenerationStep::GenerationStep(TSite &site) : site_(site), saved_(site.SaveState()) {}

GenerationStep::~GenerationStep() {
    // Restoring happens only when the step was not committed; apply reaches Commit only after
    // every change in the plan has succeeded.
    if (!committed_)
        site_.RestoreState(saved_);
}

} // namespace vema
