/*
 * Implements the three page levels: the embeddable form with CreateEmbedded, the wizard form with
 * its icon, bottom button bar and client area, and the page base with header, status hint and
 * moves. A move builds the next or previous page hidden in the same container, points CurrentPage
 * at it, then closes this page. Closing runs FormClose, which shows the new page, and closeEvent
 * schedules this page's deletion. Every button handler and control step goes through Run, so an
 * error ends only that handler. FramePageList lets page rules edit the wizard's list with this
 * page's Next button and screen index.
 */
#include "planner/widgets/wizard_page.h"

#include "common/platform/formats.h"
#include "common/platform/prompt.h"
#include "planner/core/page_rules.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"
#include "planner/widgets/page_class.h"
#include "planner/widgets/program_icon.h"
#include "planner/widgets/wizard_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <optional>

namespace vema::widgets {

namespace {

// Keeps an embedded page the size of its panel.
class FillParent : public QObject {
public:
    // Parented to the page, so the filter goes with it; it watches the page's parent panel, not
    // the page itself.
    explicit FillParent(QWidget *page) : QObject(page), page_(page) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Returning false lets the panel handle its own resize too; the page simply follows it.
        if (event->type() == QEvent::Resize && watched == page_->parentWidget())
            page_->setGeometry(page_->parentWidget()->rect());
        return false;
    }

private:
    QWidget *page_;
};

int roundProduct(double value) {
    // All header and client-area positions round fractions of the size through this one helper, so
    // painting and ClientArea agree on pixels.
    return static_cast<int>(fmt::roundHalfEven(value));
}

} // namespace

// --- TfrmBytewrightForm ---------------------------------------------------------

TfrmBytewrightForm::TfrmBytewrightForm(QWidget *parent) : QWidget(parent) {
    QFont f(QStringLiteral("MS Sans Serif"), 8);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);
    resize(521, 377);
}

TfrmCorvaneWizardForm *TfrmBytewrightForm::CreateEmbedded(const PageClass &cls, QWidget *panel) {
    TfrmCorvaneWizardForm *page = cls.create(panel);
    // The page is hidden both before and after the parent and flags change, so it stays hidden
    // until FormShow or the leaving page's FormClose shows it.
    page->hide();
    if (page->parentWidget() != panel)
        page->setParent(panel);
    page->setWindowFlags(Qt::Widget);
    page->hide();
    // With a null panel the page keeps no parent size and gets no fill filter.
    if (panel) {
        page->setGeometry(panel->rect());
        panel->installEventFilter(new FillParent(page));
    }
    // If grid setup or FormCreate throws, the half-built page is deleted and the error passed on,
    // so a caller never receives a page.
    try {
        TImpGrid::FormLoaded(page);
        page->FormCreate();
    } catch (...) {
        delete page;
        throw;
    }
    return page;
}

// --- TfrmBytewrightWizardForm -----------------------------------------------------

TfrmBytewrightWizardForm::TfrmBytewrightWizardForm(QWidget *parent) : TfrmBytewrightForm(parent) {
    resize(568, 435);

    img1_ = new QLabel(this);
    img1_->setObjectName(QStringLiteral("img1"));
    img1_->setGeometry(8, 2, 32, 32);
    img1_->setScaledContents(false);
    // Every page has an icon; a page may show its own.
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));

    Panel4_ = new QWidget(this);
    Panel4_->setObjectName(QStringLiteral("Panel4"));
    Panel4_->setFixedHeight(29);
    auto *layout = new QHBoxLayout(Panel4_);
    layout->setContentsMargins(4, 3, 8, 3);
    layout->setSpacing(0);
    layout->addStretch(1);

    // Each bar button is a fixed 75×23 child of Panel4_ with its object name set.
    auto makeButton = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, Panel4_);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(75, 23);
        return b;
    };
    btnBack_ = makeButton("btnBack", QStringLiteral("< &Back"));
    // Back starts disabled; the page's FormShow enables it when a previous class exists.
    btnBack_->setEnabled(false);
    btnNext_ = makeButton("btnNext", QStringLiteral("&Next >"));
    btnCancel_ = makeButton("btnCancel", QStringLiteral("&Cancel"));
    layout->addWidget(btnBack_);
    layout->addWidget(btnNext_);
    layout->addSpacing(8);
    layout->addWidget(btnCancel_);
}

