#pragma once
// TfrmHardwareWizard: the installation hardware page ("Installation Hardware
// Information"). Four tabs: the vertical run's mount, attachment, mounting
// hardware and hoisting grip; the horizontal run's mount, attachment and
// mounting hardware; the grounding kit with its wire length and lug and the
// entry weatherproofing; the optional cable-entry accessories. A monopole
// has no vertical tab, a parapet no horizontal one. The page opens on the tab
// a design button of the main window asked for (vema::HardwareTab). What is
// offered, checked and generated is wizard::HardwarePage; the page binds it
// to the controls and shows the pictures (animated on the horizontal, other
// and cable-entry tabs).
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/hardware_page.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMovie;
class QRadioButton;
class QTabWidget;

namespace vema::wizard {

class TfrmHardwareWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmHardwareWizard(QWidget *parent = nullptr);
    ~TfrmHardwareWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    HardwarePage *Rules() const { return rules_.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *combo(HwList list) const { return combos_[static_cast<size_t>(list)]; }
    // The lists, quantities and pictures as the rules hold them.
    void Refresh();
    void ShowPictures();
    void ShowPicture(QLabel *image, QMovie *&movie, const HwPictureFile &file, bool animated);

    QTabWidget *PageControl1_;
    QWidget *tsVertical_, *tsHorizontal_, *tsOther_, *tsCableEntry_;
    QLabel *lblVerticalLength_, *lblHorizontalLength_, *lblWire_, *lblNumCables_, *lblQuantity_;
    std::array<QComboBox *, static_cast<size_t>(HwList::Count)> combos_{};
    QLineEdit *edtBootsQuantity_, *edtPlateQuantity_, *edtQuantity_;
    QGroupBox *grpPortguard_;
    QRadioButton *radbtnYes_, *radbtnNo_;
    QLabel *gifimgVertical_, *gifimgHorizontal_, *gifimgOther_, *gifimgOptional_;
    std::array<QMovie *, static_cast<size_t>(HwPicture::Count)> movies_{};
    std::array<HwPictureFile, static_cast<size_t>(HwPicture::Count)> shown_{};

    std::unique_ptr<HardwarePage> rules_;
    bool refreshing_ = false;
};

} // namespace vema::wizard
