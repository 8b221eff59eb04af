/*
 * Reads and writes ini text in one layer or two. The constructor parses the shipped file into
 * base_ and the user's copy into preamble_ and sections_; when both paths name the same file there
 * is one layer and base_ stays empty. Lookups try the user's layer first and fall back to base_.
 * Every write changes only the user's layer, saves the whole file at once through saveOr, and puts
 * the earlier sections_ back if the save throws. Blank, ';' and other lines without '=' are kept
 * as comment entries so a save writes them back.
 */
#include "common/platform/ini_file.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vema::platform {

IniFile::IniFile(QString path, QString writePath)
    : path_(std::move(path)), writePath_(writePath.isEmpty() ? path_ : std::move(writePath)) {
    // The paths are compared as absolute paths, so "a.ini" and "./a.ini" count as one file and
    // give a single layer.
    const bool layered = QFileInfo(path_).absoluteFilePath() != QFileInfo(writePath_).absoluteFilePath();
    if (const auto bytes = ReadRegularFileIfExists(path_, MaxSettingsFileSize))
        parse(*bytes);
    if (layered) {
        // The shipped file's sections move to base_ and its preamble is dropped. sections_ is
        // cleared explicitly because a moved-from vector's contents are not specified.
        base_ = std::move(sections_);
        sections_.clear();
        preamble_.clear();
        if (const auto bytes = ReadRegularFileIfExists(writePath_, MaxSettingsFileSize))
            parse(*bytes);
    }
}

IniFile IniFile::forAppFile(const QString &name) {
    QString shipped = Folders::resolveExisting(Folders::appFolder(), name);
    const QString user = Folders::resolve(Folders::userFolder(), name);
    // When resolveExisting gives an empty path, both paths are the user's file and the IniFile has
    // one layer.
    if (shipped.isEmpty())
        shipped = user;
    return IniFile(shipped, user);
}

void IniFile::parse(const QByteArray &bytes) {
    preamble_.clear();
    sections_.clear();
    // Each byte is read as one Latin-1 character, and serialize writes the text back the same way.
    const QString text = QString::fromLatin1(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A file ending in a newline gives an empty last piece after the split. Skipping it keeps
        // a save from adding a blank line each time.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            Section s;
            // The name lies between '[' and the first ']', trimmed. For example "[ Main ] x" gives
            // "Main".
            s.name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
            sections_.push_back(std::move(s));
            continue;
        }
        Entry e;
        int eq = line.indexOf(QLatin1Char('='));
        // The '=' is looked up in the untrimmed line, so "a=b" is a key even with spaces before
        // it. A line without '=' stays a comment.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || eq < 0) {
            e.isComment = true;
            e.value = line;
        } else {
            e.key = line.left(eq).trimmed();
            e.value = line.mid(eq + 1).trimmed();
        }
        (sections_.empty() ? preamble_ : sections_.back().entries).push_back(std::move(e));
    }
}

// Only the user's layer is written; base_ never reaches disk. Keys come out as "key=value", so
// spaces around '=' are not kept.
QByteArray IniFile::serialize() const {
    QString out;
    auto writeEntries = [&out](const std::vector<Entry> &entries) {
        for (const Entry &e : entries)
            out += (e.isComment ? e.value : e.key + QLatin1Char('=') + e.value) + QStringLiteral("\r\n");
    };
    writeEntries(preamble_);
    for (const Section &s : sections_) {
        out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        writeEntries(s.entries);
    }
    return out.toLatin1();
}