void TfrmBytewrightWizardForm::SetScreenIndex(int n) {
    screenIndex_ = n;
    update();
}

void TfrmBytewrightWizardForm::SetTitle(const QString &text) {
    title_ = text;
    update();
}

void TfrmBytewrightWizardForm::resizeEvent(QResizeEvent *event) {
    TfrmBytewrightForm::resizeEvent(event);
    // Panel4_ is pinned to the bottom edge at full width and raised above the page's controls on
    // each resize.
    Panel4_->setGeometry(0, height() - Panel4_->height(), width(), Panel4_->height());
    Panel4_->raise();
}

QRect TfrmBytewrightWizardForm::ClientArea() const {
    // The header takes 14% of the height plus 4 pixels: at height 435, 0.14*435 = 60.9 rounds to
    // 61, so the area starts at 65 and is 435-29-65 = 341 high; it is never negative.
    const int top = roundProduct(0.14 * height()) + 4;
    return QRect(0, top, width(), std::max(0, height() - Panel4_->height() - top));
}

// --- TfrmCorvaneWizardForm -----------------------------------------------------------

TfrmCorvaneWizardForm::TfrmCorvaneWizardForm(QWidget *parent) : TfrmBytewrightWizardForm(parent) {
    // The status line is a child of Panel4_ and goes into its layout ahead of the stretch and
    // buttons.
    pnlHint_ = new QLabel(Panel4_);
    pnlHint_->setObjectName(QStringLiteral("pnlHint"));
    // The status line takes the room beside the buttons (at least its
    // designed 231 pixels), so that a long hint is shown whole.
    pnlHint_->setMinimumWidth(231);
    pnlHint_->setFixedHeight(23);
    pnlHint_->setFrameShape(QFrame::Panel);
    pnlHint_->setFrameShadow(QFrame::Sunken);
    pnlHint_->setTextFormat(Qt::PlainText);
    auto *bar = static_cast<QHBoxLayout *>(Panel4_->layout());
    // After this insert the layout holds the status line (stretch 1), then the former stretch at
    // item 1, then the buttons; the 8-pixel spacing goes between the first two.
    bar->insertWidget(0, pnlHint_, 1);
    bar->setStretch(1, 0); // the room before the buttons is the status line's
    bar->insertSpacing(1, 8);

    SetHint(btnBack_, QStringLiteral("Move Back "));
    SetHint(btnNext_, QStringLiteral("Move Forward"));
    SetHint(btnCancel_, QStringLiteral("Cancel Site Creation"));
    btnNext_->setDefault(true);

    // Each handler is virtual and wrapped in Run, so a page override that throws leaves the user
    // on the page with the error shown.
    connect(btnNext_, &QPushButton::clicked, this, [this] { Run([this] { btnNextClick(); }); });
    connect(btnBack_, &QPushButton::clicked, this, [this] { Run([this] { btnBackClick(); }); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { Run([this] { btnCancelClick(); }); });
}

TfrmCorvaneWizardForm::~TfrmCorvaneWizardForm() = default;

void TfrmCorvaneWizardForm::Run(const std::function<void()> &handler) {
    Guarded(handler);
}

const PageClass *TfrmCorvaneWizardForm::NextPageClass() const {
    // Neighbours are read from the wizard's live list at call time, so list edits made on this
    // page count for its next move; with no wizard there is none.
    return WizardWindow ? WizardWindow->PageAt(ScreenIndex() + 1) : nullptr;
}

const PageClass *TfrmCorvaneWizardForm::PreviousPageClass() const {
    return WizardWindow ? WizardWindow->PageAt(ScreenIndex() - 1) : nullptr;
}

void TfrmCorvaneWizardForm::ShowStatusHint() {
    if (!pnlHint_)
        return;
    const QString hint = ApplicationHint();
    // A hint wider than the status line is shown in a smaller font (down to
    // 6 points) rather than cut; the tooltip holds it whole as well.
    QFont font = pnlHint_->parentWidget() ? pnlHint_->parentWidget()->font() : pnlHint_->font();
    // The font starts from Panel4_'s each time, so a later, shorter hint returns to full size;
    // from 8 points the loop tries 7.5, 7 and so on, and stops at 6 even if still too wide.
    const int room = pnlHint_->contentsRect().width() - 4;
    while (QFontMetrics(font).horizontalAdvance(hint) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    pnlHint_->setFont(font);
    pnlHint_->setText(hint);
    pnlHint_->setToolTip(hint);
}

QString TfrmCorvaneWizardForm::ScreenText() const {
    // With ScreenIndex 0 and 5 pages this reads "Wizard - Screen 1 of 5"; with no wizard the total
    // is 0.
    const int pages = WizardWindow ? WizardWindow->PageCount() : 0;
    return QStringLiteral("Wizard - Screen ") + QString::number(ScreenIndex() + 1) + QStringLiteral(" of ") +
           QString::number(pages);
}

void TfrmCorvaneWizardForm::FormCreate() {
    // Routes the application's hint changes to this page's status line.
    SetApplicationHintHandler(this, [this] { ShowStatusHint(); });
    InstallHintStyle();
}

void TfrmCorvaneWizardForm::FormShow() {
    // When no class follows, Next becomes Finish with its own hint, and btnNextClick later decides
    // by that caption.
    btnBack_->setEnabled(PreviousPageClass() != nullptr);
    if (NextPageClass()) {
        btnNext_->setText(QStringLiteral("&Next >"));
    } else {
        SetHint(btnNext_, QStringLiteral("|Finish system design."));
        btnNext_->setText(QStringLiteral("&Finish"));
    }
    // Any hourglass left by the step that built this page is removed, however many times it was
    // set.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    FocusFirstControl();
}

void TfrmCorvaneWizardForm::FocusFirstControl() {
    // A page opens with the keyboard on its first control (in Tab order),
    // never on a button of the bottom panel, where Enter would press Back.
    const QWidget *focused = QApplication::focusWidget();
    // A control already focused inside the page but outside the bottom panel keeps the keyboard.
    if (focused && isAncestorOf(focused) && !Panel4_->isAncestorOf(focused))
        return;
    // The walk follows the focus chain from the page until it comes back to it, taking the first
    // visible, enabled, Tab-focusable control of the page outside Panel4_.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && !Panel4_->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    btnNext_->setFocus(Qt::TabFocusReason);
}

void TfrmCorvaneWizardForm::btnNextClick() {
    // Cleared first so that, on Finish, close() reaches FormClose with no successor to show.
    CurrentPage = nullptr;
    // The caption decides: anything but "&Next >" ends the run with mrOk after closing this page.
    if (btnNext_->text() != QLatin1String("&Next >")) {
        close();
        if (WizardWindow)
            WizardWindow->done(mrOk);
        return;
    }
    const PageClass *next = NextPageClass();
    if (!next) {
        // The list ended under this page: stay, and offer Finish.
        CurrentPage = this;
        btnNext_->setText(QStringLiteral("&Finish"));
        update();
        return;
    }
    TfrmCorvaneWizardForm *page = nullptr;
    try {
        // The new page is built hidden in this page's panel; if that throws, CurrentPage returns
        // to this page and Run shows the error.
        page = CreateEmbedded(*next, parentWidget());
    } catch (...) {
        CurrentPage = this; // the new page could not be made: stay here
        throw;
    }
    CurrentPage = page;
    page->SetScreenIndex(ScreenIndex() + 1);
    // close() runs closeEvent: FormClose shows the new CurrentPage and this page is deleted later.
    close();
}

void TfrmCorvaneWizardForm::NextInOrder(const std::function<bool()> &check,
                                        const std::function<void()> &write) {
    // A null check is skipped; a false one returns before the design or the list is touched.
    if (check && !check())
        return;
    {
        // The design, page list and Next caption are captured before write, so a failure puts all
        // three back; the hourglass ends before the page change.
        HourGlass hourglass;
        const std::function<void()> putBack = KeepDesign();
        const QList<const PageClass *> pages =
            WizardWindow ? WizardWindow->Pages() : QList<const PageClass *>();
        const QString nextCaption = btnNext_->text();
        try {
            if (write)
                write();
        } catch (...) {
            if (putBack)
                putBack();
            if (WizardWindow)
                WizardWindow->SetPages(pages);
            btnNext_->setText(nextCaption);
            update();
            throw;
        }
    }
    // The qualified call runs the base move even when a page overrides btnNextClick, so the
    // override that called NextInOrder is not entered again.
    TfrmCorvaneWizardForm::btnNextClick();
}

std::function<void()> TfrmCorvaneWizardForm::KeepDesign() {
    TSite *site = vema::Site;
    if (!site)
        return {};
    // Captures the site, its state saved now and its FrequencyChanged flag; calling the result
    // restores both.
    return [site, before = site->SaveState(), changed = site->FrequencyChanged] {
        site->RestoreState(before);
        site->FrequencyChanged = changed;
    };
}

void TfrmCorvaneWizardForm::NextByRules(PageProtocol &rules) {
    NextInOrder(
        [&] {
            // A refusal's message is shown with its kind and the check fails; no message means the
            // values pass.
            const std::optional<PageMessage> refused = rules.Check();
            if (refused)
                platform::prompt().message(refused->kind, refused->text);
            return !refused;
        },
        [&] { rules.Write(); });
}

namespace {

// The wizard window's list seen through PageList.
class FramePageList : public PageList {
public:
    // Holds a reference to the page's btnNext_ member rather than its value, so each edit passes
    // the button the page has at that moment.
    FramePageList(TfrmCorvaneWizardForm &page, QPushButton *&btnNext) : page_(page), btnNext_(btnNext) {}

    void Add(PageId page) override {
        // Ids without a registered class, or calls with no wizard window, change nothing.
        if (const PageClass *cls = FindPageClass(page); cls && WizardWindow)
            WizardWindow->AddPage(cls, btnNext_, page_.ScreenIndex());
    }
    void Remove(PageId page) override {
        if (const PageClass *cls = FindPageClass(page); cls && WizardWindow)
            WizardWindow->RemovePage(cls, btnNext_, page_.ScreenIndex());
    }
    void Insert(PageId page, int position) override {
        if (const PageClass *cls = FindPageClass(page); cls && WizardWindow)
            WizardWindow->InsertPage(cls, position, btnNext_, page_.ScreenIndex());
    }
    int IndexOf(PageId page) const override {
        const PageClass *cls = FindPageClass(page);
        // -1 for an unregistered id, no wizard, or a class not in the list.
        return cls && WizardWindow ? WizardWindow->IndexOfPage(cls) : -1;
    }
    int Count() const override { return WizardWindow ? WizardWindow->PageCount() : 0; }
    int CurrentIndex() const override { return page_.ScreenIndex(); }

private:
    TfrmCorvaneWizardForm &page_;
    QPushButton *&btnNext_;
};

} // namespace

PageList &TfrmCorvaneWizardForm::Pages() {
    // Built on first use and kept for the page's life.
    if (!pages_)
        pages_ = std::make_unique<FramePageList>(*this, btnNext_);
    return *pages_;
}

void TfrmCorvaneWizardForm::btnBackClick() {
    CurrentPage = nullptr;
    const PageClass *previous = PreviousPageClass();
    // With no previous class the page stays current and Back is disabled.
    if (!previous) {
        CurrentPage = this;
        btnBack_->setEnabled(false);
        return;
    }
    TfrmCorvaneWizardForm *page = nullptr;
    try {
        page = CreateEmbedded(*previous, parentWidget());
    } catch (...) {
        CurrentPage = this;
        throw;
    }
    CurrentPage = page;
    page->SetScreenIndex(ScreenIndex() - 1);
    close();
}

void TfrmCorvaneWizardForm::btnCancelClick() {
    // Only a Yes ends the run; any other answer leaves the page as it is.
    if (platform::prompt().message(platform::MsgKind::Confirmation,
                                   QStringLiteral("Exit & cancel Site Setup changes?"),
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    // CurrentPage is cleared before close so FormClose shows no other page; then the wizard ends
    // with mrCancel.
    CurrentPage = nullptr;
    close();
    if (WizardWindow)
        WizardWindow->done(mrCancel);
}

void TfrmCorvaneWizardForm::FormClose() {
    // Only a different page made current by a Next or Back move is shown, under a FreezePainting
    // on the wizard window, or on this page's window when there is no wizard.
    if (CurrentPage && CurrentPage != this) {
        FreezePainting freeze(WizardWindow ? static_cast<QWidget *>(WizardWindow.data()) : window());
        CurrentPage->show();
    }
}

void TfrmCorvaneWizardForm::closeEvent(QCloseEvent *event) {
    // FormClose runs before the base close, so the successor is shown while this page is still in
    // place.
    Run([this] { FormClose(); });
    QWidget::closeEvent(event);
    // Released, not destroyed at once: the handler that closed the page may
    // still use it until it returns.
    deleteLater();
}

void TfrmCorvaneWizardForm::showEvent(QShowEvent *event) {
    TfrmBytewrightWizardForm::showEvent(event);
    // Only shows made by code run FormShow, so restoring a minimized window does not reset buttons
    // and focus.
    if (!event->spontaneous())
        Run([this] { FormShow(); });
}

void TfrmCorvaneWizardForm::paintEvent(QPaintEvent *event) {
    // The header is drawn after the base paint, over the page's background.
    TfrmBytewrightWizardForm::paintEvent(event);
    FormPaint();
}

void TfrmCorvaneWizardForm::FormPaint() {
    QPainter p(this);
    const double W = width();
    const double H = height();
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(palette().button());
    // The header rule lies at 8% of the height, from 8% to 97% of the width: at 568×435 that is y
    // 35 from x 45 to 551.
    p.drawLine(roundProduct(0.08 * W), roundProduct(0.08 * H), roundProduct(0.97 * W),
               roundProduct(0.08 * H));

    QFont titleFont = font();
    titleFont.setPointSize(10);
    titleFont.setBold(true);
    p.setFont(titleFont);
    const int titleHeight = QFontMetrics(titleFont).height();
    // The title starts 2% of the width right of the icon, and its bottom sits 1% of the height
    // above the rule.
    const int titleLeft = roundProduct(0.02 * W) + img1_->x() + img1_->width();
    const int titleTop = roundProduct(0.08 * H) - titleHeight - roundProduct(0.01 * H);
    p.drawText(QRect(titleLeft, titleTop, width() - titleLeft, titleHeight), Qt::AlignLeft | Qt::AlignTop,
               Title());

    QFont small = font();
    small.setPointSize(8);
    small.setBold(false);
    p.setFont(small);
    const QFontMetrics fm(small);
    const int right = roundProduct(0.97 * W);
    const QString screen = ScreenText();
    // The screen count is right-aligned to 97% of the width; at height 435 its top is 22 minus the
    // font height minus 9.
    int top = roundProduct(0.05 * H) - fm.height() - roundProduct(0.02 * H);
    p.drawText(QRect(0, top, right, fm.height()), Qt::AlignRight | Qt::AlignTop, screen);

    const QString mail = QStringLiteral("Email: ") + SupportEmail();
    // The email line ends 2% of the height above the 14% mark that ClientArea also uses for its
    // top.
    top = roundProduct(0.14 * H) - fm.height() - roundProduct(0.02 * H);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, top, right, fm.height()), Qt::AlignRight | Qt::AlignTop, mail);
}

// --- Control events raised from code -----------------------------------------------------

void TfrmCorvaneWizardForm::OnRadioClick(QRadioButton *button, std::function<void()> step) {
    // toggled fires on both uncheck and check; the step runs only for the button becoming checked,
    // whether by a click or by setChecked from code.
    connect(button, &QRadioButton::toggled, this, [this, step = std::move(step)](bool checked) {
        if (checked)
            Run(step);
    });
}

void TfrmCorvaneWizardForm::OnComboChange(QComboBox *combo, std::function<void()> step) {
    // One copy of the step is shared by both connections.
    auto shared = std::make_shared<std::function<void()>>(std::move(step));
    // activated fires only when the user picks an item, not on setCurrentIndex; textEdited
    // likewise only for typing, not setText.
    connect(combo, &QComboBox::activated, this, [this, shared](int) { Run(*shared); });
    if (combo->isEditable() && combo->lineEdit())
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, shared](const QString &) { Run(*shared); });
}

} // namespace vema::widgets
