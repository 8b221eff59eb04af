/*
 * Builds and runs the launcher's main window. A splitter holds the group tree on the left; on the
 * right a coloured header sits above a stack of two pages, the welcome page (index 0) and the tool
 * page (index 1). The constructor builds the widgets and menus and wires the signals. It then
 * loads the tool list, sizes the lazy icon cache to it, fills the tree and applies the saved view
 * settings, which may select a group. Choosing a tree node calls SelectGroup, which on the tool
 * page refills the list from the tool list. Closing writes the settings once.
 */
#include "launcher/forms/main_form.h"

#include "build_config.h"
#include "common/platform/errors.h"
#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "common/update/forms/updrift_dlg.h"
#include "launcher/forms/about.h"
#include "launcher/forms/launcher_pictures.h"
#include "launcher/forms/tool_view.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vema::launcher {

namespace {

// The splitter between the panels paints a small grip, 6 pixels wide and
// centred vertically.
class GripHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    // Draws six dots 5 pixels apart, starting 15 pixels above the middle of the handle. Each dot
    // is a 2×2 light square with a dark one offset one pixel down and right. For a 400-pixel-high
    // handle the first dot is at y 185 and the last at 210.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const int top = height() / 2 - 15;
        for (int i = 0; i < 6; ++i) {
            const int y = top + i * 5;
            p.fillRect(QRect(1, y, 2, 2), palette().color(QPalette::Light));
            p.fillRect(QRect(2, y + 1, 2, 2), palette().color(QPalette::Dark));
        }
    }
};

// Splitter whose handles are GripHandles; only createHandle differs from QSplitter.
class GripSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle *createHandle() override { return new GripHandle(orientation(), this); }
};

QLabel *pictureLabel(QWidget *parent, const QString &name, const QPixmap &pm) {
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pm);
    return l;
}

} // namespace

QString MakerWebSite() {
    return QStringLiteral(VEMA_WEB_SERVER);
}

