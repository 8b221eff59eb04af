#pragma once
// The launcher's main window: the group tree on the left, the welcome page or
// the tools of the chosen group on the right, menus for the view style, the
// update dialog, About and copying a tool into another group.
#include "launcher/tool_list.h"
#include "launcher/view_settings.h"

#include <QMainWindow>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;
class QTreeWidgetItem;

namespace vema::launcher {

class TGroupTree;
class TToolListView;

class TfrmMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Loads the tool list from the registry store, builds the group tree and
    // applies the remembered view options.
    explicit TfrmMainForm(QWidget *parent = nullptr);
    ~TfrmMainForm() override;

    TToolList &Tools() { return tools_; }

    // The tree: root "Kitbench", one node per group in sorted order, expanded.
    void BuildGroupTree();
    // Shows `caption` in the header and the status bar and turns to `page`;
    // on the tool page the list shows the tools of the group `caption`.
    void SelectGroup(const QString &caption, int page);
    // The tools of `group` in the list view, sorted by caption.
    void FillListView(const QString &group);
    void LoadViewSettings();
    // Writes the changed extra groups of the tools and the view options.
    // Throws a vema::Error when either cannot be written.
    void SaveViewSettings();
    void SetViewStyle(ViewStyle style);
    // Starts the selected tool; says so when it cannot start. Nothing when no
    // tool is selected.
    void LaunchSelected();
    // Copies the selected tool into `group` (the question of a drop).
    void CopySelectedToGroup(const QString &group);
    // Shows the About window modally.
    void ShowAbout();

    const QString &ViewStyleCaptionChosen() const { return viewStyleCaption_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void tvGroupsChange();
    void lvToolsSelect(int tool);
    void copyToolToGroup(int tool, const QString &group);
    void popupMenu(const QPoint &globalPos, bool onList);
    const QIcon &iconOf(int tool);

    TToolList tools_;
    std::vector<QIcon> icons_;
    QString viewStyleCaption_;
    bool saved_ = false;

    TGroupTree *tvGroups_ = nullptr;
    TToolListView *lvTools_ = nullptr;
    QLabel *lblHeader_ = nullptr;
    QLabel *sbStatus_ = nullptr;
    QStackedWidget *nbPages_ = nullptr;
    QToolButton *sbWeb_ = nullptr;
    QAction *miUpdate_ = nullptr;
    QAction *miIcon_ = nullptr;
    QAction *miList_ = nullptr;
    QAction *miDetails_ = nullptr;
    QAction *pmIcon_ = nullptr;
    QAction *pmList_ = nullptr;
    QAction *pmDetails_ = nullptr;
    QAction *pmUpdate_ = nullptr;
    QMenu *pmPopup_ = nullptr;
    QMenu *pmCopyTo_ = nullptr;
};

// The web site of the maker that the header's button and About open.
QString MakerWebSite();

} // namespace vema::launcher
