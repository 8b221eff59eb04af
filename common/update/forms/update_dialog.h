#pragma once
// TfrmUpdate: the update dialog ("Corvane Updrift"). The user picks the
// pricing database alone or some of the registered programs, and whether and
// when to be reminded again; "Update Now" downloads, verifies and starts the
// installers (TUpdateRun) while the dialog shows the progress and "Cancel"
// stops the download. The dialog stays open after a failure.
#include "common/platform/download.h"
#include "common/update/program_list.h"
#include "common/update/update_run.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vema::update {

class TfrmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUpdate(QWidget *parent = nullptr);
    ~TfrmUpdate() override;

    // What "Update Now" uses. Downloaders: the downloader maker (default:
    // HTTPS). Hooks: starting installers, the waits and the date (the dialog
    // adds its progress, status and beep). Folder: where installers go
    // (default: UpdatesFolder()).
    platform::DownloaderFactory Downloaders;
    UpdateHooks Hooks;
    QString Folder;

    // The program grid: one row per program; the last row named
    // `defaultProgram` is selected.
    void FillProgramList(const QList<TUpdateProgram> &programs, const QString &defaultProgram);
    // "Update &Program Files" when true, else "Update Pricing &Database Only".
    void SetProgramFiles(bool programs);
    bool ProgramFiles() const;
    void SetDays(int days);
    // The days box as a whole number from 1 to 60, or nothing.
    std::optional<int> Days() const;
    bool RunAgain() const;
    // The program names of the selected rows, top to bottom.
    QStringList SelectedPrograms() const;
    // A download or an installer start is going on.
    bool Busy() const { return busy_; }

    void btnUpdateNowClick();
    void btnCancelClick();

protected:
    void reject() override;

private:
    class Observer;
    void ActionChanged();
    void PaintRows();
    bool ConfirmSelection();
    void SetBusy(bool busy);
    void Beep();

    QList<TUpdateProgram> programs_;
    bool busy_ = false;
    bool cancelled_ = false;

    QLabel *imgUpdate_, *lblSelect_, *lblDays_, *lblStatus_;
    QTableWidget *grdPrograms_;
    QGroupBox *radgrpAction_;
    QRadioButton *radPricing_, *radPrograms_;
    QCheckBox *chkSelectAll_, *chkRunAgain_;
    QComboBox *cboDays_;
    QPushButton *btnUpdateNow_, *btnCancel_;
    QProgressBar *pbDownload_;
};

} // namespace vema::update