TfrmMainForm::TfrmMainForm(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(QStringLiteral("Corvane Kitbench - For Telecommunications System Planning"));
    setWindowIcon(KitbenchIcon());

    // Children may not collapse, so neither panel can be dragged to zero width; the tree also
    // keeps at least 140 pixels.
    auto *splitter = new GripSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(6);
    splitter->setChildrenCollapsible(false);

    tvGroups_ = new TGroupTree(splitter);
    tvGroups_->setMinimumWidth(140);
    // Custom policy, so a right click reaches popupMenu through customContextMenuRequested instead
    // of opening a default menu.
    tvGroups_->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("pnlRight"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);

    auto *header = new QFrame(right);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, QColor(31, 58, 96));
    hp.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(hp);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 3, 3, 3);
    headerLayout->addWidget(pictureLabel(header, QStringLiteral("imgHeader"), KitbenchIcon().pixmap(24, 24)));
    // The leading space separates the caption from the picture; SaveViewSettings trims it before
    // storing the group.
    lblHeader_ = new QLabel(QStringLiteral(" Kitbench Desktop"), header);
    lblHeader_->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader_->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() + 2);
    lblHeader_->setFont(hf);
    headerLayout->addWidget(lblHeader_, 1);
    sbWeb_ = new QToolButton(header);
    sbWeb_->setObjectName(QStringLiteral("sbWeb"));
    sbWeb_->setAutoRaise(true);
    sbWeb_->setIcon(WebIcon());
    sbWeb_->setIconSize(QSize(24, 24));
    sbWeb_->setToolTip(QStringLiteral("Visit ") + MakerWebSite());
    sbWeb_->setFocusPolicy(Qt::NoFocus);
    headerLayout->addWidget(sbWeb_);
    rightLayout->addWidget(header);

    nbPages_ = new QStackedWidget(right);
    nbPages_->setObjectName(QStringLiteral("nbPages"));
    // Page 0 of the stack; SelectGroup shows it for page 0 and shows the tool page for any page
    // above 0.
    auto *welcome = new QWidget(nbPages_);
    welcome->setObjectName(QStringLiteral("Default"));
    welcome->setAutoFillBackground(true);
    QPalette wp = welcome->palette();
    wp.setColor(QPalette::Window, Qt::white);
    welcome->setPalette(wp);
    auto *welcomeLayout = new QVBoxLayout(welcome);
    welcomeLayout->setContentsMargins(24, 24, 24, 24);
    auto *text = new QLabel(
        QStringLiteral(
            "Corvane Corporation is pleased to provide you with Kitbench - a group of system planning "
            "tools to support the design and production of Cellular, PCS, Broadcast, Earth Station and "
            "Microwave systems.\n\nClick one of the icons on the left panel to see the tools available "
            "for your market."),
        welcome);
    text->setObjectName(QStringLiteral("lblWelcome"));
    text->setWordWrap(true);
    welcomeLayout->addWidget(text);
    welcomeLayout->addStretch(1);
    auto *picture = pictureLabel(welcome, QStringLiteral("imgWelcome"), WelcomePicture(180, 150));
    welcomeLayout->addWidget(picture, 0, Qt::AlignHCenter);
    welcomeLayout->addStretch(1);
    nbPages_->addWidget(welcome);

    // Page 1: the tool list above a status bar whose label shows the group's caption or the chosen
    // tool's description.
    auto *power = new QWidget(nbPages_);
    power->setObjectName(QStringLiteral("Power Panel"));
    auto *powerLayout = new QVBoxLayout(power);
    powerLayout->setContentsMargins(0, 0, 0, 0);
    powerLayout->setSpacing(0);
    lvTools_ = new TToolListView(power);
    lvTools_->setContextMenuPolicy(Qt::CustomContextMenu);
    powerLayout->addWidget(lvTools_, 1);
    auto *status = new QStatusBar(power);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    sbStatus_ = new QLabel(status);
    sbStatus_->setObjectName(QStringLiteral("sbStatus"));
    status->addWidget(sbStatus_, 1);
    powerLayout->addWidget(status);
    nbPages_->addWidget(power);
    rightLayout->addWidget(nbPages_, 1);

    splitter->addWidget(tvGroups_);
    splitter->addWidget(right);
    // Only the right panel takes extra width on resize; the first layout gives the tree 180 of 700
    // pixels.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 520});
    setCentralWidget(splitter);

    buildMenus();

    // Queued, so the copy runs from the event loop after TGroupTree::dropEvent has returned, not
    // inside the drop handling.
    connect(tvGroups_, &QTreeWidget::itemSelectionChanged, this, &TfrmMainForm::tvGroupsChange);
    connect(tvGroups_, &TGroupTree::ToolDropped, this, &TfrmMainForm::copyToolToGroup, Qt::QueuedConnection);
    connect(lvTools_, &TToolListView::ToolSelected, this, &TfrmMainForm::lvToolsSelect);
    // The index the signal carries is not used; LaunchSelected reads the selection again.
    connect(lvTools_, &TToolListView::ToolActivated, this, [this](int) { LaunchSelected(); });
    connect(sbWeb_, &QToolButton::clicked, this, [] { platform::ShellOpen(MakerWebSite()); });
    // The tree reports positions in viewport coordinates, so they are mapped from its viewport;
    // false marks the tree, where no tool is offered for copying.
    connect(tvGroups_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popupMenu(tvGroups_->viewport()->mapToGlobal(pos), false); });
    connect(lvTools_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popupMenu(lvTools_->mapToGlobal(pos), true); });
    // This runs after TToolListView set its inner views to NoContextMenu, so the custom policy set
    // here replaces that. Each view maps from its own viewport so the menu opens under the
    // pointer.
    for (QAbstractItemView *view : lvTools_->findChildren<QAbstractItemView *>()) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { popupMenu(view->viewport()->mapToGlobal(pos), true); });
    }

    resize(720, 480);
    // Centres the window on the primary screen's usable area; with no screen the window keeps the
    // position the system gives it.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Order matters: icons_ must match the tool count before anything fills the list, and the tree
    // must exist before LoadViewSettings searches it for the saved group.
    tools_.Load();
    icons_.resize(static_cast<std::size_t>(tools_.Count()));
    BuildGroupTree();
    LoadViewSettings();
    tvGroups_->setFocus();
}

TfrmMainForm::~TfrmMainForm() = default;

