#pragma once
// TfrmConfigWizard: the configuration verification page, the last page of the
// site wizard and the page behind the main window's "View Configuration
// Information". For one feeder run at a time it shows the line from the
// antenna down to the radio (Mechanical), each element's loss and VSWR
// (Electrical), the drawing of the line (Drawing) and every run side by side
// (All Runs), and computes the line's losses and the radiated power for the
// radio output and combiner loss the user enters. Next checks both entries
// and stores them in the design; "&Print" (also the Esc key) previews the
// configuration report. The figures come from config::TPerformance; the page
// only shows them.
#include "planner/config/config_page.h"
#include "planner/config/performance.h"
#include "planner/widgets/hosted_page.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vema {
class TSite;
namespace widgets {
class TImpGrid;
}
} // namespace vema

namespace vema::config {

class TfrmConfigReport;

class TfrmConfigWizard : public widgets::THostedPageBody {
    Q_OBJECT
public:
    explicit TfrmConfigWizard(QWidget *parent = nullptr);
    ~TfrmConfigWizard() override;

    QString PageTitle() const override { return QStringLiteral("Configuration Verification"); }
    void PageShow() override;
    bool PageCheck() override;
    void PageWrite() override;

    // --- Handlers ------------------------------------------------------------------
    void FormShow();
    void cboRunsChange();
    void PageControl1Change();
    void edtRadioWattChange();
    void edtCombinerLossChange();
    void btnPrintClick();

    // What "&Print" does with the report it built (the print preview unless
    // replaced, e.g. by a test).
    using Preview = std::function<void(QWidget *owner, const TfrmConfigReport &report)>;
    void SetPreview(Preview preview) { preview_ = std::move(preview); }

    // The figures on show.
    const RunFigures &ShownRun() const { return run_; }
    const PowerFigures &ShownPower() const { return power_; }

private:
    void ShowRun(int index);
    void UpdatePower();
    void FillAllRuns();
    bool Metric() const;

    QComboBox *cboRuns_;
    QTabWidget *PageControl1_;
    widgets::TImpGrid *grdMechanical_;
    widgets::TImpGrid *grdElectrical_;
    widgets::TImpGrid *grdAllRuns_;
    QWidget *pbxLine_;
    QLabel *lblMissing_;
    QLineEdit *edtFreq_, *edtGaindBi_, *edtGaindBd_;
    QWidget *pnlPower_;
    QLineEdit *edtRadioWatt_, *edtCombinerLoss_;
    QLabel *lblRadiodBm_;
    QLineEdit *edtEIRPw_, *edtEIRPdbm_, *edtERPdbm_;
    QLineEdit *edtSystemIL_, *edtSystemVSWR_, *edtSystemRL_, *edtSystemEff_;
    QPushButton *btnPrint_;

    TSite *site_ = nullptr;
    std::optional<TPerformance> performance_;
    RunFigures run_;
    PowerFigures power_;
    // The last accepted entries (NaN until one is accepted).
    double watts_;
    double combinerLoss_;
    PowerEntries entries_; // checked on Next, stored by PageWrite
    Preview preview_;
};

} // namespace vema::config
