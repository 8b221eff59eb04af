#pragma once
// The rules of the first page, site information and frequency
// (TfrmAMPFreqWizard): the seven site particulars and one of ten bands.
//
// Show: a new run starts at PCS A-Band with today's date; a run that comes
// back to the page shows what was entered. The mobile link gets its EIRP
// (27 dBm) and antenna height (6 ft). Choosing a band sets the band key, the
// repeater's output power of the band, the cable's loss per 100 ft and the
// base link's frequency, the band's line of AMPFreq.dat.
// Write: the particulars go to the design's site information.
#include "planner/repeater/amp_page_rules.h"

namespace vema::repeater {

class AmpFreqPage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;

    // The particulars in the order of the page's edits.
    enum Particular { CompanyName, Author, Date, SiteName, SiteNumber, JobNumber, ProposalNumber };
    static constexpr int ParticularCount = 7;
    static const char *ParticularKey(int particular);

    void Show() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    const QString &Particular(int particular) const;
    void SetParticular(int particular, const QString &text);
    int BandIndex() const { return design_.BandIndex; }
    // The band button `index` (0 to 9) is clicked.
    void SetBand(int index);

private:
    void ApplyBand();
    QString particulars_[ParticularCount];
};

} // namespace vema::repeater
