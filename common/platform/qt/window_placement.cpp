/*
 * Remembers each window's position and size under a key, across runs, in a "Windows" section of an
 * ini file in the user folder. All state sits in one static Store. places holds this run's places,
 * and inFile mirrors the file so that unchanged places are not written again. rememberPlacement
 * reads the file once, applies any remembered place and attaches a PlacementKeeper that saves the
 * place when the program hides the window. setWindowSettingsFile must come before
 * rememberPlacement, because calling it later forgets every place.
 */
#include "common/platform/qt/window_placement.h"

#include "common/platform/folders.h"
#include "common/platform/ini_file.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <map>
#include <optional>

namespace vema::platform {

namespace {

const QString Section = QStringLiteral("Windows");
// The window property set on a window given its remembered place.
const char *const RestoredProperty = "vemaPlaceRestored";

struct Placement {
    QRect rect;
    bool maximized = false;
    bool operator==(const Placement &o) const { return rect == o.rect && maximized == o.maximized; }
};

struct Store {
    QString fileName;                    // "" : the run only
    bool loaded = false;                 // the file's places were read
    std::map<QString, Placement> places; // this run's places (and the file's)
    std::map<QString, Placement> inFile; // what the file holds
};

Store &store() {
    static Store s;
    return s;
}

// Resolves the file name against the user folder; the result is both read by loadFile and written
// by save.
QString userCopy() {
    return Folders::resolve(Folders::userFolder(), store().fileName);
}

// Accepts "x,y,w,h" or "x,y,w,h,max". For example, "10,20,800,600,max" gives a maximized 800x600
// place at 10,20. A size of zero or less, a size over 100000, a non-number, or a fifth field other
// than "max" rejects the value.
std::optional<Placement> parse(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 4 && parts.size() != 5)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (v[2] <= 0 || v[3] <= 0 || v[2] > 100000 || v[3] > 100000)
        return std::nullopt;
    Placement p;
    p.rect = QRect(v[0], v[1], v[2], v[3]);
    if (parts.size() == 5) {
        if (parts[4].trimmed() != QLatin1String("max"))
            return std::nullopt;
        p.maximized = true;
    }
    return p;
}

QString format(const Placement &p) {
    QString text = QStringLiteral("%1,%2,%3,%4")
                       .arg(p.rect.left())
                       .arg(p.rect.top())
                       .arg(p.rect.width())
                       .arg(p.rect.height());
    if (p.maximized)
        text += QStringLiteral(",max");
    return text;
}

// The file's places, read once (a file that cannot be read keeps none).
void loadFile() {
    Store &s = store();
    if (s.loaded || s.fileName.isEmpty())
        return;
    // loaded is set before the file is read, so a read that fails is not tried again this run.
    s.loaded = true;
    try {
        const IniFile ini(userCopy());
        for (const QString &line : ini.readSectionValues(Section)) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString key = line.left(eq);
            if (const auto p = parse(line.mid(eq + 1))) {
                s.inFile[key] = *p;
                // try_emplace keeps a place already saved this run rather than the file's older
                // one.
                s.places.try_emplace(key, *p);
            }
        }
    } catch (...) {
    }
}

void save(const QString &key, const Placement &p) {
    Store &s = store();
    // The run's place is updated even when the write below fails.
    s.places[key] = p;
    if (s.fileName.isEmpty())
        return;
    const auto it = s.inFile.find(key);
    // The write is skipped when the file already holds this same place.
    if (it != s.inFile.end() && it->second == p)
        return;
    try {
        IniFile ini(userCopy());
        ini.writeString(Section, key, format(p));
        // inFile changes only after a successful write, so a failed write is tried again on the
        // next save.
        s.inFile[key] = p;
    } catch (...) {
        // Not remembered beyond this run; nothing the user must hear about.
    }
}

// The screen under the middle of the window's top edge (where its title bar is).
QScreen *screenOf(const QRect &rect) {
    // Using the top edge's middle keeps a window where it was as long as its title bar lies on a
    // screen, even when its body runs off that screen.
    return QGuiApplication::screenAt(QPoint(rect.center().x(), rect.top()));
}

void restore(QWidget *window, const Placement &p) {
    if (QScreen *screen = screenOf(p.rect)) {
        QRect r = p.rect;
        // The size is cut to the screen's free area with the position kept; for example, 2000x1200
        // on a 1920x1040 area becomes 1920x1040.
        r.setSize(r.size().boundedTo(screen->availableGeometry().size()));
        window->setGeometry(r);
    } else {
        // No screen there any more: the size only, centred where the window is.
        QScreen *here = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!here)
            return;
        const QRect available = here->availableGeometry();
        window->resize(p.rect.size().boundedTo(available.size()));
        QRect r = window->geometry();
        r.moveCenter(available.center());
        window->move(r.topLeft());
    }
    if (p.maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

class PlacementKeeper : public QObject {
public:
    // Parented to the window, so the keeper is destroyed along with it.
    PlacementKeeper(QWidget *window, QString key) : QObject(window), window_(window), key_(std::move(key)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A window closed or hidden by the program; a minimized one keeps its place.
        if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous() &&
            !window_->isMinimized()) {
            const bool maximized = window_->isMaximized();
            // A maximized window stores its normal geometry with the max flag, so restore brings
            // back both the unmaximized rect and the maximized state.
            save(key_, Placement{maximized ? window_->normalGeometry() : window_->geometry(), maximized});
        }
        // The event is passed on and never consumed.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
    QString key_;
};

} // namespace

// Forgets every place, so the new file is read afresh by the next rememberPlacement. An empty name
// keeps places for this run only.
void setWindowSettingsFile(const QString &name) {
    Store &s = store();
    s.fileName = name;
    s.loaded = false;
    s.inFile.clear();
    s.places.clear();
}

void rememberPlacement(QWidget *window, const QString &key) {
    if (!window)
        return;
    // An empty key falls back to the window's object name; with neither, nothing is remembered.
    const QString name = key.isEmpty() ? window->objectName() : key;
    if (name.isEmpty())
        return;
    loadFile();
    const auto it = store().places.find(name);
    if (it != store().places.end()) {
        restore(window, it->second);
        // Marks the window, and hasRememberedPlace reports that mark to callers.
        window->setProperty(RestoredProperty, true);
    }
    // The keeper is installed even when nothing was restored, so the first hide saves a place for
    // the next run.
    window->installEventFilter(new PlacementKeeper(window, name));
}

bool hasRememberedPlace(const QWidget *window) {
    return window && window->property(RestoredProperty).toBool();
}

} // namespace vema::platform
