#include "common/platform/registry.h"

#include "common/platform/ini_file.h"

#include <QProcess>
#include <QStandardPaths>

namespace vema::platform {

// The store is an ini file: one section a key path, the values of that key in
// it. Key paths are kept without leading or trailing "\".
struct Registry::Data {
    std::unique_ptr<IniFile> ini;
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

Registry::Registry(QString file) : file_(std::move(file)), d_(std::make_shared<Data>()) { reload(); }

void Registry::reload() { d_->ini = std::make_unique<IniFile>(file_); }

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

void Registry::setUserFile(const QString &file) { userFileOverride() = file; }

bool Registry::keyExists(const QString &key) const {
    const QString k = normalKey(key);
    if (d_->ini->sectionExists(k))
        return true;
    // A key with subkeys exists even when it has no section of its own.
    const QString prefix = k + QLatin1Char('\\');
    for (const QString &s : d_->ini->sections())
        if (s.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

void Registry::createKey(const QString &key) {
    const QString k = normalKey(key);
    if (k.isEmpty() || d_->ini->sectionExists(k))
        return;
    // An empty section stands for the key; writing and deleting a placeholder creates it.
    d_->ini->writeString(k, QStringLiteral("\x01"), QString());
    d_->ini->deleteKey(k, QStringLiteral("\x01"));
}

void Registry::deleteKey(const QString &key) {
    const QString k = normalKey(key);
    const QString prefix = k + QLatin1Char('\\');
    for (const QString &s : d_->ini->sections())
        if (s.compare(k, Qt::CaseInsensitive) == 0 || s.startsWith(prefix, Qt::CaseInsensitive))
            d_->ini->eraseSection(s);
}

bool Registry::valueExists(const QString &key, const QString &name) const {
    return d_->ini->valueExists(normalKey(key), name);
}

std::optional<QString> Registry::readValue(const QString &key, const QString &name) const {
    const QString k = normalKey(key);
    if (!d_->ini->valueExists(k, name))
        return std::nullopt;
    return d_->ini->readString(k, name);
}

QString Registry::readString(const QString &key, const QString &name, const QString &def) const {
    return readValue(key, name).value_or(def);
}

void Registry::writeValue(const QString &key, const QString &name, const QString &value) {
    d_->ini->writeString(normalKey(key), name, value);
}

void Registry::deleteValue(const QString &key, const QString &name) {
    d_->ini->deleteKey(normalKey(key), name);
}

QStringList Registry::subKeys(const QString &key) const {
    const QString k = normalKey(key);
    const QString prefix = k.isEmpty() ? QString() : k + QLatin1Char('\\');
    QStringList names;
    for (const QString &s : d_->ini->sections()) {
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

QStringList Registry::valueNames(const QString &key) const { return d_->ini->readSection(normalKey(key)); }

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