// Of two sections with the same name in any letter case, only the first is found.
const IniFile::Section *IniFile::find(const QString &section) const {
    for (const Section &s : sections_)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

IniFile::Section *IniFile::find(const QString &section) {
    return const_cast<Section *>(std::as_const(*this).find(section));
}

const IniFile::Section *IniFile::findBase(const QString &section) const {
    for (const Section &s : base_)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// A null section gives null, so callers can pass find() or findBase() results for a missing
// section.
const IniFile::Entry *IniFile::findEntry(const Section *s, const QString &key) const {
    if (s)
        for (const Entry &e : s->entries)
            if (!e.isComment && e.key.compare(key, Qt::CaseInsensitive) == 0)
                return &e;
    return nullptr;
}

// A key the user's copy holds wins even when its value is empty; the default is used only when
// neither layer has the key.
QString IniFile::readString(const QString &section, const QString &key, const QString &def) const {
    if (const Entry *e = findEntry(find(section), key))
        return e->value;
    if (const Entry *e = findEntry(findBase(section), key))
        return e->value;
    return def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const {
    const QString v = readString(section, key);
    bool ok = false;
    // Text that is not an integer, including an empty or missing value, gives the default. "2"
    // reads as true.
    int n = v.toInt(&ok);
    return ok ? n != 0 : def;
}

bool IniFile::sectionExists(const QString &section) const {
    return find(section) != nullptr || findBase(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const {
    return findEntry(find(section), key) || findEntry(findBase(section), key);
}

QStringList IniFile::readSection(const QString &section) const {
    QStringList keys;
    for (const QString &line : readSectionValues(section))
        keys.append(line.left(line.indexOf(QLatin1Char('='))));
    return keys;
}

// With shipped "a=1,b=2" and the user's "b=9,c=3", this gives a=1, b=9, c=3.
QStringList IniFile::readSectionValues(const QString &section) const {
    // The shipped keys in their order (with the user's values), then the user's own keys.
    QStringList lines;
    const Section *own = find(section);
    const Section *base = findBase(section);
    if (base)
        for (const Entry &e : base->entries)
            if (!e.isComment) {
                const Entry *o = findEntry(own, e.key);
                lines.append(e.key + QLatin1Char('=') + (o ? o->value : e.value));
            }
    if (own)
        for (const Entry &e : own->entries)
            if (!e.isComment && !findEntry(base, e.key))
                lines.append(e.key + QLatin1Char('=') + e.value);
    return lines;
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const Section &s : base_)
        names.append(s.name);
    for (const Section &s : sections_)
        if (!findBase(s.name))
            names.append(s.name);
    return names;
}

void IniFile::setEntry(const QString &section, const QString &key, const QString &value) {
    Section *s = find(section);
    if (!s) {
        // A new section goes at the end and keeps the name's letter case as the caller gave it.
        sections_.push_back(Section{section, {}});
        s = &sections_.back();
    }
    for (Entry &e : s->entries)
        if (!e.isComment && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    // Append after the last key, before trailing blank lines.
    auto pos = s->entries.end();
    // For entries [x=1, "", ""] the new key goes at index 1, so blank lines still separate this
    // section from the next one. A trailing ';' comment is not skipped, so the key goes after it.
    while (pos != s->entries.begin() && std::prev(pos)->isComment &&
           std::prev(pos)->value.trimmed().isEmpty())
        --pos;
    Entry e;
    e.key = key;
    e.value = value;
    s->entries.insert(pos, e);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
    const std::vector<Section> before = sections_;
    setEntry(section, key, value);
    saveOr(before);
}

bool IniFile::writeChanged(const QString &section, const KeyValues &values) {
    const std::vector<Section> before = sections_;
    bool changed = false;
    for (const auto &[key, value] : values) {
        // A value already read from the shipped layer counts as unchanged, so it is not copied
        // into the user's file. Values compare with letter case.
        if (valueExists(section, key) && readString(section, key) == value)
            continue;
        setEntry(section, key, value);
        changed = true;
    }
    if (changed)
        saveOr(before);
    return changed;
}

void IniFile::replaceSection(const QString &section, const KeyValues &values) {
    Section wanted{section, {}};
    for (const auto &[key, value] : values) {
        Entry e;
        e.key = key;
        e.value = value;
        wanted.entries.push_back(e);
    }
    Section *s = find(section);
    // Only the user's layer is compared, with key case mattering. A comment line in the section
    // makes it differ, so the rewrite drops it. Shipped keys not in `values` still read through.
    if (s && s->entries.size() == wanted.entries.size() &&
        std::equal(s->entries.begin(), s->entries.end(), wanted.entries.begin(),
                   [](const Entry &a, const Entry &b) {
                       return !a.isComment && a.key == b.key && a.value == b.value;
                   }))
        return;
    if (!s && values.empty())
        return;
    const std::vector<Section> before = sections_;
    if (s) {
        // The existing spelling of the section name is kept.
        wanted.name = s->name;
        *s = std::move(wanted);
    } else {
        sections_.push_back(std::move(wanted));
    }
    saveOr(before);
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString &section) {
    // Only the first matching section of the user's layer is removed. When none matches, nothing
    // is written.
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (it->name.compare(section, Qt::CaseInsensitive) == 0) {
            const std::vector<Section> before = sections_;
            sections_.erase(it);
            saveOr(before);
            return;
        }
}

void IniFile::deleteKey(const QString &section, const QString &key) {
    if (Section *s = find(section))
        for (auto it = s->entries.begin(); it != s->entries.end(); ++it)
            if (!it->isComment && it->key.compare(key, Qt::CaseInsensitive) == 0) {
                const std::vector<Section> before = sections_;
                s->entries.erase(it);
                saveOr(before);
                return;
            }
}

// Only sections_ is snapshotted. The write methods that call this change only sections_, so
// restoring it undoes the whole change.
void IniFile::saveOr(const std::vector<Section> &before) {
    // What is in memory stays what is in the file: a failed write takes the change back.
    try {
        save();
    } catch (...) {
        sections_ = before;
        throw;
    }
}

void IniFile::save() const {
    // The user's folder may not exist yet, so it is created before the write.
    QDir().mkpath(QFileInfo(writePath_).absolutePath());
    WriteFileAtomically(writePath_, serialize());
}

} // namespace vema::platform
