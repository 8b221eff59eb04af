#pragma once
// TfrmAmpRepeaterWizard, page 3 of the repeater designer: "Repeater Site:
// Select Antennas". The donor and null antenna lists, each headed "Product,
// Gain, Beamwidth, Connector Type" (AmpRepeaterPage), and a sketch of the site.
#include "planner/repeater/amp_repeater_page.h"
#include "planner/repeater/forms/amp_page.h"

#include <memory>

class QLabel;
class QListWidget;

namespace vema::repeater {

class TSiteSketch;

class TfrmAmpRepeaterWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAmpRepeaterWizard(QWidget *parent = nullptr);
    ~TfrmAmpRepeaterWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    AmpRepeaterPage *Rules() const { return rules_.get(); }

protected:
    void LayOut() override;

private:
    void Fill(AmpRepeaterPage::Side side);
    QLabel *lblDonor_, *lblNull_, *lblDonorColumns_, *lblNullColumns_;
    QListWidget *lstDonor_;
    QListWidget *lstNull_;
    TSiteSketch *imgSite_;
    std::unique_ptr<AmpRepeaterPage> rules_;
};

} // namespace vema::repeater
