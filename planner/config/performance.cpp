/*
 * Works out, from a site design, the figures of one feeder run (each line element's description,
 * loss and VSWR, the total line loss, the system VSWR and the return loss), then the radiated
 * power for a given radio output and combiner loss, and flattens both into report lines.
 * TPerformance reads everything from the site it is constructed with. Run builds a RunFigures step
 * by step, from the antenna down to the radio input. When a catalog lookup or number fails, it
 * appends a readable reason to r.missing and carries on with empty or zero values. Power checks
 * its entries with the same two error functions a caller can use beforehand.
 */
#include "planner/config/performance.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/codes.h"
#include "planner/core/jumper_lookup.h"
#include "planner/core/site.h"

#include <cmath>

namespace vema::config {

namespace {

// Part categories the line is made of.
constexpr int CatAntenna = 1;
constexpr int CatSurge = 8;
constexpr int CatTopConnector = 41;
constexpr int CatBottomConnector = 42;
constexpr int CatTopJumper = 71;
constexpr int CatBottomJumper = 72;
// Used in place of CatAntenna when the design's OtherMakerAntenna flag is set.
constexpr int CatOtherMakerAntenna = 98;

// Losses are shown with three decimals; VSWR, dBm and watts use f2's two.
QString f3(double v) {
    return fmt::fixed(v, 3);
}
QString f2(double v) {
    return fmt::fixed(v, 2);
}

// A number of a catalog column; nullopt when the text is not one.
std::optional<double> number(const QString &text) {
    // Non-finite results (infinity, NaN) are refused as well, so every value taken from a catalog
    // keeps later arithmetic finite.
    double v = 0;
    if (!fmt::tryToFloat(text.trimmed(), v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The reflection coefficient of a VSWR; nullopt below 1 or unreadable.
std::optional<double> reflection(const QString &vswr) {
    const auto v = number(vswr);
    if (!v || *v < 1)
        return std::nullopt;
    // For example, VSWR 1.5 gives 0.5 / 2.5 = 0.2, and VSWR 1 gives 0 (a perfect match).
    return (*v - 1) / (*v + 1);
}

// The field `n` (from 0) of a run list line "a|b|c".
QString runField(const QStringList &lines, int index, int n) {
    // An out-of-range line or field gives an empty string rather than failing; for "P1|10", n = 2
    // is empty.
    if (index < 0 || index >= lines.size())
        return {};
    const QStringList f = lines.at(index).split(QLatin1Char('|'));
    return n < f.size() ? f.at(n) : QString();
}

} // namespace

QString RowTitle(int row) {
    // Indexed by the Row constants. Row 0 is blank, a star marks a section heading and two spaces
    // mark an element within it.
    static const char *const titles[RowCount] = {"",
                                                 "*Antenna",
                                                 "  Input Type",
                                                 "*Top Jumper",
                                                 "  Connector",
                                                 "  Jumper Type",
                                                 "  Length",
                                                 "  Connector",
                                                 "*Main Feeder",
                                                 "  Top Connector",
                                                 "  Length",
                                                 "  Bottom Connector",
                                                 "*Surge Protection",
                                                 "*Bottom Jumper",
                                                 "  Connector",
                                                 "  Jumper Type",
                                                 "  Length",
                                                 "  Connector",
                                                 "*Radio Input"};
    return row >= 0 && row < RowCount ? QString::fromLatin1(titles[row]) : QString();
}

TPerformance::TPerformance(const TSite &site) : site_(site) {}

int TPerformance::RunCount() const {
    return static_cast<int>(site_.Runs.size());
}

QStringList TPerformance::RunNames() const {
    // Numbered from 1, so index 0 is "Run No. 1".
    QStringList names;
    for (int i = 0; i < RunCount(); ++i)
        names << QStringLiteral("Run No. ") + QString::number(i + 1);
    return names;
}

// Each step fills its rows only when its catalog line is found. Otherwise those rows stay empty
// and the reason goes into r.missing.
RunFigures TPerformance::Run(int index) const {
    const TSite &s = site_;
    RunFigures r;
    const QString unitsWord = s.LengthUnitName().toLower();

    // 1. The centre frequency and the loss of one connector there.
    double f = 0;
    try {
        f = s.CenterFrequency();
    } catch (const ConversionError &) {
        r.missing << QStringLiteral("the design's band edges are not whole numbers");
    }
    r.frequency = fmt::fixed(f, 1);
    // For 900 MHz: 0.05 × sqrt(0.9) ≈ 0.0474 dB per connector. The max keeps sqrt from a negative
    // frequency.
    r.connectorLoss = 0.05 * std::sqrt(std::max(f, 0.0) / 1000);
    const double c = r.connectorLoss;
    // The line starts with the main feeder's two connectors; each jumper that is found adds 2c
    // more.
    r.lineLoss = 2 * c;

    // 2. The antenna: the maker's from ANTENNA.DAT, another maker's from its ANTDBS.DAT row.
    const bool other = s.OtherMakerAntenna;
    const int antennaCategory = other ? CatOtherMakerAntenna : CatAntenna;
    const TPart *antenna = s.FirstPart(antennaCategory);
    std::optional<CatalogLine> antennaLine;
    if (!antenna)
        r.missing << (other ? QStringLiteral("no antenna of another maker (category 98)")
                            : QStringLiteral("no antenna (category 1)"));
    else if (!(antennaLine = FindCatalogLine(antenna->PartNumber, other ? s.AntDbsLines : s.AntennaLines)))
        r.missing << QStringLiteral("antenna %1 is not in %2")
                         .arg(antenna->PartNumber,
                              other ? QStringLiteral("ANTDBS.DAT") : QStringLiteral("ANTENNA.DAT"));
    if (antennaLine) {
        r.mechanical[RowAntenna] =
            antennaLine->fieldString(other ? AntDbsCol::Description : AntennaCol::Description);
        // Only the maker's own antenna fills the input type row.
        if (!other)
            r.mechanical[RowInputType] = antennaLine->fieldString(AntennaCol::InputType);
        r.gainDbi = antennaLine->fieldString(other ? AntDbsCol::GainDbi : AntennaCol::GainDbi);
        r.gainDbd = antennaLine->fieldString(other ? AntDbsCol::GainDbd : AntennaCol::GainDbd);
        // No dBd: the dBi less 2 ("16" gives "14", "16.5" gives "14.5"); left
        // empty when the dBi is no number.
        double dbi = 0;
        // Derived only when the catalog's dBd column is empty.
        if (r.gainDbd.isEmpty() && fmt::tryToFloat(r.gainDbi.trimmed(), dbi) && std::isfinite(dbi))
            r.gainDbd = fmt::general(dbi - 2);
        r.vswr[RowAntenna] = antennaLine->fieldString(other ? AntDbsCol::Vswr : AntennaCol::Vswr);
    } else {
        // A VSWR of "0" is below 1, so reflection() refuses it and the system VSWR later shows
        // "0".
        r.vswr[RowAntenna] = QStringLiteral("0");
    }

    // 3. The jumpers the line announces.
    struct Jumper {
        std::optional<CatalogLine> line;
        double length = 0;
    };
    // Gives an empty Jumper when the design uses no such jumper, when it has no part of that
    // category, or when the part is not in JUMPER.DAT. The length is taken only once the catalog
    // line is found.
    auto jumper = [&](bool used, int category, const char *what) {
        Jumper j;
        if (!used)
            return j;
        const TPart *part = s.FirstPart(category);
        if (!part) {
            r.missing << QStringLiteral("no %1 (category %2) although the design has one")
                             .arg(QLatin1String(what))
                             .arg(category);
            return j;
        }
        j.line = FindJumperLine(part->PartNumber, s.JumperLines);
        if (!j.line)
            r.missing
                << QStringLiteral("%1 %2 is not in JUMPER.DAT").arg(QLatin1String(what), part->PartNumber);
        else
            j.length = part->VerticalLength;
        return j;
    };
    const Jumper top = jumper(HasTopJumper(s.JumperUsed), CatTopJumper, "top jumper");
    const Jumper bottom = jumper(HasBottomJumper(s.JumperUsed), CatBottomJumper, "bottom jumper");
    auto showJumper = [&](const Jumper &j, int titleRow, int firstConnector, int typeRow, int lengthRow,
                          int secondConnector) {
        // A jumper that was not found leaves its rows empty and adds nothing to lineLoss.
        if (!j.line)
            return;
        const CatalogLine &l = *j.line;
        r.mechanical[titleRow] = l.fieldString(JumperCol::Description);
        r.mechanical[firstConnector] = TSite::ConnectorName(l.fieldString(JumperCol::UpperConnectorType) +
                                                            l.fieldString(JumperCol::UpperGender));
        r.mechanical[typeRow] = l.fieldString(JumperCol::Type);
        r.mechanical[lengthRow] = fmt::general(j.length) + QLatin1Char(' ') + unitsWord;
        r.mechanical[secondConnector] = TSite::ConnectorName(l.fieldString(JumperCol::LowerConnectorType) +
                                                             l.fieldString(JumperCol::LowerGender));
        // Both ends of the jumper get the per-connector loss c. The jumper's VSWR is shown on its
        // length row.
        r.loss[firstConnector] = f3(c);
        r.loss[secondConnector] = f3(c);
        r.vswr[lengthRow] = l.fieldString(JumperCol::Vswr);
        r.lineLoss += 2 * c;
    };
    showJumper(top, RowTopJumper, RowTopJumperAntennaConnector, RowTopJumperType, RowTopJumperLength,
               RowTopJumperFeederConnector);
    showJumper(bottom, RowBottomJumper, RowBottomJumperFeederConnector, RowBottomJumperType,
               RowBottomJumperLength, RowBottomJumperRadioConnector);

    // 4. The run's own feeder: its line of the run list, its length.
    std::optional<CatalogLine> feeder;
    double feederLength = 0;
    // With no such run, the feeder stays absent and its length stays 0.
    if (index < 0 || index >= RunCount()) {
        r.missing << QStringLiteral("no feeder run %1").arg(index + 1);
    } else {
        const QString partNumber = runField(s.Runs, index, 0);
        // Field 0 is the cable part number and fields 1 and 2 are the vertical and horizontal
        // lengths; "…|80|45" gives 125.
        const auto vertical = number(runField(s.Runs, index, 1));
        const auto horizontal = number(runField(s.Runs, index, 2));
        feeder = FindCatalogLine(partNumber, s.FeederLines);
        if (!feeder)
            r.missing << QStringLiteral("feeder cable %1 is not in KORAX.DAT").arg(partNumber);
        if (!vertical || !horizontal)
            r.missing << QStringLiteral("the lengths of run %1 are not numbers").arg(index + 1);
        else
            feederLength = *vertical + *horizontal;
    }
    if (feeder) {
        r.mechanical[RowMainFeeder] = feeder->fieldString(FeederCol::Description);
        r.mechanical[RowFeederLength] = fmt::general(feederLength) + QLatin1Char(' ') + unitsWord;
        // The VSWR column goes by the length in the design's own unit.
        const int column = feederLength <= 100   ? FeederCol::Vswr100
                           : feederLength <= 200 ? FeederCol::Vswr200
                                                 : FeederCol::VswrOver200;
        r.vswr[RowFeederLength] = feeder->fieldString(column);
    }

    // 5. The surge arrestor.
    std::optional<CatalogLine> surge;
    // Having no surge part is not reported; the surge rows simply stay empty.
    if (const TPart *part = s.FirstPart(CatSurge)) {
        surge = FindCatalogLine(part->PartNumber, s.SurgeLines);
        if (!surge)
            r.missing << QStringLiteral("surge arrestor %1 is not in SURGE.DAT").arg(part->PartNumber);
    }
    if (surge) {
        r.mechanical[RowSurge] = surge->fieldString(SurgeCol::Description);
        const auto loss = number(surge->fieldString(SurgeCol::InsertionLoss));
        if (!loss)
            r.missing << QStringLiteral("the insertion loss of surge arrestor %1 is not a number")
                             .arg(surge->fieldString(CatalogCol::PartNumber));
        // An unreadable insertion loss is shown as 0.000 and adds nothing to lineLoss.
        r.loss[RowSurge] = f3(loss.value_or(0));
        r.vswr[RowSurge] = surge->fieldString(SurgeCol::Vswr);
        r.lineLoss += loss.value_or(0);
    }

    // 6. The run's top and bottom connectors, by part number; shown only (the
    // two feeder connectors are counted as 2c above).
    auto connector = [&](int category, const QStringList &runs, int row, const char *what) {
        // Skipped when the design has no part of this category or the run index is invalid. Field
        // 1 of these run lists is taken as the connector part number.
        if (s.PartCount(category) == 0 || index < 0 || index >= RunCount())
            return;
        const QString partNumber = runField(runs, index, 1);
        const auto line = FindCatalogLine(partNumber, s.ConnectorLines);
        if (!line) {
            r.missing << QStringLiteral("the %1 of run %2 (%3) is not in CONNECT.DAT")
                             .arg(QLatin1String(what))
                             .arg(index + 1)
                             .arg(partNumber.isEmpty() ? QStringLiteral("none") : partNumber);
            return;
        }
        r.mechanical[row] = line->fieldString(ConnectorCol::Description);
        // The catalog text is shown as it stands, without reformatting, and is not added to
        // lineLoss.
        r.loss[row] = line->fieldString(ConnectorCol::InsertionLoss);
    };
    connector(CatTopConnector, s.TopConnectorRuns, RowTopConnector, "top connector");
    connector(CatBottomConnector, s.BottomConnectorRuns, RowBottomConnector, "bottom connector");

    // 7. Cable losses: length in feet / 100 x (a sqrt f + b f).
    auto cableLoss = [&](const std::optional<CatalogLine> &line, int colA, int colB, double length) {
        if (!line)
            return 0.0;
        const auto a = number(line->fieldString(colA));
        const auto b = number(line->fieldString(colB));
        if (!a || !b) {
            r.missing << QStringLiteral("the loss coefficients of %1 are not numbers")
                             .arg(line->fieldString(CatalogCol::PartNumber));
            return 0.0;
        }
        return s.ToFeet(length) / 100 * (*a * std::sqrt(f) + *b * f);
    };
    const double topLoss = cableLoss(top.line, JumperCol::LossA, JumperCol::LossB, top.length);
    // Kept on its own in RunFigures because step 8 scales the upper reflections by it.
    r.feederCableLoss = cableLoss(feeder, FeederCol::LossA, FeederCol::LossB, feederLength);
    const double bottomLoss = cableLoss(bottom.line, JumperCol::LossA, JumperCol::LossB, bottom.length);
    r.loss[RowTopJumperLength] = f3(topLoss);
    r.loss[RowFeederLength] = f3(r.feederCableLoss);
    r.loss[RowBottomJumperLength] = f3(bottomLoss);
    // Total: 2c for the feeder connectors, plus 2c per found jumper, the surge loss and all three
    // cable losses.
    r.lineLoss += topLoss + r.feederCableLoss + bottomLoss;

    r.mechanical[RowRadioInput] = TSite::ConnectorName(s.RadioConnector);

    // 8. System VSWR and return loss.
    if (r.vswr[RowFeederLength].trimmed() == QLatin1String("N/A")) {
        for (int row : {RowFeederLength, RowTopJumperLength, RowBottomJumperLength, RowSurge, RowAntenna})
            r.vswr[row].clear();
        return r;
    }
    // The reflections above the feeder come back through it: down and back,
    // they are reduced by twice its loss in amplitude, k = 10^(-L/10).
    const double k = std::pow(10.0, -r.feederCableLoss / 10);
    struct Term {
        int row;
        bool present;
        double scale;
    };
    // The antenna and top jumper sit above the feeder and are scaled by k. The feeder, surge and
    // bottom jumper are not. The antenna and feeder always count; a jumper counts only if the
    // design has the part and its catalog line was found.
    const Term terms[] = {
        {RowAntenna, true, k},
        {RowTopJumperLength, s.PartCount(CatTopJumper) > 0 && top.line.has_value(), k},
        {RowFeederLength, true, 1},
        {RowSurge, surge.has_value(), 1},
        {RowBottomJumperLength, s.PartCount(CatBottomJumper) > 0 && bottom.line.has_value(), 1}};
    double sum = 0;
    bool computable = true;
    // Reflections add as a root sum of squares. One unreadable or sub-1 VSWR makes the whole
    // figure uncomputable.
    for (const Term &t : terms) {
        if (!t.present)
            continue;
        const auto g = reflection(r.vswr[t.row]);
        if (!g) {
            computable = false;
            break;
        }
        sum += (*g * t.scale) * (*g * t.scale);
    }
    const double G = std::sqrt(sum);
    // G of 0 (every VSWR exactly 1) also shows "0". G = 0.2 gives VSWR 1.50 and return loss 13.98
    // dB.
    if (!computable || !(G > 0 && G < 1)) {
        r.systemVswr = QStringLiteral("0");
        r.returnLoss = QStringLiteral("0");
    } else {
        r.systemVswr = f2((1 + G) / (1 - G));
        r.returnLoss = f2(-20 * std::log10(G));
    }
    return r;
}

std::optional<QString> TPerformance::RadioOutputError(double watts) {
    // The negated test also refuses NaN. The accepted range is 1 to 999 inclusive.
    if (!(watts >= 1 && watts <= 999))
        return QStringLiteral("Value must be between 1 and 999");
    return std::nullopt;
}

std::optional<QString> TPerformance::CombinerLossError(double loss) {
    // NaN fails this first test and gets the "greater than" message. The accepted range is 0 to
    // 9.99 inclusive.
    if (!(loss <= 9.99))
        return QStringLiteral("Value cannot be greater than 9.99");
    if (loss < 0)
        return QStringLiteral("Value cannot be less than 0");
    return std::nullopt;
}

PowerFigures TPerformance::Power(const RunFigures &run, double watts, double combinerLoss) {
    PowerFigures p;
    // Invalid entries give a default PowerFigures with nothing filled.
    if (RadioOutputError(watts) || CombinerLossError(combinerLoss))
        return p;
    // 10 W gives 40 dBm; 1 W gives 30 dBm.
    const double radioDbm = 10 * std::log10(watts) + 30;
    p.radioDbm = f2(radioDbm) + QStringLiteral("  dBm");
    const double lossTotal = combinerLoss + run.lineLoss;
    p.insertionLoss = f3(lossTotal);
    // EIRP uses the dBi gain and ERP the dBd gain; each is skipped when its text is no number.
    // With 9 dBi, 40 dBm and a 3 dB loss: 46.00 dBm, about 39.81 W.
    if (const auto dbi = number(run.gainDbi)) {
        p.eirpDbm = f2(*dbi + radioDbm - lossTotal);
        // Watts from the EIRP as shown.
        p.eirpWatts = f2(std::pow(10.0, (fmt::toFloat(p.eirpDbm) - 30) / 10));
    }
    if (const auto dbd = number(run.gainDbd))
        p.erpDbm = f2(*dbd + radioDbm - lossTotal);
    // The efficiency of the insertion loss as shown.
    p.efficiency = fmt::fixed(std::pow(10.0, -fmt::toFloat(p.insertionLoss) / 10) * 100, 1);
    return p;
}

// Bracketed lines are section headings. Element lines carry "label|text|loss|VSWR", and the
// antenna line has only its VSWR.
QStringList ReportDetailLines(const RunFigures &r) {
    // "label|text|loss|VSWR" of one row of both views.
    auto row = [&r](const char *label, int row) {
        return QString::fromLatin1(label) + QLatin1Char('|') + r.mechanical[row] + QLatin1Char('|') +
               r.loss[row] + QLatin1Char('|') + r.vswr[row];
    };
    // For rows that carry only a description: the loss and VSWR fields are left empty.
    auto plain = [&r](const char *label, int mechanicalRow) {
        return QString::fromLatin1(label) + QLatin1Char('|') + r.mechanical[mechanicalRow] +
               QStringLiteral("||");
    };
    // The order follows the line from the antenna down to the radio input. The connector rows come
    // from the same Row indices that Run filled.
    return {QStringLiteral("[Antenna]"),
            QStringLiteral("Antenna VSWR|||") + r.vswr[RowAntenna],
            QStringLiteral("[Top Jumper]"),
            row("Connector", RowTopJumperAntennaConnector),
            plain("Jumper Type", RowTopJumperType),
            row("Jumper Length*", RowTopJumperLength),
            row("Connector", RowTopJumperFeederConnector),
            QStringLiteral("[KORAX(R) Main Feeder]"),
            row("Connector", RowTopConnector),
            plain("KORAX Type", RowMainFeeder),
            row("Length*", RowFeederLength),
            row("Connector", RowBottomConnector),
            QStringLiteral("[Surge Protection]"),
            row("Surge Type", RowSurge),
            QStringLiteral("[Bottom Jumper]"),
            row("Connector", RowBottomJumperFeederConnector),
            plain("Jumper Type", RowBottomJumperType),
            row("Jumper Length*", RowBottomJumperLength),
            row("Connector", RowBottomJumperRadioConnector),
            QStringLiteral("[ ]"),
            plain("Radio Input", RowRadioInput)};
}

QStringList ReportSummaryValues(const RunFigures &r, const PowerFigures &p, const QString &watts,
                                const QString &combinerLoss) {
    // Twelve values in a fixed order, to be read by position. The gain entry joins dBd and dBi,
    // and the last entry joins the watts with the radio's dBm.
    return {r.mechanical[RowAntenna],
            r.mechanical[RowInputType],
            r.gainDbd + QStringLiteral(" dBd   ") + r.gainDbi + QStringLiteral(" dBi"),
            p.insertionLoss,
            r.systemVswr,
            r.returnLoss,
            p.efficiency + QLatin1Char('%'),
            p.eirpDbm,
            p.erpDbm,
            p.eirpWatts,
            combinerLoss + QStringLiteral(" dB"),
            watts + QStringLiteral(" watts   ") + p.radioDbm};
}

} // namespace vema::config
