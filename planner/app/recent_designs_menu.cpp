/*
 * Keeps the File menu's recent-design entries in step with the stored list. The constructor places
 * a hidden separator and rebuilds on every aboutToShow. Rebuild replaces all numbered entries with
 * one action per stored file. Choose either hands an existing file to the open callback or, for a
 * missing one, drops it from the list and rebuilds.
 */
#include "planner/app/recent_designs_menu.h"

#include "common/platform/prompt.h"
#include "planner/core/recent_designs.h"
#include "planner/widgets/form_support.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

namespace vema::app {

namespace {

// A path as a menu shows it: shortened in the middle, "&" kept as a character.
QString menuText(int number, const QString &file, const QFontMetrics &metrics) {
    // Elided to 420 pixels in the menu's own font, cutting the middle so both the start of the
    // path and the file name stay visible.
    QString shown = metrics.elidedText(QDir::toNativeSeparators(file), Qt::ElideMiddle, 420);
    // Doubled so an ampersand in the path shows as a character; the "&%1" prefix then makes the
    // entry's number its keyboard shortcut.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(number).arg(shown);
}

} // namespace

RecentDesignsMenu::RecentDesignsMenu(QMenu *menu, QAction *before, std::function<void(const QString &)> open)
    : QObject(menu), menu_(menu), before_(before), open_(std::move(open)) {
    separator_ = new QAction(this);
    separator_->setSeparator(true);
    separator_->setObjectName(QStringLiteral("miRecentSeparator"));
    separator_->setVisible(false);
    menu_->insertAction(before_, separator_);
    connect(menu_, &QMenu::aboutToShow, this, [this] { widgets::Guarded([this] { Rebuild(); }); });
}

void RecentDesignsMenu::Rebuild() {
    // The separator's name also starts with miRecent, so it is excluded and reused. removeAction
    // does not delete, and deleteLater lets an action whose triggered slot led here finish first.
    for (QAction *a : menu_->actions())
        if (a->objectName().startsWith(QLatin1String("miRecent")) && a != separator_) {
            menu_->removeAction(a);
            a->deleteLater();
        }
    const QStringList files = RecentDesigns::Load();
    const QFontMetrics metrics(menu_->font());
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        auto *a = new QAction(menuText(i + 1, file, metrics), menu_);
        a->setObjectName(QStringLiteral("miRecent%1").arg(i + 1));
        a->setStatusTip(file);
        a->setToolTip(file);
        connect(a, &QAction::triggered, this,
                [this, file] { widgets::Guarded([this, file] { Choose(file); }); });
        menu_->insertAction(before_, a);
    }
    // Shown only when at least one entry exists, so an empty list leaves no stray divider.
    separator_->setVisible(!files.isEmpty());
}

void RecentDesignsMenu::Choose(const QString &file) {
    // A stale entry is removed and the menu rebuilt before the message, so the list is already
    // correct when the user next opens it.
    if (!QFileInfo(file).isFile()) {
        RecentDesigns::Remove(file);
        Rebuild();
        platform::prompt().information(
            QStringLiteral("The design \"%1\" no longer exists. It is taken off the list of recent designs.")
                .arg(QDir::toNativeSeparators(file)));
        return;
    }
    open_(file);
}

} // namespace vema::app
