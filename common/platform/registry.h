#pragma once
// The per-user registry store: the HKEY_CURRENT_USER tree of the programs kept
// as a file of keys and string values. Key paths are written with "\" and
// matched without regard to letter case ("Software\Corvane\Common Files").
// Each key is one section of the file; an empty section is a key without values.
// Every change is written at once, whole (temporary file, then rename), to the
// file as it is on disk at that moment; reads see what other programs wrote.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vema::platform {

class Registry {
public:
    // The store at `file`; a missing file is an empty store.
    explicit Registry(QString file);

    // The store of this user: the file named by the environment variable
    // CORVANE_REGISTRY when set, else <config location>/corvane/registry.ini.
    static QString defaultFile();
    static Registry &user();
    // Tests point the user store at a temporary file.
    static void setUserFile(const QString &file);

    const QString &file() const { return file_; }

    bool keyExists(const QString &key) const;
    void createKey(const QString &key); // with its parents
    void deleteKey(const QString &key); // with its subkeys
    bool valueExists(const QString &key, const QString &name) const;
    std::optional<QString> readValue(const QString &key, const QString &name) const;
    QString readString(const QString &key, const QString &name, const QString &def = {}) const;
    void writeValue(const QString &key, const QString &name, const QString &value); // creates the key
    void deleteValue(const QString &key, const QString &name);
    // Names of the direct subkeys, sorted without regard to case (Windows order).
    QStringList subKeys(const QString &key) const;
    // Value names of a key, in stored order.
    QStringList valueNames(const QString &key) const;

    // Re-read the file now (reads and changes also do so by themselves when
    // another program changed it).
    void reload();

private:
    QString file_;
    struct Data;
    std::shared_ptr<Data> d_;
};

// HKEY_CLASSES_ROOT "Excel.Application": here, whether a spreadsheet program is
// registered to open tab-separated files on this desktop.
bool spreadsheetProgramAvailable();

} // namespace vema::platform
