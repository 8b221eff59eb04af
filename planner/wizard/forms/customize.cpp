/*
 * Edits the program's default settings in a dialog with one tab for each kind of setting. Each tab
 * and each of its controls carries a "Tag" property with the tab's number: 1 to 4 for the hanger
 * tabs, 5 for grounding, 6 for the congratulations screen and 7 for hoisting grips. The
 * constructor builds the tabs with hangerTab and spacingTab, which register every combo box in
 * `combos_` and every picture label, with the file to load, in `pictures_`. exec runs FormShow,
 * which loads those pictures, fills all controls from `defaults_.NewSettings` and widens the
 * dialog to fit its row of tabs. Reset refills only the current tab from DefSettings. OK requires
 * a value in every combo, then writes all combos and the Congrat choice back into NewSettings.
 */
#include "planner/wizard/forms/customize.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "planner/core/defaults.h"
#include "planner/widgets/form_support.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vema::wizard {

namespace {

// The settings key for the congratulations choice, stored as "Y" or "N".
const QString Congrat = QStringLiteral("Congrat");

// Any code not matched above gets the CXL12 text; only the six codes of the constructor's lists
// are ever passed here.
QString cableText(const QString &code) {
    if (code == QLatin1String("CXL4"))
        return QStringLiteral("CXL4 1/2\" Cable");
    if (code == QLatin1String("CXL45"))
        return QStringLiteral("CXL4.5 5/8\" Cable");
    if (code == QLatin1String("CXL5"))
        return QStringLiteral("CXL5 7/8\" Cable");
    if (code == QLatin1String("CXL6"))
        return QStringLiteral("CXL6 1-1/4\" Cable");
    if (code == QLatin1String("CXL7"))
        return QStringLiteral("CXL7 1-5/8\" Cable");
    return QStringLiteral("CXL12 2 1/4\" Cable");
}

// The tab number held in an object's "Tag" property; an object without the property gives 0.
int tagOf(const QObject *o) {
    return o->property("Tag").toInt();
}

// Values from `from` up to and including `to`, each computed as from + i * step so no rounding
// builds up, with 1e-9 of slack so `to` is kept when rounding lands just above it. For example,
// steps(1, 10, 0.5) gives 19 strings from "1", "1.5" up to "10", because 'g' drops trailing zeros.
QStringList steps(double from, double to, double step) {
    QStringList out;
    for (int i = 0;; ++i) {
        const double v = from + i * step;
        if (v > to + 1e-9)
            break;
        out << QString::number(v, 'g', 6);
    }
    return out;
}

// The grounding-kit picture of the dialog: a feeder run with kits along it.
QPixmap groundingPicture() {
    // A transparent 90 by 150 picture: a thick dark vertical line for the run, and a green lead
    // ending in two short bars at each of three heights.
    QPixmap pm(90, 150);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.drawLine(45, 5, 45, 145);
    p.setPen(QPen(QColor(0, 120, 0), 2));
    for (int y : {20, 75, 130}) {
        p.drawLine(45, y, 75, y + 10);
        p.drawLine(70, y + 14, 80, y + 14);
        p.drawLine(72, y + 17, 78, y + 17);
    }
    return pm;
}

} // namespace

// Spacing choices for the hanger combos: 19 values from 1 to 10 in steps of 0.5.
QStringList TfrmCustomize::SpacingChoices() {
    return steps(1, 10, 0.5);
}
// Grounding-kit intervals: 21 values from 50 to 250 in steps of 10.
QStringList TfrmCustomize::IntervalChoices() {
    return steps(50, 250, 10);
}
// Hoisting-grip intervals: 26 values from 50 to 300 in steps of 10.
QStringList TfrmCustomize::HoistingChoices() {
    return steps(50, 300, 10);
}

