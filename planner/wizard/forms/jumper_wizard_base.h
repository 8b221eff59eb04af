#pragma once
// What the top and bottom jumper pages share: the list of cable assemblies
// with the note when none is offered, the length list with its unit label
// and stock note, and the group "Cable / Connector Options" (grade and
// attachment; the top page adds the right-angle connector, the bottom page
// the surge protection, each with its picture button). The rules are
// JumperPageRules; TfrmTopJumperWizard and TfrmBottomJumperWizard only name
// the end.
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/jumper_page.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vema::wizard {

class TfrmJumperWizardBase : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    TfrmJumperWizardBase(QWidget *parent, JumperPageRules::End end);
    ~TfrmJumperWizardBase() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    JumperPageRules &Rules() { return *rules_; }

    // --- Handlers ------------------------------------------------------------------
    void lstJumperClick();
    void cboLengthChange();
    void OptionChange();
    void cboSurgeProtectionChange();
    void btnRightAngleClick();
    void btnSurgeClick();

private:
    // Shows the rules' lists and choices without running their steps.
    void ShowChoices();

    JumperPageRules::End end_;
    QLabel *lblType_;
    QListWidget *lstJumper_;
    QLabel *lblNoJumper_;
    QLabel *lblLength_ = nullptr; // bottom page: the caption before the unit
    QLabel *lblUnits_;
    QComboBox *cboLength_;
    QLabel *lblStock_;
    QGroupBox *grpOptions_;
    QComboBox *cboJumperGrade_;
    QComboBox *cboConnectAttach_;
    QComboBox *cboRightAngleConnect_ = nullptr; // top page
    QPushButton *btnRightAngle_ = nullptr;
    QComboBox *cboSurgeProtection_ = nullptr; // bottom page
    QPushButton *btnSurge_ = nullptr;
    std::unique_ptr<JumperPageRules> rules_;
};

} // namespace vema::wizard
