#pragma once
// TfrmAntennaWizard: the antenna page of the site wizard ("Antenna
// Information"). The user narrows the maker's antennas by connector, pattern
// and polarization (and by typing part of a part number), picks an antenna,
// its mount and weatherproofing and the number of antennas, sees the
// antenna's specifications and a picture of each option, and may switch to
// the user's own list of other makers' antennas (TfrmCustomAntenna edits it).
// The choices and what they change live in wizard::AntennaPage; the page only
// binds them to its controls.
#include "planner/core/antenna_program.h"
#include "planner/wizard/antenna_page.h"
#include "planner/wizard/forms/wizard_page.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vema::widgets {
class TImpGrid;
}

namespace vema::wizard {

class TfrmAntennaWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmAntennaWizard(QWidget *parent = nullptr);
    ~TfrmAntennaWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    // --- Handlers ------------------------------------------------------------------
    void cboConnectorChange();
    void cboPatternChange();
    void cboPolarizationChange();
    void cboMountChange();
    void cboWeatherproofingChange();
    void cboNumAntennaChange();
    void lstAntennasClick();
    void edtFindChange();
    void btnOtherAntennasClick();
    void btnAddOthAntennaClick();
    void btnPatternInfoClick();
    void btnConnectorClick();
    void btnPatternClick();
    void btnPolarizationClick();
    void btnMountClick();
    void btnWeatherproofingClick();

    // The page's rules (null before FormCreate).
    AntennaPage *Rules() const { return rules_.get(); }
    // How the pattern program is run (platform::RunAndWait unless replaced, e.g. by a test).
    void SetProgramRunner(ProgramRunner run) { runProgram_ = std::move(run); }

private:
    // Puts the rules' lists, choices and states into the controls.
    void Refresh();
    void ShowPicture(const std::optional<AntennaPage::Picture> &picture);

    QComboBox *cboConnector_, *cboPattern_, *cboPolarization_, *cboMount_, *cboWeatherproofing_,
        *cboNumAntenna_;
    QToolButton *btnConnector_, *btnPattern_, *btnPolarization_, *btnMount_, *btnWeatherproofing_;
    QListWidget *lstAntennas_;
    QLineEdit *edtFind_;
    QWidget *pnlHeading_;
    QLabel *lblCompany_;
    QLabel *lblDesc_;
    widgets::TImpGrid *grdSpecifications_;
    QPushButton *btnOtherAntennas_, *btnAddOthAntenna_, *btnPatternInfo_;

    std::unique_ptr<AntennaPage> rules_;
    ProgramRunner runProgram_;
    bool filling_ = false;
};

} // namespace vema::wizard
