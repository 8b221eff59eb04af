#pragma once
// TfrmAmpProcessWizard, page 5 of the repeater designer: "Repeater Site:
// Operating Parameters Calculation". It explains what the next page shows;
// Next, Back and Cancel are hidden, "&OK" goes on. A second after the page
// shows, its progress bar runs once and returns to 0.
#include "planner/repeater/forms/amp_page.h"

#include <memory>

class QProgressBar;
class QPushButton;
class QTimer;

namespace vema::repeater {

class TfrmAmpProcessWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAmpProcessWizard(QWidget *parent = nullptr);
    ~TfrmAmpProcessWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

protected:
    void LayOut() override;

private:
    void Timer1Timer();
    QWidget *texts_;
    QProgressBar *ProgressBar1_;
    QPushButton *btnOK_;
    QTimer *Timer1_;
    std::unique_ptr<AmpProcessPage> rules_;
};

} // namespace vema::repeater
