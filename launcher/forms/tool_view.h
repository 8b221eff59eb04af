#pragma once
// The launcher's two views: the tool list in its view styles (large icons, a
// list, details with columns) and the group tree that tools are dropped on.
#include "launcher/view_settings.h"

#include <QStackedWidget>
#include <QTreeWidget>

class QListView;
class QTreeView;
class QStandardItemModel;
class QAbstractItemView;

namespace vema::launcher {

// The drag payload of a tool: its index in the tool list.
QString ToolMimeType();

// The tool list view: one list of items (caption with icon, description,
// created date), each carrying its tool's index, shown as large icons, as a
// list or as details. Items are dragged out to the group tree.
class TToolListView : public QStackedWidget {
    Q_OBJECT
public:
    explicit TToolListView(QWidget *parent = nullptr);

    void Clear();
    void AddItem(const QIcon &icon, const QString &caption, const QString &description,
                 const QString &created, int tool);
    int ItemCount() const;
    QString ItemCaption(int row) const;

    void SetViewStyle(ViewStyle style);
    ViewStyle Style() const { return style_; }
    // The view of the current style.
    QAbstractItemView *CurrentView() const;

    // The tool of the selected item; -1 when none is selected.
    int SelectedTool() const;
    // Selects the item of `tool` (none when it is not shown).
    void SelectTool(int tool);

signals:
    // Double click or Enter on a selected item.
    void ToolActivated(int tool);
    // A click on an item or a change of the selected item.
    void ToolSelected(int tool);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStandardItemModel *model_;
    QListView *icons_;
    QTreeView *details_;
    ViewStyle style_ = ViewStyle::Details;
};

// The group tree: the root node and one node per group. It takes a dragged
// tool only over a group node and reports the drop.
class TGroupTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TGroupTree(QWidget *parent = nullptr);
    // Whether `item` is a group node (a child of the root).
    static bool IsGroup(const QTreeWidgetItem *item);

signals:
    void ToolDropped(int tool, const QString &group);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The group node under `pos` for a drag of a tool; nullptr when refused.
    QTreeWidgetItem *groupAt(const QPoint &pos, const QMimeData *mime) const;
};

} // namespace vema::launcher
