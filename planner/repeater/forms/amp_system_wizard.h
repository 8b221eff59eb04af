#pragma once
// TfrmAmpSystemWizard, page 6 of the repeater designer: "Repeater Site: System
// Configuration". Tabs "Downlink" and "Uplink" with each budget's items, the
// direction's repeater gain, the repeater's output power (yellow with a
// warning sign above the repeater's maximum, else lime on black) and the
// receive level; a third tab draws the site with both budgets
// (AmpSystemPage). Back goes to the repeater page (screen 4), past the
// calculation page.
#include "planner/repeater/amp_system_page.h"
#include "planner/repeater/forms/amp_page.h"

#include <memory>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vema::repeater {

class TfrmAmpSystemWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAmpSystemWizard(QWidget *parent = nullptr);
    ~TfrmAmpSystemWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;
    void btnBackClick() override;

    AmpSystemPage *Rules() const { return rules_.get(); }

protected:
    void LayOut() override;

private:
    struct Direction {
        bool downlink = true;
        QSpinBox *gain = nullptr;
        QLineEdit *output = nullptr;
        QLabel *warning = nullptr;
        QLineEdit *receive = nullptr;
    };
    QWidget *MakeTab(Direction &d, const std::vector<std::pair<const char *, const char *>> &items);
    // The gain control's change step: output power, warning, receive level,
    // and the question when the power is above the maximum.
    void GainChange(Direction &d);
    void ShowOutput(Direction &d);
    void ShowFields();
    void AskAboutPower();

    QTabWidget *PageControl1_;
    QWidget *drawing_;
    Direction down_, up_;
    std::map<QString, QLineEdit *> fields_;
    bool recompute_ = false;
    std::unique_ptr<AmpSystemPage> rules_;
};

} // namespace vema::repeater
