/*
 * Draws the program's picture and builds the planner's small windows: a splash, a start dialog
 * that records which button closed it, and three dialogs that close on any key or click.
 * `towerPicture` paints the tower on a 64-unit grid at any size; the icon, the splash and the
 * About box all use it. `ClickToCloseDialog` closes on a key or a click by accepting, and its
 * subclasses pass their children to its event filter. `ShowGraphicHelp` finds a picture file,
 * loads it into `TfrmDlg` and shows the dialog modally.
 */
#include "planner/core/forms/small_windows.h"

#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "planner/core/forms/form_support.h"
#include "planner/core/forms/product_texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vema::core {

// --- Pictures drawn by the program ------------------------------------------------

namespace {

// A lattice tower with an antenna and radio waves.
QPixmap towerPicture(int size, const QColor &background) {
    // The background is filled first, so a transparent colour gives a picture with only the tower,
    // antenna and waves opaque.
    QPixmap pm(size, size);
    pm.fill(background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is on a 64 by 64 grid, and multiplying by `s` scales it to the
    // pixmap; for a size of 16, s is 0.25 and the tower's top at (32, 14) lands at (8, 3.5).
    const double s = size / 64.0;
    QPen steel(QColor(60, 60, 70), 2.2 * s);
    steel.setCapStyle(Qt::RoundCap);
    p.setPen(steel);
    const QPointF top(32 * s, 14 * s);
    p.drawLine(top, QPointF(18 * s, 60 * s));
    p.drawLine(top, QPointF(46 * s, 60 * s));
    QPen brace(QColor(60, 60, 70), 1.2 * s);
    p.setPen(brace);
    // Four cross-braces zigzag between the legs from y 24 down to y 60, the legs' feet (the fourth
    // ends at 24 + 3 * 9 + 9).
    for (int i = 0; i < 4; ++i) {
        const double y1 = 24 + i * 9, y2 = y1 + 9;
        // The legs' half-width grows by 14 over the 46 units from the top at y 14 to the feet at y
        // 60, so each brace end touches a leg. For the first brace, y1 = 24 gives w1 = 10 * 14 /
        // 46 ≈ 3.04, and y2 = 33 gives w2 ≈ 5.78.
        const double w1 = (y1 - 14) * 14 / 46, w2 = (y2 - 14) * 14 / 46;
        p.drawLine(QPointF((32 - w1) * s, y1 * s), QPointF((32 + w2) * s, y2 * s));
        p.drawLine(QPointF((32 + w1) * s, y1 * s), QPointF((32 - w2) * s, y2 * s));
    }
    // The red antenna mast runs from y 4 to y 16, just above the legs' apex.
    p.setPen(QPen(QColor(200, 30, 30), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32 * s, 4 * s), QPointF(32 * s, 16 * s));
    QPen wave(QColor(0, 90, 200), 1.8 * s);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    // Three arcs of radius 10, 15 and 20 are centred on (32, 9) on the mast. The angles are in
    // sixteenths of a degree: one 80-degree arc spans -40° to 40° on the right, and the other
    // spans 140° to 220° on the left.
    for (int i = 1; i <= 3; ++i) {
        const double r = 5 + i * 5;
        const QRectF arc((32 - r) * s, (9 - r) * s, 2 * r * s, 2 * r * s);
        p.drawArc(arc, -40 * 16, 80 * 16);
        p.drawArc(arc, 140 * 16, 80 * 16);
    }
    return pm;
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    // Several sizes go into one icon, so each place that shows it takes the nearest size instead
    // of scaling a single picture.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(towerPicture(size, Qt::transparent));
    return icon;
}

// --- Splash -----------------------------------------------------------------------

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(420, 240);
    ApplyFormPosition(this, QPoint(110, 120));
}

void TfrmSplash::ShowNow() {
    show();
    raise();
    repaint();
    // The window is painted before start-up work holds the event loop. User input is left queued,
    // so clicks made during start-up do not act yet.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 40, 110));
    g.setColorAt(1, QColor(0, 110, 170));
    p.fillRect(rect(), g);
    // The 128-pixel picture spans x 24 to 152, so the texts start at x 160 to its right.
    p.drawPixmap(24, 40, towerPicture(128, Qt::transparent));
    p.setPen(Qt::white);
    QFont big(QStringLiteral("Arial"), 22, QFont::Bold);
    p.setFont(big);
    p.drawText(QRect(160, 60, width() - 170, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Towerwise"));
    QFont small(QStringLiteral("Arial"), 10);
    p.setFont(small);
    p.drawText(QRect(160, 100, width() - 170, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Antenna system design\nfor base-station sites"));
    p.setPen(QColor(200, 220, 255));
    p.drawText(QRect(16, height() - 30, width() - 32, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Corvane Corporation"));
    // The same bottom strip carries two texts, one aligned left and one aligned right.
    p.drawText(QRect(16, height() - 30, width() - 32, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Loading catalogs..."));
}

// --- Start dialog -------------------------------------------------------------------

TfrmStart::TfrmStart(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Welcome to the Corvane Towerwise"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral(" What would you like to do? "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *rows = new QVBoxLayout(group);
    QStyle *st = style();
    struct Choice {
        QToolButton **button;
        const char *name;
        QString caption;
        QIcon icon;
    };
    const Choice choices[] = {
        {&btnNewDesign, "btnNewDesign", QStringLiteral("Start a New Antenna System Project Design"),
         st->standardIcon(QStyle::SP_FileIcon)},
        {&btnOpenDesign, "btnOpenDesign", QStringLiteral("Open an existing Project Design"),
         st->standardIcon(QStyle::SP_DialogOpenButton)},
        {&btnAntennaUtility, "btnAntennaUtility", QStringLiteral("Activate the Base Station Antenna Utility Program"),
         ProgramIcon()},
        {&btnRepeater, "btnRepeater", QStringLiteral("Configure a Repeater Site System Design"),
         st->standardIcon(QStyle::SP_DriveNetIcon)},
        {&btnRireRovir, "btnRireRovir", QStringLiteral("Select individual components with Rire Rovir mode"),
         st->standardIcon(QStyle::SP_FileDialogDetailedView)},
    };
    // Choices are numbered from 1 in array order, and these numbers are what `StartChoice()`
    // returns and what `choiceButton` maps back. Reordering `choices` changes the meaning of every
    // number, so the header's list and the switch must change with it.
    int choice = 1;
    for (const Choice &c : choices) {
        auto *b = new QToolButton(group);
        b->setObjectName(QLatin1String(c.name));
        b->setText(c.caption);
        // Every picture 32 pixels wide, so the labels line up (a style may
        // have only a small picture for some of them).
        b->setIcon(QIcon(c.icon.pixmap(32, 32).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(42);
        *c.button = b;
        // The number is copied into the lambda, so each button keeps its own value after `choice`
        // moves on.
        const int value = choice++;
        connect(b, &QToolButton::clicked, this, [this, value] {
            startChoice_ = value;
            accept();
        });
        rows->addWidget(b);
    }
    outer->addWidget(group);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, [this] {
        // Close sets 0 explicitly, so a dialog that first closed through another button and is
        // then shown again reports "none".
        startChoice_ = 0;
        reject();
    });
    bottom->addWidget(btnClose);
    outer->addLayout(bottom);
    setMinimumWidth(420);
}

// Any number outside 1 to 5 gives nullptr, and `SetChoiceEnabled` then does nothing.
QToolButton *TfrmStart::choiceButton(int choice) const {
    switch (choice) {
    case 1: return btnNewDesign;
    case 2: return btnOpenDesign;
    case 3: return btnAntennaUtility;
    case 4: return btnRepeater;
    case 5: return btnRireRovir;
    default: return nullptr;
    }
}

void TfrmStart::SetChoiceEnabled(int choice, bool enabled) {
    if (QToolButton *b = choiceButton(choice))
        b->setEnabled(enabled);
}

// --- Windows closed by a key or a click ------------------------------------------------

ClickToCloseDialog::ClickToCloseDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

// Only children that exist when this is called are watched, so subclasses call it at the end of
// their constructors. Taking focus from every child sends key presses to the dialog itself, and
// `keyPressEvent` closes it; this also keeps the read-only memos from taking keys.
void ClickToCloseDialog::watchChildren() {
    for (QWidget *w : findChildren<QWidget *>()) {
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::NoFocus);
    }
}

bool ClickToCloseDialog::eventFilter(QObject *watched, QEvent *event) {
    // Returning true consumes the press, so the child (a memo, for example) never acts on it. Both
    // a click and a key end in `accept()`, and Escape does too, so `exec()` returns Accepted for
    // either way of closing.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ClickToCloseDialog::keyPressEvent(QKeyEvent *) { accept(); }

void ClickToCloseDialog::mousePressEvent(QMouseEvent *) { accept(); }

// --- About --------------------------------------------------------------------------------

namespace {
QPlainTextEdit *readOnlyMemo(QWidget *parent, const QString &name, const QString &text) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setPlainText(text);
    // An arrow replaces the text cursor because the text cannot be edited and a click closes the
    // dialog.
    memo->viewport()->setCursor(Qt::ArrowCursor);
    return memo;
}
} // namespace

TfrmAboutBox::TfrmAboutBox(const QString &versionText, QWidget *parent) : ClickToCloseDialog(parent) {
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(400, 300);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // The member `ProgramIcon` hides the free function of the same name inside this class, so the
    // call needs the `core::` qualifier.
    ProgramIcon->setPixmap(core::ProgramIcon().pixmap(64, 64));
    top->addWidget(ProgramIcon);
    auto *names = new QVBoxLayout;
    ProductName = new QLabel(texts::ProductName(), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    ProductName->setFont(f);
    Version = new QLabel(QStringLiteral("Version: ") + versionText, this);
    Version->setObjectName(QStringLiteral("Version"));
    Copyright = new QLabel(texts::Notice(), this);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setWordWrap(true);
    names->addWidget(ProductName);
    names->addWidget(Version);
    names->addWidget(Copyright);
    top->addLayout(names, 1);
    layout->addLayout(top);
    Comments = readOnlyMemo(this, QStringLiteral("Comments"), texts::AboutDescription());
    layout->addWidget(Comments, 1);
    ApplyFormPosition(this, QPoint(120, 90));
    // This runs last so the labels and the memo made above are all watched.
    watchChildren();
}

TfrmGettingHelp::TfrmGettingHelp(QWidget *parent)
    : ClickToCloseDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmGettingHelp"));
    setWindowTitle(QStringLiteral("Getting Help"));
    setFixedSize(440, 320);
    auto *frame = new QVBoxLayout(this);
    // The window is frameless, so a boxed frame with zero outer margins draws its border.
    auto *box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(box);
    auto *layout = new QVBoxLayout(box);
    ProductName = new QLabel(texts::ProductName(), box);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    ProductName->setFont(f);
    Copyright = new QLabel(texts::Notice(), box);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    layout->addWidget(ProductName);
    layout->addWidget(Copyright);
    Memo1 = readOnlyMemo(box, QStringLiteral("Memo1"), texts::GettingHelpText());
    layout->addWidget(Memo1, 1);
    ApplyFormPosition(this, QPoint(100, 80));
    watchChildren();
}

// --- Graphic help -----------------------------------------------------------------------------

TfrmDlg::TfrmDlg(QWidget *parent)
    : ClickToCloseDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmDlg"));
    setWindowTitle(QStringLiteral("Graphic Help"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1, 1);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(26);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel2 = new QLabel(QStringLiteral("Press any key to continue..."), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(26);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    // Only the picture closes the dialog on a click; any key closes it.
    Image1->installEventFilter(this);
}

// The base class would accept (close) on any click; ignoring the event here leaves closing by
// mouse to the picture's filter.
void TfrmDlg::mousePressEvent(QMouseEvent *event) { event->ignore(); }

bool TfrmDlg::LoadPicture(const QString &path) {
    // The movie is tried first so an animated file plays. It is parented to the dialog, so it is
    // destroyed with the dialog.
    auto *movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        // When the file is not a readable movie, it is read as a still picture; only when that
        // also fails is the picture reported unreadable.
        const QPixmap pm(path);
        if (pm.isNull())
            return false;
        Image1->setPixmap(pm);
        return true;
    }
    movie_ = movie;
    Image1->setMovie(movie_);
    movie_->start();
    return true;
}

void ShowGraphicHelp(const QString &fileName, int width, int height) {
    const QString path = platform::Folders::pictureFile(fileName);
    // An empty path means the picture lookup found no file, and the dialog is never built.
    if (path.isEmpty()) {
        platform::prompt().error(QStringLiteral("Graphic file was not found. Unable to display."));
        return;
    }
    TfrmDlg dlg(QApplication::activeWindow());
    if (!dlg.LoadPicture(path)) {
        platform::prompt().error(QStringLiteral("Graphic file was not found. Unable to display."));
        return;
    }
    // The extra 52 pixels are the two 26-pixel panels under the picture; the layout has no margins
    // or spacing. A request of 300 by 200 gives a 300 by 252 dialog whose picture area is 200
    // high.
    dlg.setFixedSize(width, height + 52);
    CenterOnScreen(&dlg);
    dlg.exec();
}

} // namespace vema::core
