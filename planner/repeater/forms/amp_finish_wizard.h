#pragma once
// TfrmAmpFinishWizard, page 7 of the repeater designer: "Congratulations!".
// "&List of Materials", "&Specifications" and "System Summary" open the
// outputs modally; "Save Repeater &Design..." writes the design as an answers
// file that reopens in the designer and runs in vema-cli. Finish closes the
// designer.
#include "planner/repeater/forms/amp_page.h"

#include <memory>

class QPushButton;

namespace vema::repeater {

class TfrmAmpFinishWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAmpFinishWizard(QWidget *parent = nullptr);
    ~TfrmAmpFinishWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    void btnLOMClick();
    void btnSpecsClick();
    void btnSummaryClick();
    void btnSaveClick();

protected:
    void LayOut() override;

private:
    QWidget *body_;
    QPushButton *btnLOM_, *btnSpecs_, *btnSummary_, *btnSave_;
    std::unique_ptr<AmpFinishPage> rules_;
};

} // namespace vema::repeater