void TfrmMainForm::buildMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("miFile"));
    file->setToolTipsVisible(true);
    miUpdate_ = file->addAction(QStringLiteral("&Updrift..."));
    miUpdate_->setObjectName(QStringLiteral("miUpdate"));
    file->addSeparator();
    QAction *close = file->addAction(QStringLiteral("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("miClose"));

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("miView"));
    // A QActionGroup is exclusive by default, so checking one style unchecks the other two of the
    // same menu; the pop-up's style actions get a group of their own.
    auto *mainGroup = new QActionGroup(this);
    miIcon_ = view->addAction(QStringLiteral("&Icon"));
    miList_ = view->addAction(QStringLiteral("&List"));
    miDetails_ = view->addAction(QStringLiteral("&Details"));
    miIcon_->setObjectName(QStringLiteral("miIcon"));
    miList_->setObjectName(QStringLiteral("miList"));
    miDetails_->setObjectName(QStringLiteral("miDetails"));

    QAction *about = menuBar()->addAction(QStringLiteral("&About"), this, &TfrmMainForm::ShowAbout);
    about->setObjectName(QStringLiteral("miAbout"));

    pmPopup_ = new QMenu(this);
    pmPopup_->setObjectName(QStringLiteral("pmPopup"));
    pmPopup_->setToolTipsVisible(true);
    QMenu *popupView = pmPopup_->addMenu(QStringLiteral("&View"));
    auto *popupGroup = new QActionGroup(this);
    pmIcon_ = popupView->addAction(QStringLiteral("&Icon"));
    pmList_ = popupView->addAction(QStringLiteral("&List"));
    pmDetails_ = popupView->addAction(QStringLiteral("&Details"));
    pmIcon_->setObjectName(QStringLiteral("pmIcon"));
    pmList_->setObjectName(QStringLiteral("pmList"));
    pmDetails_->setObjectName(QStringLiteral("pmDetails"));
    pmCopyTo_ = pmPopup_->addMenu(QStringLiteral("&Copy to Group"));
    pmCopyTo_->setObjectName(QStringLiteral("pmCopyTo"));
    pmUpdate_ = pmPopup_->addAction(QStringLiteral("&Updrift..."));
    pmUpdate_->setObjectName(QStringLiteral("pmUpdate"));

    // Three styles each for the menu bar and the pop-up; the object name prefix "mi" decides which
    // action group an action joins.
    const std::pair<QAction *, ViewStyle> items[] = {
        {miIcon_, ViewStyle::Icon}, {miList_, ViewStyle::List}, {miDetails_, ViewStyle::Details},
        {pmIcon_, ViewStyle::Icon}, {pmList_, ViewStyle::List}, {pmDetails_, ViewStyle::Details}};
    for (const auto &[action, style] : items) {
        action->setCheckable(true);
        (action->objectName().startsWith(QLatin1String("mi")) ? mainGroup : popupGroup)->addAction(action);
        // style is copied into the capture because C++17 lambdas cannot capture a structured
        // binding directly.
        connect(action, &QAction::triggered, this, [this, style = style] { SetViewStyle(style); });
    }

    // The update dialog, with no program chosen beforehand.
    for (QAction *update : {miUpdate_, pmUpdate_})
        connect(update, &QAction::triggered, this, [this] { update::TUpdriftDlg(this).Execute(); });
}

// Rebuilds from scratch, so it can be called again after the groups change; every group is a
// direct child of the root.
void TfrmMainForm::BuildGroupTree() {
    tvGroups_->clear();
    auto *root = new QTreeWidgetItem(tvGroups_, {QStringLiteral("Kitbench")});
    root->setIcon(0, KitbenchIcon());
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString &group : tools_.Groups()) {
        auto *node = new QTreeWidgetItem(root, {group});
        node->setIcon(0, groupIcon);
    }
    tvGroups_->expandAll();
}

// The root leads to the welcome page with DesktopCaption as the caption; any other node is taken
// as a group and opens the tool page. An empty selection changes nothing.
void TfrmMainForm::tvGroupsChange() {
    const QList<QTreeWidgetItem *> selected = tvGroups_->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *node = selected.first();
    if (!node->parent())
        SelectGroup(DesktopCaption(), 0);
    else
        SelectGroup(node->text(0), 1);
}

void TfrmMainForm::SelectGroup(const QString &caption, int page) {
    sbStatus_->setText(caption);
    lblHeader_->setText(caption);
    nbPages_->setCurrentIndex(page > 0 ? 1 : 0);
    if (page > 0)
        FillListView(caption);
}

// Icons are built on first use and kept in icons_, one slot per tool; a null slot means not yet
// built. at() throws std::out_of_range for an index outside the size set in the constructor.
const QIcon &TfrmMainForm::iconOf(int tool) {
    QIcon &icon = icons_.at(static_cast<std::size_t>(tool));
    if (icon.isNull())
        icon = ToolIcon(tools_.Items(tool).Icon);
    return icon;
}

