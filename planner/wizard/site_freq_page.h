#pragma once
// The site and frequency page, without its window: the company and site
// particulars that head every printout, and the frequency band that filters
// every catalog choice after it, with the user's own bands.
//
// The page has thirteen band buttons: the eight standard bands (lines 0 to 7
// of Site.FreqLines, in the order of StandardBandButtons) and five buttons of
// the user's bands (lines 8 to 12). Button b selects line b.
//
// Showing the page selects the button of the design's band without touching
// the design's band edges: a design made on another computer keeps its band
// even when this computer's band of that id differs (the page then warns).
// Picking a band (SelectBand) copies its id and edges into the design at once
// and edits the page list: every page of a new design while the band differs
// from the band at show (or a new design runs, or FrequencyChanged is set),
// otherwise none after this page.
#include "planner/wizard/custom_bands.h"
#include "planner/wizard/page_rules.h"

#include <array>

namespace vema::wizard {

// The standard band buttons, in band order.
struct BandButton {
    const char *name;
    QString caption;
    QString hint;
};
const std::array<BandButton, 8> &StandardBandButtons();

constexpr int StandardBandCount = 8;
constexpr int BandButtonCount = StandardBandCount + MaxCustomBands;

class SiteFreqPage : public PageRules {
public:
    SiteFreqPage(TSite &site, PageList &pages) : PageRules(site, pages) {}

    // The typed particulars, in the order of the page.
    enum Particular {
        CompanyName,
        Author,
        Date,
        SiteName,
        SiteNumber,
        JobNumber,
        ProposalNo,
        ShipTo,
        ShipMethod,
        ParticularCount
    };
    const QString &Text(Particular field) const { return texts_[field]; }
    void SetText(Particular field, const QString &text) { texts_[field] = text; }

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // --- Bands ---------------------------------------------------------------
    // The caption of button b (0 to 12): the standard caption, or for a user
    // band its name + lower + "-" + upper + " MHz" ("Undefined" without one).
    QString ButtonCaption(int button) const;
    // The button offers a band (the standard ones always do).
    bool ButtonEnabled(int button) const;
    // The button of the design's band, or -1 when none is selected.
    int SelectedButton() const { return selected_; }
    int BandAtShow() const { return bandAtShow_; }

    // The click on button b: the design takes the band of line b and the page
    // list is edited. False (nothing changes) when the button has no band.
    bool SelectBand(int button);

    // OK in the custom band dialog: the rows replace the user's bands (filled
    // rows moved up, ids renumbered). The band of `currentRow` (0-based, the
    // row of the dialog's current cell) is picked when that row holds one;
    // otherwise a user band the design had is picked again at its new place,
    // or, when it was removed, no button stays selected (the design keeps its
    // band edges until another band is picked). Rows that fail
    // CheckCustomBands give its message and change nothing.
    std::optional<QString> SetCustomBands(const std::vector<CustomBandRow> &rows, int currentRow);

private:
    // The list position of the line with band id `band`, or -1.
    int LineOfBand(int band) const;
    void ListStep();

    std::array<QString, ParticularCount> texts_;
    int bandAtShow_ = 0;
    int selected_ = -1;
    // Checked by Check, stored by Write.
    double designDate_ = 0;
    bool bandChangeConfirmed_ = false;
};

} // namespace vema::wizard
