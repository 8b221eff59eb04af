/*
 * Implements the tool list, the group tree and the drag that links them. The list keeps one
 * three-column QStandardItemModel whose first column carries each tool's index. A QListView (icon
 * and list styles) and a QTreeView (details) both show that model and share one selection model,
 * so the selection survives a change of style. Dragging an item puts the index as text under
 * ToolMimeType. The group tree accepts that payload only over a group node and emits ToolDropped
 * with the index and the group's text.
 */
#include "launcher/forms/tool_view.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTreeView>

namespace vema::launcher {

namespace {

// Role holding the tool index; only column 0 sets it.
const int toolRole = Qt::UserRole + 1;

// Reads the index from a drag payload: "7" gives 7, and a missing payload, another format or
// non-numeric text gives -1. A negative number is returned as it is, and callers treat any value
// below 0 as no tool.
int toolOf(const QMimeData *mime) {
    if (!mime || !mime->hasFormat(ToolMimeType()))
        return -1;
    bool ok = false;
    const int tool = QString::fromLatin1(mime->data(ToolMimeType())).toInt(&ok);
    return ok ? tool : -1;
}

// The items' model: a dragged item carries its tool's index.
class ToolModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QStringList mimeTypes() const override { return {ToolMimeType()}; }
    // With row selection the indexes cover every column of a row, so each is mapped to column 0.
    // The first index carrying a tool builds the payload, so only one tool is dragged; the result
    // is nullptr when none qualifies.
    QMimeData *mimeData(const QModelIndexList &indexes) const override {
        for (const QModelIndex &index : indexes) {
            const QVariant tool = index.siblingAtColumn(0).data(toolRole);
            if (!tool.isValid())
                continue;
            auto *mime = new QMimeData;
            mime->setData(ToolMimeType(), QByteArray::number(tool.toInt()));
            return mime;
        }
        return nullptr;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
};

} // namespace

QString ToolMimeType() {
    return QStringLiteral("application/x-corvane-kitbench-tool");
}

TToolListView::TToolListView(QWidget *parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("lvTools"));
    // Zero rows and three columns: caption with icon, description, created.
    model_ = new ToolModel(0, 3, this);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Desciption"), QStringLiteral("Created")});

    icons_ = new QListView(this);
    icons_->setObjectName(QStringLiteral("lvToolsIcons"));
    icons_->setModel(model_);
    icons_->setModelColumn(0);

    details_ = new QTreeView(this);
    details_->setObjectName(QStringLiteral("lvToolsDetails"));
    details_->setModel(model_);
    // The details view takes the list view's selection model so both views show one selection;
    // setSelectionModel does not delete the model it replaces, so that model is deleted here.
    QItemSelectionModel *own = details_->selectionModel();
    details_->setSelectionModel(icons_->selectionModel());
    delete own;
    details_->setRootIsDecorated(false);
    details_->setItemsExpandable(false);
    details_->setUniformRowHeights(true);
    details_->setAllColumnsShowFocus(true);
    details_->header()->setSectionsMovable(false);
    details_->setColumnWidth(0, 160);
    details_->setColumnWidth(1, 260);

    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(icons_), static_cast<QAbstractItemView *>(details_)}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setDefaultDropAction(Qt::CopyAction);
        view->setContextMenuPolicy(Qt::NoContextMenu); // the pop-up menu is the view's own
        // The filter catches Return and Enter in either view; see eventFilter.
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
            if (index.isValid() && SelectedTool() >= 0)
                emit ToolActivated(SelectedTool());
        });
        connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
            if (index.isValid() && SelectedTool() >= 0)
                emit ToolSelected(SelectedTool());
        });
    }
    // Selection changes made by keys or by SelectTool also report the tool, not only clicks.
    connect(icons_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (SelectedTool() >= 0)
            emit ToolSelected(SelectedTool());
    });
    addWidget(icons_);
    addWidget(details_);
    // Details is the starting style, matching style_'s initial value.
    SetViewStyle(ViewStyle::Details);
}

void TToolListView::Clear() {
    model_->removeRows(0, model_->rowCount());
}

void TToolListView::AddItem(const QIcon &icon, const QString &caption, const QString &description,
                            const QString &created, int tool) {
    // Only column 0 carries the tool index and the tooltip; no cell is editable or a drop target.
    auto *name = new QStandardItem(icon, caption);
    name->setData(tool, toolRole);
    name->setToolTip(description);
    QList<QStandardItem *> row{name, new QStandardItem(description), new QStandardItem(created)};
    for (QStandardItem *item : row) {
        item->setEditable(false);
        item->setDropEnabled(false);
    }
    model_->appendRow(row);
}

