#pragma once
// TfrmSiteFreqWizard: the first page of a site design. The company and site
// particulars that head every printout, the frequency band (eight standard
// bands and up to five of the user's own), and "&Define Custom Frequency
// Band", which opens TfrmCustomFreq. The page binds its widgets to
// SiteFreqPage (site_freq_page.h), which holds its rules.
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/site_freq_page.h"

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLineEdit;

namespace vema::wizard {

class TfrmCustomFreq;

class TfrmSiteFreqWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmSiteFreqWizard(QWidget *parent = nullptr);
    ~TfrmSiteFreqWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;
    void btnCustomFreqClick();
    void SelectFrequency(int button);

    SiteFreqPage *Rules() const { return rules_.get(); }

    // How the custom band dialog is run (modal unless replaced, e.g. by a
    // test): returns true when the user confirmed it.
    using DialogRunner = std::function<bool(TfrmCustomFreq &dialog)>;
    static void SetDialogRunner(DialogRunner runner);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Captions, enabled state and selection of the band buttons from the rules.
    void ShowBands();

    QWidget *body_;
    QGroupBox *grpSite_;
    QGroupBox *grpFrequency_;
    std::array<QLineEdit *, SiteFreqPage::ParticularCount> edits_{};
    QDateEdit *edtDate_;
    std::array<QRadioButton *, BandButtonCount> bands_{};
    QButtonGroup *bandGroup_;
    QPushButton *btnCustomFreq_;

    std::unique_ptr<SiteFreqPage> rules_;
    bool filling_ = false;
};

} // namespace vema::wizard