TfrmCustomize::TfrmCustomize(TDefault &defaults, QWidget *parent) : QDialog(parent), defaults_(defaults) {
    setObjectName(QStringLiteral("frmCustomize"));
    setWindowTitle(QStringLiteral("Custom Settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFont f(QStringLiteral("MS Sans Serif"), 8);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    PageControl1_->setUsesScrollButtons(true);
    PageControl1_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    layout->addWidget(PageControl1_, 1);

    // The hanger tabs offer different cables: all six for standard hangers, four for snap-in, and
    // five (no CXL12) for click-on and Grabfast. Each combo is named prefix plus code, e.g.
    // "cboSnapCXL5", and that name is also its settings key.
    const QStringList all{QStringLiteral("CXL4"), QStringLiteral("CXL45"), QStringLiteral("CXL5"),
                          QStringLiteral("CXL6"), QStringLiteral("CXL7"),  QStringLiteral("CXL12")};
    const QStringList snap{QStringLiteral("CXL4"), QStringLiteral("CXL5"), QStringLiteral("CXL6"),
                           QStringLiteral("CXL7")};
    const QStringList five{QStringLiteral("CXL4"), QStringLiteral("CXL45"), QStringLiteral("CXL5"),
                           QStringLiteral("CXL6"), QStringLiteral("CXL7")};
    // The hanger tabs get tags 1 to 4 in tab order; the grounding tab is 5, congratulations 6 and
    // hoisting 7.
    PageControl1_->addTab(hangerTab(1, QStringLiteral("cboStd"), all,
                                    QStringLiteral("Standard Hanger shown with Angle Adapter"),
                                    QStringLiteral("stanhang.gif")),
                          QStringLiteral("Standard Hangers"));
    PageControl1_->addTab(hangerTab(2, QStringLiteral("cboSnap"), snap, QStringLiteral("Snap-in Hanger"),
                                    QStringLiteral("snapinhang.gif")),
                          QStringLiteral("Snap-In Hangers"));
    PageControl1_->addTab(hangerTab(3, QStringLiteral("cboCO"), five, QStringLiteral("Click-On Hanger"),
                                    QStringLiteral("clickonhang.gif")),
                          QStringLiteral("Click-On Hangers"));
    PageControl1_->addTab(hangerTab(4, QStringLiteral("cboGF"), five, QStringLiteral("Grabfast Hanger"),
                                    QStringLiteral("grabfasthang.gif")),
                          QStringLiteral("Grabfast Hangers"));

    // Grounding kits.
    {
        // The grounding picture is drawn in code, so it is not added to `pictures_` and needs no
        // file.
        auto *pic = new QLabel;
        pic->setObjectName(QStringLiteral("imgGrounding"));
        pic->setPixmap(groundingPicture());
        PageControl1_->addTab(
            spacingTab(QStringLiteral("tsGrounding"), 5, QStringLiteral("Default spacing for grounding is:"),
                       {QStringLiteral("1 kit at the tower top"), QStringLiteral("1 kit at the tower bottom"),
                        QStringLiteral("1 kit every 200 feet")},
                       QStringLiteral("1 kit every"), QStringLiteral("cboIntervals"), IntervalChoices(), pic),
            QStringLiteral("Grounding Kits"));
    }
    // Congratulations page.
    {
        auto *tab = new QWidget;
        tab->setObjectName(QStringLiteral("tsCongrat"));
        // Tag 6 is given to the tab and to both radio buttons; the radio buttons are not in
        // `combos_`, so Fill and OK handle them on their own.
        tab->setProperty("Tag", 6);
        auto *row = new QHBoxLayout(tab);
        auto *group = new QGroupBox(QStringLiteral("Congratulations Screen Options"), tab);
        auto *g = new QVBoxLayout(group);
        radCongratYes_ = new QRadioButton(QStringLiteral("Show Congratulations Sreen"), group);
        radCongratYes_->setObjectName(QStringLiteral("radCongratYes"));
        radCongratYes_->setProperty("Tag", 6);
        radCongratNo_ = new QRadioButton(QStringLiteral("Don't Show Congratulation Screen"), group);
        radCongratNo_->setObjectName(QStringLiteral("radCongratNo"));
        radCongratNo_->setProperty("Tag", 6);
        // The group keeps the two choices exclusive; Fill switches that off for a moment so it can
        // clear both.
        congratGroup_ = new QButtonGroup(this);
        congratGroup_->addButton(radCongratYes_);
        congratGroup_->addButton(radCongratNo_);
        g->addWidget(radCongratYes_);
        g->addWidget(radCongratNo_);
        auto *left = new QVBoxLayout;
        left->addWidget(group);
        left->addStretch(1);
        row->addLayout(left, 1);
        auto *icon = new QLabel(tab);
        icon->setObjectName(QStringLiteral("imgCongrat"));
        icon->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
        row->addWidget(icon, 0, Qt::AlignTop);
        PageControl1_->addTab(tab, QStringLiteral("Congratulations"));
    }
    // Hoisting grips.
    PageControl1_->addTab(
        spacingTab(QStringLiteral("tsHoisting"), 7, QStringLiteral("Default spacing for hoisting grips is:"),
                   {QStringLiteral("1 at the tower top"), QStringLiteral("1 every 150 feet")},
                   QStringLiteral("1 every"), QStringLiteral("cboHoisting"), HoistingChoices(),
                   addPicture(nullptr, QStringLiteral("hoist3.gif"))),
        QStringLiteral("Hoisting Grips"));

    auto *bottom = new QHBoxLayout;
    btnReset_ = new QPushButton(QStringLiteral("&Reset"), this);
    btnReset_->setObjectName(QStringLiteral("btnReset"));
    widgets::SetHint(btnReset_, QStringLiteral("Return to Recommended settings"));
    btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    widgets::SetHint(btnOK_, QStringLiteral("Accept current settings"));
    btnCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    // Enter accepts, as in every dialog with an OK button (on a focused
    // button, Enter presses that button).
    btnOK_->setDefault(true);
    bottom->addWidget(btnReset_);
    bottom->addStretch(1);
    bottom->addWidget(btnOK_);
    bottom->addWidget(btnCancel_);
    layout->addLayout(bottom);
    connect(btnReset_, &QPushButton::clicked, this,
            widgets::GuardedSlot(this, &TfrmCustomize::btnResetClick));
    connect(btnOK_, &QPushButton::clicked, this, widgets::GuardedSlot(this, &TfrmCustomize::btnOKClick));
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Every tab in view.
    const int tabsWidth = PageControl1_->tabBar()->sizeHint().width() + 16;
    resize(sizeHint().expandedTo(QSize(std::max(376, tabsWidth), 322)));
    setFixedSize(size());
    widgets::CenterOnScreen(this);
}

// Each combo starts with nothing chosen (-1), so a setting missing from the source stays blank and
// OK will refuse it. Every combo goes into `combos_`, which Fill and OK walk.
QComboBox *TfrmCustomize::addCombo(QWidget *parent, const QString &name, int tag, const QStringList &items) {
    auto *cbo = new QComboBox(parent);
    cbo->setObjectName(name);
    cbo->setProperty("Tag", tag);
    cbo->setEditable(false); // only the values of the list
    cbo->addItems(items);
    cbo->setCurrentIndex(-1);
    cbo->setMinimumWidth(60);
    combos_.append(cbo);
    return cbo;
}

// Only the label and the file name are recorded here; the file is read in FormShow, on every
// showing.
QLabel *TfrmCustomize::addPicture(QWidget *parent, const QString &name) {
    auto *pic = new QLabel(parent);
    pic->setObjectName(QStringLiteral("img_") + name);
    pic->setAlignment(Qt::AlignCenter);
    pictures_.append({pic, name});
    return pic;
}

// `picture` must already exist; it is reparented to the new tab and put to the right of the text.
QWidget *TfrmCustomize::spacingTab(const QString &objectName, int tag, const QString &heading,
                                   const QStringList &lines, const QString &choiceLabel,
                                   const QString &comboName, const QStringList &choices, QWidget *picture) {
    auto *tab = new QWidget;
    tab->setObjectName(objectName);
    tab->setProperty("Tag", tag);
    auto *row = new QHBoxLayout(tab);
    auto *text = new QVBoxLayout;
    text->addWidget(new QLabel(heading, tab));
    for (const QString &line : lines) {
        auto *l = new QLabel(line, tab);
        l->setContentsMargins(16, 0, 0, 0);
        text->addWidget(l);
    }
    auto *group = new QGroupBox(QStringLiteral("Change Spacing To"), tab);
    auto *g = new QHBoxLayout(group);
    g->addWidget(new QLabel(choiceLabel, group));
    g->addWidget(addCombo(group, comboName, tag, choices));
    g->addWidget(new QLabel(QStringLiteral("feet"), group));
    g->addStretch(1);
    text->addSpacing(12);
    text->addWidget(group);
    text->addStretch(1);
    row->addLayout(text, 1);
    picture->setParent(tab);
    row->addWidget(picture, 0, Qt::AlignTop);
    return tab;
}

QWidget *TfrmCustomize::hangerTab(int tag, const QString &prefix, const QStringList &codes,
                                  const QString &caption, const QString &picture) {
    auto *tab = new QWidget;
    tab->setProperty("Tag", tag);
    auto *row = new QHBoxLayout(tab);
    auto *grid = new QGridLayout;
    QFont bold = font();
    bold.setBold(true);
    auto *h1 = new QLabel(QStringLiteral("Cable Size"), tab);
    auto *h2 = new QLabel(QStringLiteral("Spacing"), tab);
    h1->setFont(bold);
    h2->setFont(bold);
    grid->addWidget(h1, 0, 0);
    grid->addWidget(h2, 0, 1);
    int r = 1;
    for (const QString &code : codes) {
        grid->addWidget(new QLabel(cableText(code), tab), r, 0);
        // Each cable row gets its own combo with the 1 to 10 foot spacing choices, carrying the
        // tab's tag.
        grid->addWidget(addCombo(tab, prefix + code, tag, SpacingChoices()), r, 1);
        ++r;
    }
    grid->setRowStretch(r, 1);
    row->addLayout(grid);
    auto *right = new QVBoxLayout;
    auto *cap = new QLabel(caption, tab);
    cap->setWordWrap(true);
    cap->setAlignment(Qt::AlignHCenter);
    right->addWidget(cap);
    right->addWidget(addPicture(tab, picture), 1);
    row->addLayout(right, 1);
    return tab;
}

// Each run through exec calls FormShow first, so the pictures and values are reloaded every time;
// a dialog opened any other way skips this.
int TfrmCustomize::exec() {
    FormShow();
    return QDialog::exec();
}

void TfrmCustomize::FormShow() {
    for (auto &[label, name] : pictures_) {
        const QString path = platform::Folders::pictureFile(name);
        QPixmap pm;
        // A picture with an empty path or one that cannot be read throws FileError, and the
        // message names the file in the application folder's GIF subfolder. Pictures are loaded
        // before Fill, so a missing file stops the showing before any value is set.
        if (path.isEmpty() || !pm.load(path))
            throw FileError(
                QStringLiteral("Cannot open file \"%1\". The picture is missing or cannot be read.")
                    .arg(platform::Folders::appFolder() + QStringLiteral("GIF/") + name));
        // Pictures larger than 150 by 200 are scaled down keeping their aspect ratio (300 by 200
        // becomes 150 by 100); smaller ones are used as they are.
        label->setPixmap(pm.width() > 150 || pm.height() > 200
                             ? pm.scaled(150, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : pm);
    }
    PageControl1_->setCurrentIndex(0);
    // Tag 0 fills every combo and the Congrat choice.
    Fill(defaults_.NewSettings, 0);
    fitTabs();
}

void TfrmCustomize::fitTabs() {
    // Every tab in view at the font in use (polished now, as it is shown):
    // the dialog is as wide as its row of tabs, the frames and margins beside it.
    ensurePolished();
    QTabBar *bar = PageControl1_->tabBar();
    bar->ensurePolished();
    // The tab bar's width, plus the tab widget's frame on both sides, 8 pixels, and whatever lies
    // beside the tab widget (at least both layout margins). For example, a 500-pixel bar, a
    // 2-pixel frame and 4-pixel margins give 500 + 4 + 8 + 8 = 520. The dialog is only ever
    // widened here.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, PageControl1_);
    const int beside = width() - PageControl1_->width();
    const int needed =
        bar->sizeHint().width() + 2 * frame + 8 + std::max(beside, 2 * layout()->contentsMargins().left());
    if (width() < needed)
        setFixedWidth(needed);
}

void TfrmCustomize::Fill(const KeyValueList &source, int tag) {
    for (QComboBox *cbo : combos_) {
        // With a non-zero tag, only the combos of that tab are refilled.
        if (tag != 0 && tagOf(cbo) != tag)
            continue;
        // The stored text must match an item exactly, for example "1.5" and not "1.50"; any other
        // value gives index -1 and leaves the combo blank.
        cbo->setCurrentIndex(cbo->findText(source.value(cbo->objectName()), Qt::MatchExactly));
    }
    if (tag == 0 || tag == 6) {
        // An exclusive group will not uncheck its checked button, so exclusivity is turned off
        // while both are cleared. Any value other than "Y" or "N" leaves both unchecked.
        congratGroup_->setExclusive(false);
        radCongratYes_->setChecked(false);
        radCongratNo_->setChecked(false);
        congratGroup_->setExclusive(true);
        const QString value = source.value(Congrat);
        if (value == QLatin1String("Y"))
            radCongratYes_->setChecked(true);
        else if (value == QLatin1String("N"))
            radCongratNo_->setChecked(true);
    }
}

void TfrmCustomize::btnResetClick() {
    // Only the current tab is reset, by its tag: on the grounding tab (tag 5) only cboIntervals
    // changes, and on the congratulations tab only the radio buttons change.
    QWidget *tab = PageControl1_->currentWidget();
    if (tab)
        Fill(defaults_.DefSettings, tagOf(tab));
}

void TfrmCustomize::btnOKClick() {
    // Every setting must be one of its list's values.
    for (QComboBox *cbo : combos_) {
        // A blank combo brings its tab (found by matching tags) to the front, takes the focus and
        // triggers a warning naming that tab; nothing is saved.
        if (cbo->currentIndex() < 0) {
            for (int i = 0; i < PageControl1_->count(); ++i)
                if (tagOf(PageControl1_->widget(i)) == tagOf(cbo))
                    PageControl1_->setCurrentIndex(i);
            cbo->setFocus();
            platform::prompt().message(
                platform::MsgKind::Warning,
                QStringLiteral("Please choose a value from the list for every setting of the \"%1\" tab.")
                    .arg(PageControl1_->tabText(PageControl1_->currentIndex())));
            return;
        }
    }
    // Values are written only after every combo has passed, each under its object name.
    for (QComboBox *cbo : combos_)
        defaults_.NewSettings.setValue(cbo->objectName(), cbo->currentText());
    // If neither radio button is checked, the Congrat value in NewSettings is left as it was.
    if (radCongratYes_->isChecked())
        defaults_.NewSettings.setValue(Congrat, QStringLiteral("Y"));
    if (radCongratNo_->isChecked())
        defaults_.NewSettings.setValue(Congrat, QStringLiteral("N"));
    accept();
}

} // namespace vema::wizard
