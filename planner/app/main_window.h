#pragma once
// TfrmMain: the planner's main window. It owns the design `Site` for its whole
// life and runs every command of the planner: New, Open, Save, Save As and
// the close query, the mode and units changes, the one-page edits of an
// existing design with their temporary copy, the discount commands, and it
// opens the other windows.
//
// EditState (this window) and Site->FileState share the codes
//   0 "Inactive" no design, 1 "Browse" loaded or saved, 2 "Edit" changed by a
//   page edit (or its discount file replaced on opening), 3 "Insert" new design.
// FileState is shown in the status bar; EditState decides whether to ask
// about saving.
#include "planner/app/planner_windows.h"
#include "planner/core/codes.h"
#include "planner/core/command_line.h"
#include "planner/wizard/forms/page_class.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QToolButton;
class QPushButton;

namespace vema {
class TSite;
}

namespace vema::app {

class GaugeProgress;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window and the design (FormCreate): reads every catalog,
    // parses the command line and opens the command-line design.
    TfrmMain(const CommandLine &commandLine, PlannerWindows windows, QWidget *parent = nullptr);
    ~TfrmMain() override;

    TSite &site() const { return *site_; }
    int EditState() const { return editState_; }
    const CommandLine &commandLine() const { return commandLine_; }
    // The start dialog is still to be shown at the first activation.
    bool ShowStartDialog() const { return showStartDialog_; }
    void SetShowStartDialog(bool show) { showStartDialog_ = show; }

    // --- Operations used elsewhere ---------------------------------------------
    void SetFileState(FileState state);
    void SetUnits(Units units);
    void SetMode(bool quikQuote);
    void DesignButtons(bool on);
    void RireRovirLock();
    void RefreshDiscountPanel();

    // --- Commands (handlers of the menus and buttons) ----------------------------
    void miNewClick();
    void miOpenClick();
    void miSaveClick();
    void miSaveAsClick();
    void miExitClick();
    void Options1Click();
    void miSystemDesignerClick();
    void miQuikQuoteClick();
    void miFeetClick();
    void miMetresClick();
    void miChangeDiscountFileClick();
    void ChangeMarkUp1Click();
    void miDiscountsClick();
    void miAboutClick();
    void miGettingHelpClick();
    void tbLOMClick();
    void tbRepeaterClick();
    void tbBSAClick();
    void tbConfigClick();
    // A one-page edit of the design.
    void PageEdit(wizard::PageId page);

    // The close query: true when the design may be discarded (saved, or the
    // user said No); false when the user cancelled or saving did not happen.
    bool CloseQuery();
    // The start dialog and the command the user picked in it.
    void RunStartDialog();

    // The commands' controls, found by name too.
    QAction *miNew, *miOpen, *miSave, *miSaveAs, *miExit, *Options1, *miSystemDesigner, *miQuikQuote,
        *miUnits, *miFeet, *miMetres, *miChangeDiscountFileSeparator, *miChangeDiscountFile, *ChangeMarkUp1,
        *miDiscounts, *mnuLiveUpdate, *LatestNewsFromCorvane1, *miAbout, *miGettingHelp, *InstructionManual1,
        *WavelengthSize1, *VerticalIsolation1, *DowntiltIlluminator1;
    QToolButton *tbNew, *tbOpen, *tbSave, *tbClose, *tbConfig, *tbLOM, *tbRepeater, *tbBSA;
    QPushButton *sbAll, *sbAntenna, *sbSiteLocation, *sbCableAll, *sbTopJumper, *sbBottomJumper, *sbCable,
        *sbHardware, *sbWeatherproofing, *sbGround, *sbGPS;
    QLabel *lblCatalogDate, *lblSupport, *lblGauge, *pnlMode, *pnlState, *pnlUnits, *pnlDiscount;
    QProgressBar *gauge;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildDesignPanel();
    void buildStatusBar();
    void FormCreate();
    void FormShow();
    void FormActivate();

    // New with or without its own close query (the mode and units changes ask first).
    void NewDesign(bool askFirst);
    void FullWizard();
    void OpenDesign();
    void AfterLoading();
    // The open design was changed outside a page edit: state "Edit", so
    // closing asks to save. A new, never saved design stays "Insert"; with
    // no design there is nothing to mark.
    void MarkDesignChanged();
    // Save As: true when the design was written.
    bool SaveAs();
    void OpenListOfMaterials();
    bool NewDesignAvailable(bool quikQuote) const;
    void UpdateCommandAvailability();
    void RememberTempCopy();
    void MarkUnits(Units units);
    void ChangeUnits(Units units);
    void ShowGaugeLabel(const QString &text);
    void HideGaugeLabel();

    PlannerWindows windows_;
    std::unique_ptr<GaugeProgress> progress_;
    std::unique_ptr<TSite> site_;
    CommandLine commandLine_;
    int editState_ = 0;
    bool designOn_ = false;
    Units markedUnits_ = Units::Feet;
    bool showStartDialog_ = true;
    bool shown_ = false;
    bool activated_ = false;
    std::map<QPushButton *, wizard::PageId> pageButtons_;
    QSet<QString> tempCopies_;
};

} // namespace vema::app
