#include "common/platform/registry.h"

#include "common/platform/ini_file.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

namespace vema::platform {

// The store is an ini file: one section a key path, the values of that key in
// it. Key paths are kept without leading or trailing "\".
//
// Both programs (and several of their instances) use the same file, so the
// copy in memory is only a cache of it: a read first checks whether the file
// changed since it was read, and a change is always made to the file as it is
// on disk now, so one program never writes back another's values as they
// were before.
struct Registry::Data {
    // What the file was when it was last read or written by this object.
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

    std::unique_ptr<IniFile> ini;
    Stamp stamp;

    static Stamp stampOf(const QString &file) {
        namespace fs = std::filesystem;
        const fs::path path(QFile::encodeName(file).toStdString());
        std::error_code error;
        Stamp s;
        s.exists = fs::is_regular_file(path, error);
        if (s.exists) {
            s.size = fs::file_size(path, error);
            s.modified = fs::last_write_time(path, error);
        }
        return s;
    }
    void load(const QString &file) {
        remember(file);
        ini = std::make_unique<IniFile>(file);
    }
    void remember(const QString &file) { stamp = stampOf(file); }
    bool changed(const QString &file) const { return !(stampOf(file) == stamp); }
    // The store to read: re-read when the file changed.
    const IniFile &current(const QString &file) {
        if (changed(file))
            load(file);
        return *ini;
    }
    // The store to change: always as the file is now.
    IniFile &fresh(const QString &file) {
        load(file);
        return *ini;
    }
};

namespace {

QString normalKey(QString key) {
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (key.startsWith(QLatin1Char('\\')))
        key.remove(0, 1);
    while (key.endsWith(QLatin1Char('\\')))
        key.chop(1);
    return key;
}

QString &userFileOverride() {
    static QString file;
    return file;
}

} // namespace

Registry::Registry(QString file) : file_(std::move(file)), d_(std::make_shared<Data>()) {
    reload();
}

void Registry::reload() {
    d_->load(file_);
}

QString Registry::defaultFile() {
    const QString env = qEnvironmentVariable("CORVANE_REGISTRY");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvane/registry.ini");
}

Registry &Registry::user() {
    static std::unique_ptr<Registry> instance;
    const QString wanted = userFileOverride().isEmpty() ? defaultFile() : userFileOverride();
    if (!instance || instance->file() != wanted)
        instance = std::make_unique<Registry>(wanted);
    return *instance;
}

void Registry::setUserFile(const QString &file) {
    userFileOverride() = file;
}

bool Registry::keyExists(const QString &key) const {
    const QString k = normalKey(key);
    const IniFile &ini = d_->current(file_);
    if (ini.sectionExists(k))
        return true;
    // A key with subkeys exists even when it has no section of its own.
    const QString prefix = k + QLatin1Char('\\');
    for (const QString &s : ini.sections())
        if (s.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

void Registry::createKey(const QString &key) {
    const QString k = normalKey(key);
    IniFile &ini = d_->fresh(file_);
    if (k.isEmpty() || ini.sectionExists(k))
        return;
    // An empty section stands for the key; writing and deleting a placeholder creates it.
    ini.writeString(k, QStringLiteral("\x01"), QString());
    ini.deleteKey(k, QStringLiteral("\x01"));
    d_->remember(file_);
}

void Registry::deleteKey(const QString &key) {
    const QString k = normalKey(key);
    const QString prefix = k + QLatin1Char('\\');
    IniFile &ini = d_->fresh(file_);
    for (const QString &s : ini.sections())
        if (s.compare(k, Qt::CaseInsensitive) == 0 || s.startsWith(prefix, Qt::CaseInsensitive))
            ini.eraseSection(s);
    d_->remember(file_);
}

bool Registry::valueExists(const QString &key, const QString &name) const {
    return d_->current(file_).valueExists(normalKey(key), name);
}

std::optional<QString> Registry::readValue(const QString &key, const QString &name) const {
    const QString k = normalKey(key);
    const IniFile &ini = d_->current(file_);
    if (!ini.valueExists(k, name))
        return std::nullopt;
    return ini.readString(k, name);
}

QString Registry::readString(const QString &key, const QString &name, const QString &def) const {
    return readValue(key, name).value_or(def);
}

void Registry::writeValue(const QString &key, const QString &name, const QString &value) {
    d_->fresh(file_).writeString(normalKey(key), name, value);
    d_->remember(file_);
}

void Registry::deleteValue(const QString &key, const QString &name) {
    d_->fresh(file_).deleteKey(normalKey(key), name);
    d_->remember(file_);
}

QStringList Registry::subKeys(const QString &key) const {
    const QString k = normalKey(key);
    const QString prefix = k.isEmpty() ? QString() : k + QLatin1Char('\\');
    QStringList names;
    for (const QString &s : d_->current(file_).sections()) {
        if (!s.startsWith(prefix, Qt::CaseInsensitive) || s.size() == prefix.size())
            continue;
        const QString child = s.mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        bool seen = false;
        for (const QString &n : names)
            if (n.compare(child, Qt::CaseInsensitive) == 0)
                seen = true;
        if (!seen)
            names.append(child);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList Registry::valueNames(const QString &key) const {
    return d_->current(file_).readSection(normalKey(key));
}

bool spreadsheetProgramAvailable() {
    // A desktop handler for tab-separated text stands for the spreadsheet program.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                      QStringLiteral("text/tab-separated-values")});
    if (!p.waitForFinished(5000))
        return false;
    return p.exitCode() == 0 && !p.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace vema::platform
