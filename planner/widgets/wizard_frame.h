#pragma once
// TfrmWizard: the one modal window in which every multi-step design runs, one
// page at a time. It keeps the ordered list of page classes (each at most
// once); the pages themselves come and go as the user moves (wizard_page.h).
//
// Driver protocol:
//   1. create the window (WizardWindow points at it while it lives),
//   2. AddPage every class of the sequence, with no button,
//   3. StartPage(first class): the first page is created in the container,
//      becomes CurrentPage and gets screen index 0,
//   4. exec(): 1 when the user finished, 2 when the user cancelled (also
//      closing by the title bar, without the confirmation),
//   5. destroy the window.
//
// The window keeps the size the user gave it for the rest of the program's
// run: each new wizard window opens at the size the last one had when it was
// hidden (never below its minimum).
#include <QDialog>
#include <QList>
#include <QPointer>

class QPushButton;

namespace vema::widgets {

struct PageClass;
class TfrmCorvaneWizardForm;
class TfrmWizard;

// Modal results of a wizard run.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The wizard window in use; empty when no wizard runs.
extern QPointer<TfrmWizard> WizardWindow;
// The page on show, or the page about to replace it during a page change;
// empty while the wizard is finishing or being cancelled.
extern QPointer<TfrmCorvaneWizardForm> CurrentPage;

class TfrmWizard : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWizard(QWidget *parent = nullptr);
    ~TfrmWizard() override;

    QWidget *pnlFormContainer() const { return pnlFormContainer_; }

    // --- Page list -------------------------------------------------------------
    // Each edit passes the Next button of the page that makes it and that
    // page's screen index; the drivers pass no button while they fill the list.
    void AddPage(const PageClass *cls, QPushButton *btnNext = nullptr, int currentIndex = 0);
    void RemovePage(const PageClass *cls, QPushButton *btnNext = nullptr, int currentIndex = 0);
    void InsertPage(const PageClass *cls, int position, QPushButton *btnNext = nullptr, int currentIndex = 0);
    // Caption "&Next >" while pages follow `currentIndex`, else "&Finish"; the
    // current page is repainted so its header shows the new count.
    void UpdateNextButton(QPushButton *btnNext, int currentIndex);

    const QList<const PageClass *> &Pages() const { return pages_; }
    // Puts back a list taken with Pages() (a page's step failed half-way).
    void SetPages(const QList<const PageClass *> &pages) { pages_ = pages; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int IndexOfPage(const PageClass *cls) const { return static_cast<int>(pages_.indexOf(cls)); }
    // The class at `index`, or nullptr outside the list.
    const PageClass *PageAt(int index) const;

    // Step 3 of the protocol: create the first page (screen index 0) and make
    // it CurrentPage. Returns the page.
    TfrmCorvaneWizardForm *StartPage(const PageClass *cls);

    // The title bar's close: the run ends with mrCancel, without the question.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();

    QWidget *pnlFormContainer_;
    QList<const PageClass *> pages_;
};

} // namespace vema::widgets
