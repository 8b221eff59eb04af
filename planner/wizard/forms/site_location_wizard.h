#pragma once
// TfrmSiteLocationWizard: the kind of installation (tower, monopole, roof-top,
// parapet), chosen by a picture or its radio button. The page binds its
// widgets to SiteLocationPage (site_location_page.h), which holds its rules.
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/site_location_page.h"

#include <array>
#include <memory>

class QGroupBox;

namespace vema::wizard {

class TfrmSiteLocationWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmSiteLocationWizard(QWidget *parent = nullptr);
    ~TfrmSiteLocationWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;
    // A click on the picture or the radio button of type `tag`.
    void SelectLocation(int tag);

    SiteLocationPage *Rules() const { return rules_.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *grpLocation_;
    std::array<QLabel *, 4> images_{};
    std::array<QRadioButton *, 4> radios_{};
    std::unique_ptr<SiteLocationPage> rules_;
    bool filling_ = false;
};

} // namespace vema::wizard