int TToolListView::ItemCount() const {
    return model_->rowCount();
}

QString TToolListView::ItemCaption(int row) const {
    // An empty string for a row outside the model.
    return model_->item(row, 0) ? model_->item(row, 0)->text() : QString();
}

// Icon and List restyle the one QListView; Details only sets the tree view's icon size and
// switches to it.
void TToolListView::SetViewStyle(ViewStyle style) {
    style_ = style;
    switch (style) {
    case ViewStyle::Icon:
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize(QSize(32, 32));
        icons_->setGridSize(QSize(96, 72));
        icons_->setFlow(QListView::LeftToRight);
        icons_->setWrapping(true);
        icons_->setWordWrap(true);
        icons_->setMovement(QListView::Static);
        icons_->setResizeMode(QListView::Adjust);
        icons_->setSpacing(0);
        setCurrentWidget(icons_);
        break;
    case ViewStyle::List:
        icons_->setViewMode(QListView::ListMode);
        icons_->setIconSize(QSize(16, 16));
        icons_->setGridSize(QSize());
        icons_->setFlow(QListView::TopToBottom);
        icons_->setWrapping(true);
        icons_->setWordWrap(false);
        icons_->setMovement(QListView::Static);
        icons_->setResizeMode(QListView::Adjust);
        icons_->setSpacing(2);
        setCurrentWidget(icons_);
        break;
    case ViewStyle::Details:
        details_->setIconSize(QSize(16, 16));
        setCurrentWidget(details_);
        break;
    }
    // Each mode change of a list view resets its drag settings.
    icons_->setDragEnabled(true);
    icons_->setDragDropMode(QAbstractItemView::DragOnly);
}

QAbstractItemView *TToolListView::CurrentView() const {
    return style_ == ViewStyle::Details ? static_cast<QAbstractItemView *>(details_)
                                        : static_cast<QAbstractItemView *>(icons_);
}

// Reads the shared selection through icons_, so it works in every style. Returns -1 when nothing
// is selected or no selected cell's row carries a tool.
int TToolListView::SelectedTool() const {
    const QModelIndexList rows = icons_->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : rows) {
        const QVariant tool = index.siblingAtColumn(0).data(toolRole);
        if (tool.isValid())
            return tool.toInt();
    }
    return -1;
}

// Finds the first row whose column 0 holds tool and makes it current, selected as a whole row.
// When no row matches, the selection is cleared.
void TToolListView::SelectTool(int tool) {
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->item(row, 0)->data(toolRole).toInt() == tool) {
            const QModelIndex index = model_->index(row, 0);
            icons_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
            return;
        }
    icons_->selectionModel()->clearSelection();
}

bool TToolListView::eventFilter(QObject *watched, QEvent *event) {
    // Return and Enter are consumed even with nothing selected, so the view's own key handling
    // never sees them; other events pass on.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (SelectedTool() >= 0)
                emit ToolActivated(SelectedTool());
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

// Accepts drops but shows no drop indicator; with DropOnly the tree never starts drags.
TGroupTree::TGroupTree(QWidget *parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("tvGroups"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
}

// A group node's parent is itself top-level, so groups sit on the second level; null and the root
// give false.
bool TGroupTree::IsGroup(const QTreeWidgetItem *item) {
    return item && item->parent() && !item->parent()->parent();
}

QTreeWidgetItem *TGroupTree::groupAt(const QPoint &pos, const QMimeData *mime) const {
    if (toolOf(mime) < 0)
        return nullptr;
    QTreeWidgetItem *item = itemAt(pos);
    return IsGroup(item) ? item : nullptr;
}

// Entering accepts any tool payload wherever the pointer is; dragMoveEvent then narrows acceptance
// to group nodes.
void TGroupTree::dragEnterEvent(QDragEnterEvent *event) {
    if (toolOf(event->mimeData()) >= 0) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TGroupTree::dragMoveEvent(QDragMoveEvent *event) {
    if (groupAt(event->position().toPoint(), event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// Checks the position once more, then reports the tool index and the group node's text; whoever
// handles ToolDropped does the copy.
void TGroupTree::dropEvent(QDropEvent *event) {
    QTreeWidgetItem *group = groupAt(event->position().toPoint(), event->mimeData());
    if (!group) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit ToolDropped(toolOf(event->mimeData()), group->text(0));
}

} // namespace vema::launcher
