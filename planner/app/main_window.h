#pragma once
// TfrmMain: the planner's main window. It builds the menus, the toolbar, the
// design buttons and the status bar, hands each command to the design
// session (DesignSession: New, Open, Save, Save As, the close query, the
// page edits, the mode and units changes) and shows the session's state in
// one place (ShowState). It owns the design `Site` for its whole life and
// opens the other windows.
#include "planner/app/planner_windows.h"
#include "planner/core/codes.h"
#include "planner/core/command_line.h"
#include "planner/core/design_session.h"
#include "planner/wizard/forms/page_class.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>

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
class RecentDesignsMenu;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window and the design (FormCreate): reads every catalog,
    // parses the command line and opens the command-line design.
    TfrmMain(const CommandLine &commandLine, PlannerWindows windows, QWidget *parent = nullptr);
    ~TfrmMain() override;

    TSite &site() const { return *site_; }
    DesignSession &session() const { return *session_; }
    const CommandLine &commandLine() const { return commandLine_; }
    // The start dialog is still to be shown at the first activation.
    bool ShowStartDialog() const { return showStartDialog_; }
    void SetShowStartDialog(bool show) { showStartDialog_ = show; }

    // Shows the session's state: the status panels, the menu marks and which
    // commands and design buttons are available.
    void ShowState();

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
    void miOpenRepeaterClick();
    void tbBSAClick();
    void tbConfigClick();
    // A one-page edit of the design.
    void PageEdit(wizard::PageId page);

    // The close query: true when the design may be discarded (saved, or the
    // user said No); false when the user cancelled or saving did not happen.
    bool CloseQuery();
    // The start dialog and the command the user picked in it.
    void RunStartDialog();

    // The text of the state panel, as the status bar shows it.
    QString stateText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A design file dropped on the window is opened (after the close query).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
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

    // What the session needs of the windows.
    DesignSessionHooks sessionHooks();
    bool runFullWizard();
    std::optional<QString> newDesignDiscountFile();
    bool NewDesignAvailable(bool quikQuote) const;
    void ShowGaugeLabel(const QString &text);
    void HideGaugeLabel();

    // Controls, named as their object names without the "_".
    QAction *miNew_, *miOpen_, *miSave_, *miSaveAs_, *miRepeater_, *miOpenRepeater_, *miExit_, *Options1_,
        *miSystemDesigner_, *miQuikQuote_, *miUnits_, *miFeet_, *miMetres_, *miChangeDiscountFileSeparator_,
        *miChangeDiscountFile_, *ChangeMarkUp1_, *miDiscounts_, *mnuLiveUpdate_, *LatestNewsFromCorvane1_,
        *miAbout_, *miGettingHelp_, *InstructionManual1_, *WavelengthSize1_, *VerticalIsolation1_,
        *DowntiltIlluminator1_;
    QToolButton *tbNew_, *tbOpen_, *tbSave_, *tbClose_, *tbConfig_, *tbLOM_, *tbRepeater_, *tbBSA_;
    QPushButton *sbAll_, *sbAntenna_, *sbSiteLocation_, *sbCableAll_, *sbTopJumper_, *sbBottomJumper_,
        *sbCable_, *sbHardware_, *sbWeatherproofing_, *sbGround_, *sbGPS_;
    QLabel *lblCatalogDate_, *lblSupport_, *lblGauge_, *pnlMode_, *pnlState_, *pnlUnits_, *pnlDiscount_;
    QProgressBar *gauge_;

    PlannerWindows windows_;
    std::unique_ptr<GaugeProgress> progress_;
    RecentDesignsMenu *recentDesigns_ = nullptr;
    std::unique_ptr<TSite> site_;
    std::unique_ptr<DesignSession> session_;
    CommandLine commandLine_;
    bool showStartDialog_ = true;
    bool shown_ = false;
    bool activated_ = false;
    std::map<QPushButton *, wizard::PageId> pageButtons_;
};

} // namespace vema::app
