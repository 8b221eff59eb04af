#pragma once
// The File menu's list of the designs opened last ("&1 <file>" to "&4 <file>",
// named miRecent1 to miRecent4), between Save As and Exit. It is made anew
// each time the menu opens. A chosen design that no longer exists is taken off
// the list with a message; another is opened through `open`.
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace vema::app {

class RecentDesignsMenu : public QObject {
    Q_OBJECT
public:
    // The entries go into `menu` before `before`.
    RecentDesignsMenu(QMenu *menu, QAction *before, std::function<void(const QString &)> open);

    // Makes the entries from the stored list (also when the menu opens).
    void Rebuild();
    // What choosing `file` does.
    void Choose(const QString &file);

private:
    QMenu *menu_;
    QAction *before_;
    QAction *separator_;
    std::function<void(const QString &)> open_;
};

} // namespace vema::app
