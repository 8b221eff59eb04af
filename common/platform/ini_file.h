#pragma once
// Ini files with the semantics of the Windows profile functions: section and key
// names match without regard to letter case, values are raw text, keys keep
// file order, a write updates the key in place (or appends it) and keeps the
// rest of the file, a missing file, section or key reads as the default.
// Lines end in CRLF when written; CRLF or LF are read.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vema::platform {

class IniFile {
public:
    // Reads `path` when it exists and writes back to it. With a different
    // `writePath`, `path` is the shipped file and `writePath` the user's copy:
    // a value the user's copy holds wins over the shipped one, everything else
    // reads from the shipped file (so an updated program still reaches the user),
    // and writes go to the user's copy, which holds only what was written there.
    explicit IniFile(QString path, QString writePath = {});
    // The shipped file <AppFolder><name> layered under the user's copy.
    static IniFile forAppFile(const QString &name);

    QString readString(const QString &section, const QString &key, const QString &def = {}) const;
    bool readBool(const QString &section, const QString &key,
                  bool def) const; // "0" false, other numbers true
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // All keys of a section, in file order.
    QStringList readSection(const QString &section) const;
    // The whole section as "key=value" lines, in file order.
    QStringList readSectionValues(const QString &section) const;
    QStringList sections() const;

    // Each write changes the file on disk at once (written whole).
    void writeString(const QString &section, const QString &key, const QString &value);
    using KeyValues = std::vector<std::pair<QString, QString>>;
    // Several values of one section in one write. A value the file already
    // reads as given is left alone; when none differs nothing is written.
    // Returns true when the file was written.
    bool writeChanged(const QString &section, const KeyValues &values);
    // The written file's section becomes exactly `values`, in that order, in
    // one write; nothing is written when it already is.
    void replaceSection(const QString &section, const KeyValues &values);
    void writeBool(const QString &section, const QString &key, bool value); // "1"/"0"
    // With a shipped file under the user's copy, these remove the user's
    // values only: the shipped ones read again.
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

    const QString &path() const { return path_; }
    const QString &writePath() const { return writePath_; }

    // Text of the file as it would be written (CRLF line ends).
    QByteArray serialize() const;
    void parse(const QByteArray &bytes);

private:
    struct Entry {
        QString key;
        QString value;
        bool isComment = false;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section *find(const QString &section) const;
    Section *find(const QString &section);
    const Section *findBase(const QString &section) const;
    const Entry *findEntry(const Section *s, const QString &key) const;
    void setEntry(const QString &section, const QString &key, const QString &value);
    void save() const;
    void saveOr(const std::vector<Section> &before);

    QString path_;
    QString writePath_;
    std::vector<Entry> preamble_;
    std::vector<Section> sections_;
    std::vector<Section> base_; // the shipped layer, read only
};

} // namespace vema::platform
