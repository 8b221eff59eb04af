#pragma once
// TfrmAmpBaseWizard, page 2 of the repeater designer: "Set Critical
// Parameters". The eight values of AmpBasePage, each with its unit, beside a
// sketch of the site.
#include "planner/repeater/amp_base_page.h"
#include "planner/repeater/forms/amp_page.h"

#include <array>
#include <memory>

class QAbstractSpinBox;
class QLabel;
class QWidget;

namespace vema::repeater {

class TSiteSketch;

class TfrmAmpBaseWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAmpBaseWizard(QWidget *parent = nullptr);
    ~TfrmAmpBaseWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    AmpBasePage *Rules() const { return rules_.get(); }

protected:
    void LayOut() override;

private:
    void ShowValues();
    QWidget *fields_;
    TSiteSketch *imgSite_;
    std::array<QAbstractSpinBox *, AmpBasePage::ValueCount> boxes_{};
    std::array<QLabel *, AmpBasePage::ValueCount> units_{};
    std::unique_ptr<AmpBasePage> rules_;
};

} // namespace vema::repeater
