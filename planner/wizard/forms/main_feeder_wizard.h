#pragma once
// TfrmMainFeederWizard, "KORAX Main Feeder Information": the main feeder
// cable, its vertical and horizontal lengths, the connectors at its two ends
// with their factory attachment, and the insertion loss of the line, updated
// as the user chooses and types. "&Customize" opens TfrmConfigRuns to give
// each run its own cable, lengths and connectors. The rules are
// MainFeederPage (planner/wizard/main_feeder_page.h); the page binds them.
#include "planner/wizard/forms/wizard_page.h"

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vema::widgets {
class TRadioGroup;
}

namespace vema::wizard {

class MainFeederPage;
class TfrmConfigRuns;

class TfrmMainFeederWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmMainFeederWizard(QWidget *parent = nullptr);
    ~TfrmMainFeederWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;
    void btnBackClick() override;

    // --- Handlers ------------------------------------------------------------------
    void lstMainFeederClick();
    void cboVertLgthChange();
    void cboHorzLgthChange();
    void cboTopCnctClick();
    void cboBottomCnctClick();
    void radgrpConnectAttachClick();
    void btnConfigRunsClick();

    // How "&Customize" runs its dialog (modal unless replaced, e.g. by a
    // test); true when the user finished it.
    using RunDialog = std::function<bool(TfrmConfigRuns &dialog)>;
    static void SetRunDialog(RunDialog run);

    MainFeederPage *Rules() const { return rules_.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showChoices();
    void showConnectors();
    void showLoss();
    void lengthChange(QComboBox *box, bool vertical);

    std::unique_ptr<MainFeederPage> rules_;
    bool filling_ = false;

    // Controls, named as their object names without the "_".
    QWidget *pnlBody_;
    QLabel *lblMainFeeder_, *lblVertLgth_, *lblHorzLgth_, *lblTopCnct_, *lblBottomCnct_;
    QListWidget *lstMainFeeder_;
    QGroupBox *grpLength_;
    QComboBox *cboVertLgth_, *cboHorzLgth_, *cboTopCnct_, *cboBottomCnct_;
    widgets::TRadioGroup *radgrpConnectAttach_;
    QLabel *lblInsertLoss_, *lblCustom_;
    QPushButton *btnConfigRuns_;
};

} // namespace vema::wizard
