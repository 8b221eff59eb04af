#pragma once
// The page forms of the wizard, in three levels:
//
//   TfrmBytewrightForm        a plain form that can be embedded in a panel
//   TfrmBytewrightWizardForm  icon img1, bottom panel Panel4 with btnBack,
//                             btnNext, btnCancel, ScreenIndex and Title
//   TfrmCorvaneWizardForm     base of every page of both designers: hints,
//                             status line pnlHint, the painted header and the
//                             Next / Back / Cancel steps
//
// Handlers are virtual members named after the control and event; a page that
// takes one over calls the base handler itself at the point its design says:
//   FormCreate     after the page's controls exist (CreateEmbedded calls it)
//   FormShow       each time the page is shown; pages call the base last
//   btnNextClick   pages check every typed value first, write the design they
//                  edit, then call the base (which moves on); a failed check
//                  returns early
//   btnBackClick, btnCancelClick, FormClose, FormPaint
// An error raised in a handler is shown in an error box and ends that
// handler; the user stays on the page.
//
// Control events raised from code: selecting a radio button (or a TRadioGroup
// item) from code runs its click step exactly as a user's click does, when
// the selection changes; choosing a combo-box item or setting its text from
// code does not run its change step. Connect page logic with OnRadioClick and
// OnComboChange (below) to get this.
#include "planner/core/page_list.h"
#include "planner/core/page_rules.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vema::widgets {

struct PageClass;
class TfrmCorvaneWizardForm;

class TfrmBytewrightForm : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBytewrightForm(QWidget *parent = nullptr);

    // Creates a page of `cls` embedded without border in `panel`, filling it;
    // its FormCreate has run when this returns. The page is not yet shown.
    static TfrmCorvaneWizardForm *CreateEmbedded(const PageClass &cls, QWidget *panel);
};

class TfrmBytewrightWizardForm : public TfrmBytewrightForm {
    Q_OBJECT
public:
    explicit TfrmBytewrightWizardForm(QWidget *parent = nullptr);

    int ScreenIndex() const { return screenIndex_; }
    void SetScreenIndex(int n);
    const QString &Title() const { return title_; }
    void SetTitle(const QString &text);

    // The area between the header and Panel4, where a page places its controls.
    QRect ClientArea() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

    // Controls every page has, named as their object names without the "_";
    // a page sets its icon, hints and captions and passes its Next button
    // when it edits the page list.
    QLabel *img1_;
    QWidget *Panel4_;
    QPushButton *btnBack_;
    QPushButton *btnNext_;
    QPushButton *btnCancel_;

private:
    int screenIndex_ = 0;
    QString title_;
};

class TfrmCorvaneWizardForm : public TfrmBytewrightWizardForm {
    Q_OBJECT
public:
    explicit TfrmCorvaneWizardForm(QWidget *parent = nullptr);
    ~TfrmCorvaneWizardForm() override;

    // The class of the page after / before this one in the wizard's list, or
    // nullptr when that position is outside the list.
    const PageClass *NextPageClass() const;
    const PageClass *PreviousPageClass() const;
    // Puts the application's current long hint into the status line.
    void ShowStatusHint();
    // The header's count: "Wizard - Screen n of m".
    QString ScreenText() const;
    // Unless a control of the page has the keyboard, gives it to the page's
    // first control in Tab order (Next when it has none). The base FormShow
    // ends with it.
    void FocusFirstControl();

    // --- Handlers ------------------------------------------------------------------
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose();
    virtual void btnNextClick();
    virtual void btnBackClick();
    virtual void btnCancelClick();

    // A page's Next in the order that keeps the design whole. `check` parses
    // and checks every typed value into the page's own variables and writes
    // nothing; on a failure it shows the page's message and returns false (the
    // user stays). Then, under the hourglass, `write` stores the values in
    // the design (for the site: Site, the page's parts) and edits the page
    // list; an error raised there puts the design (KeepDesign) and the page
    // list back as they were before (and is shown). Finally the base Next.
    void NextInOrder(const std::function<bool()> &check, const std::function<void()> &write);
    // Next through a page's rules: Check (its message shown, the user stays)
    // then Write, in NextInOrder.
    void NextByRules(PageProtocol &rules);
    // Takes a copy of the design the page's Next writes and returns what puts
    // it back (NextInOrder runs it when the write fails). The base keeps the
    // site design (vema::Site) and its FrequencyChanged flag; the pages of
    // another designer keep their own model.
    virtual std::function<void()> KeepDesign();

    // The wizard's page list as the page's rules edit it: this page's Next
    // button and ScreenIndex go with every edit. Pages whose class is not
    // registered are left out.
    PageList &Pages();

    // --- Control events raised from code --------------------------------------------
    // `step` runs when the radio button becomes checked, by the user or by code.
    void OnRadioClick(QRadioButton *button, std::function<void()> step);
    // `step` runs when the user picks an item or types in the box; never when
    // code sets the item or the text.
    void OnComboChange(QComboBox *combo, std::function<void()> step);

protected:
    virtual void FormPaint();
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Runs a handler; an error it raises is shown and ends it.
    void Run(const std::function<void()> &handler);

    QLabel *pnlHint_ = nullptr; // status line, named "pnlHint"

private:
    std::unique_ptr<PageList> pages_;
};

} // namespace vema::widgets
