/*
 * Maps the repeater pages to answers-file sections and reads and writes designs in that format.
 * Reading parses the file, then drives the page rules over a fresh design, page by page, through
 * the generic answers driver. Writing builds the text straight from the design's fields, section
 * by section in page order. [Calculation] and [Finish] are listed for reading but are never
 * written, and [System] is written only when the design holds chosen gains.
 */
#include "planner/repeater/repeater_answers.h"

#include "common/platform/file_io.h"
#include "common/platform/formats.h"
#include "planner/repeater/amp_base_page.h"
#include "planner/repeater/amp_freq_page.h"
#include "planner/repeater/amp_page_rules.h"

namespace vema::repeater {

const AnswerPages &RepeaterAnswerPages() {
    // Built once, on first use; each entry pairs a page id with its section name.
    static const AnswerPages pages{
        {PageId::RepeaterFrequency, "Frequency"}, {PageId::RepeaterBase, "Parameters"},
        {PageId::RepeaterRepeater, "Antennas"},   {PageId::RepeaterAccessories, "Repeater"},
        {PageId::RepeaterProcess, "Calculation"}, {PageId::RepeaterSystem, "System"},
        {PageId::RepeaterFinish, "Finish"},
    };
    return pages;
}

PageAnswers ReadRepeaterAnswers(const QString &fileName) {
    return ReadAnswersFile(fileName, RepeaterAnswerPages());
}

PageAnswers ParseRepeaterAnswers(const QString &text, const QString &fileName) {
    return ParseAnswersFile(text, fileName, RepeaterAnswerPages());
}

namespace {
AnswerRulesMaker repeaterRules(TRepeaterDesign &design) {
    // Captures the design by reference, so the maker is valid only while the design lives; each
    // caller here uses it within the same function.
    return [&design](PageId page, PageList &pages) -> std::unique_ptr<PageProtocol> {
        return MakeRepeaterPageRules(page, design, pages);
    };
}
} // namespace

void RunRepeaterAnswers(TRepeaterDesign &design, const PageAnswers &answers) {
    // A fresh sequence over the designer's pages, in their order.
    PageSequence sequence(RepeaterPages());
    RunAnswers(answers, sequence, RepeaterAnswerPages(), repeaterRules(design), {});
}

QString RepeaterAnswerKeys(TRepeaterDesign &design) {
    PageSequence sequence(RepeaterPages());
    return AnswerKeysText(RepeaterAnswerPages(), sequence, repeaterRules(design));
}

QString RepeaterAnswersText(const TRepeaterDesign &design) {
    QString text =
        QStringLiteral("; A repeater site design: one section per page of the repeater designer.\n");
    // Each section starts with an empty line followed by [Name].
    auto section = [&text](const char *name) { text += QStringLiteral("\n[%1]\n").arg(QLatin1String(name)); };
    auto line = [&text](const QString &key, const QString &value) {
        text += key + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    const TAmpFile &info = design.SiteInfo;
    section("Frequency");
    // This order must match ParticularKey(i) so that each value lands under its own key.
    const QString particulars[AmpFreqPage::ParticularCount] = {
        info.CompanyName, info.Author,    info.Date,          info.SiteName,
        info.SiteNumber,  info.JobNumber, info.ProposalNumber};
    for (int i = 0; i < AmpFreqPage::ParticularCount; ++i)
        line(QLatin1String(AmpFreqPage::ParticularKey(i)), particulars[i]);
    // A design with no band chosen (a negative index) is written with DefaultBand.
    line(QStringLiteral("Band"),
         QLatin1String(BandAt(design.BandIndex < 0 ? DefaultBand : design.BandIndex).name));

    section("Parameters");
    line(QStringLiteral("Units"), design.MetricUnits ? QStringLiteral("Metres") : QStringLiteral("Feet"));
    // This order must match AmpBasePage::RangeOf(i), which supplies each key and says whether its
    // value is decimal.
    const double values[AmpBasePage::ValueCount] = {double(design.BaseLink.EIRP),
                                                    double(design.BaseLink.AntennaHeight),
                                                    double(design.BaseLink.Distance),
                                                    double(design.DonorAntenna.Height),
                                                    double(design.NullAntenna.Height),
                                                    double(design.RepeaterCable.DonorLength),
                                                    double(design.RepeaterCable.NullLength),
                                                    double(design.MobileLink.Distance)};
    for (int i = 0; i < AmpBasePage::ValueCount; ++i) {
        const AmpBasePage::Range &r = AmpBasePage::RangeOf(i);
        // Decimal values keep two decimals, and the others are rounded to whole numbers, so 152.6
        // is written as 153.
        line(QLatin1String(r.key),
             r.decimal ? fmt::fixed(values[i], 2) : QString::number(qRound64(values[i])));
    }

    section("Antennas");
    line(QStringLiteral("DonorAntenna"), design.DonorAntenna.Caption.trimmed());
    line(QStringLiteral("NullAntenna"), design.NullAntenna.Caption.trimmed());

    section("Repeater");
    const TCable &cable = design.RepeaterCable;
    line(QStringLiteral("Repeater"), design.RepeaterAmp.Caption.trimmed());
    line(QStringLiteral("GroundingType"), cable.GroundingType);
    line(QStringLiteral("SurgeArrestorType"), cable.SurgeType);
    line(QStringLiteral("HardwareType"), cable.HardwareType);
    // The mounting kit is written as a Y or N flag.
    line(QStringLiteral("MountingKit"),
         design.RepeaterAmp.WithMountingKit ? QStringLiteral("Y") : QStringLiteral("N"));

    if (design.Gains) {
        section("System");
        line(QStringLiteral("DownlinkGain"), QString::number(design.Gains->DownlinkGain));
        line(QStringLiteral("UplinkGain"), QString::number(design.Gains->UplinkGain));
    }
    return text;
}

void SaveRepeaterDesign(const TRepeaterDesign &design, const QString &fileName) {
    // The text is written as UTF-8.
    platform::WriteFileAtomically(fileName, RepeaterAnswersText(design).toUtf8());
}

TRepeaterDesign OpenRepeaterDesign(const QString &fileName, std::shared_ptr<const RepeaterData> data,
                                   bool metric) {
    // The file is read and parsed before the design is constructed.
    const PageAnswers answers = ReadRepeaterAnswers(fileName);
    // The design starts in the caller's units; walking the pages may change them according to the
    // Units key.
    TRepeaterDesign design(std::move(data), metric);
    RunRepeaterAnswers(design, answers);
    return design;
}

} // namespace vema::repeater