// The sort is stable and ignores case, so "beta", "Alpha", "alpha" show as "Alpha", "alpha",
// "beta", and equal captions keep their order in the group. Each row carries its tool index i.
void TfrmMainForm::FillListView(const QString &group) {
    lvTools_->Clear();
    QList<int> shown = tools_.ToolsOfGroup(group);
    std::stable_sort(shown.begin(), shown.end(), [this](int a, int b) {
        return tools_.Items(a).MenuCaption.compare(tools_.Items(b).MenuCaption, Qt::CaseInsensitive) < 0;
    });
    for (int i : shown) {
        const TToolItem &tool = tools_.Items(i);
        lvTools_->AddItem(iconOf(i), tool.MenuCaption, tool.Description, tool.Created, i);
    }
}

// A negative index means no tool, and the status bar keeps its text.
void TfrmMainForm::lvToolsSelect(int tool) {
    if (tool >= 0)
        sbStatus_->setText(tools_.Items(tool).Description);
}

// Both the menu bar and the pop-up check the action of the style, so the two menus stay in step.
// The caption kept for saving is the menu bar action's text, ampersand included, such as
// "&Details".
void TfrmMainForm::SetViewStyle(ViewStyle style) {
    lvTools_->SetViewStyle(style);
    QAction *main = style == ViewStyle::Icon ? miIcon_ : style == ViewStyle::List ? miList_ : miDetails_;
    QAction *popup = style == ViewStyle::Icon ? pmIcon_ : style == ViewStyle::List ? pmList_ : pmDetails_;
    main->setChecked(true);
    popup->setChecked(true);
    viewStyleCaption_ = main->text();
}

// The saved style is applied first. Then the first tree node, iterating from the root, whose text
// equals the saved group becomes current, and through tvGroupsChange this turns the page. If no
// node matches, the tree stays unselected.
void TfrmMainForm::LoadViewSettings() {
    const TViewSettings settings = TViewSettings::Load();
    SetViewStyle(ViewStyleOf(settings.ViewStyle));
    QTreeWidgetItemIterator it(tvGroups_);
    for (; *it; ++it)
        if ((*it)->text(0) == settings.Group) {
            tvGroups_->setCurrentItem(*it);
            return;
        }
}

// Extra groups are written first; if that throws, the view options are not written. The group is
// the header text trimmed, so the leading space of the first caption is not stored.
void TfrmMainForm::SaveViewSettings() {
    tools_.SaveAddtlGroups();
    TViewSettings settings;
    settings.Group = lblHeader_->text().trimmed();
    settings.Page = nbPages_->currentIndex();
    settings.ViewStyle = viewStyleCaption_;
    settings.Save();
}

// When Launch returns false, an error names the tool's caption and program path.
void TfrmMainForm::LaunchSelected() {
    const int tool = lvTools_->SelectedTool();
    if (tool < 0)
        return;
    const TToolItem &item = tools_.Items(tool);
    if (!item.Launch())
        platform::prompt().error(
            QStringLiteral("Could not start %1 (%2).").arg(item.MenuCaption, item.ExePath));
}

void TfrmMainForm::CopySelectedToGroup(const QString &group) {
    copyToolToGroup(lvTools_->SelectedTool(), group);
}

// Indexes outside the tool list, including -1 for no selection, are ignored.
void TfrmMainForm::copyToolToGroup(int tool, const QString &group) {
    if (tool >= 0 && tool < tools_.Count())
        tools_.CopyToGroup(tool, group);
}

// The Copy to Group submenu is rebuilt each time the menu opens. Each entry captures the tool
// selected at that moment and is disabled when the tool already belongs to that group. From the
// tree no tool is offered, so every entry and the submenu are disabled.
void TfrmMainForm::popupMenu(const QPoint &globalPos, bool onList) {
    pmCopyTo_->clear();
    const int tool = onList ? lvTools_->SelectedTool() : -1;
    for (const QString &group : tools_.Groups()) {
        QAction *a = pmCopyTo_->addAction(group, this, [this, tool, group] { copyToolToGroup(tool, group); });
        a->setEnabled(tool >= 0 && !tools_.Items(tool).BelongsTo(group));
    }
    pmCopyTo_->setEnabled(tool >= 0 && !tools_.Groups().isEmpty());
    pmPopup_->popup(globalPos);
}

void TfrmMainForm::ShowAbout() {
    TfrmAbout about(this);
    about.exec();
}

// saved_ makes the settings be written at most once even if closing is asked again. An exception
// while saving is shown, and the window still closes.
void TfrmMainForm::closeEvent(QCloseEvent *event) {
    if (!saved_) {
        try {
            SaveViewSettings();
        } catch (const std::exception &e) {
            platform::prompt().error(ErrorMessage(e));
        }
        saved_ = true;
    }
    QMainWindow::closeEvent(event);
}

} // namespace vema::launcher
