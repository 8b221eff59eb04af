/*
 * Reads the tool subkeys of the registry store into TToolItem records and keeps a
 * case-insensitively sorted list of their group names. Load rebuilds both lists: it joins each
 * subkey's "Path" and "ExeName", skips entries that name no existing file, and fills the remaining
 * fields only for runnable files. ToolsOfGroup and CopyToGroup work on indices into that list.
 * CopyToGroup only marks a tool as modified, and SaveAddtlGroups then writes those marks back. The
 * free helpers split and title-case group text, start a tool and find its icon.
 */
#include "launcher/tool_list.h"

#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace vema::launcher {

using platform::Registry;

namespace {

QString toolsKey() {
    return QString::fromLatin1(ToolsKey);
}

QString subKey(const QString &key) {
    return toolsKey() + QLatin1Char('\\') + key;
}

// A name that stays one file of the folder it is joined to.
bool isPlainFileName(const QString &name) {
    // Rejects any '/' so a name cannot climb out of the folder, and rejects "." and ".." because
    // they name folders. A NUL character is refused because it would cut the name short in system
    // calls.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QChar(0));
}

// "Path" and "ExeName" joined; empty when they do not name a file of an
// absolute folder.
QString joinExePath(const QString &path, const QString &exeName) {
    if (!isPlainFileName(exeName) || !QDir::isAbsolutePath(path))
        return {};
    // Avoids a doubled slash: "/opt/tools" or "/opt/tools/" joined with "plan" both give
    // "/opt/tools/plan".
    return path.endsWith(QLatin1Char('/')) ? path + exeName : path + QLatin1Char('/') + exeName;
}

bool isRunnableFile(const QFileInfo &info) {
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

bool isPictureFile(const QString &file) {
    const QFileInfo info(file);
    const QString suffix = info.suffix().toLower();
    return info.isAbsolute() && info.isFile() &&
           (suffix == QLatin1String("png") || suffix == QLatin1String("svg"));
}

// The regular file `name` of `folder`, its exact spelling first, else in any
// letter case; empty when there is none.
QString fileInFolder(const QString &folder, const QString &name) {
    const QDir dir(folder);
    // An exact match is tried first, so the folder listing is only read when the given spelling is
    // missing.
    if (QFileInfo(dir.filePath(name)).isFile())
        return QFileInfo(dir.filePath(name)).absoluteFilePath();
    // The first entry that entryList returns and that matches without regard to case wins.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QFileInfo(dir.filePath(entry)).absoluteFilePath();
    return {};
}

bool isThemeName(const QString &name) {
    // A leading dot is refused, so "." and ".." cannot pass even though dots are allowed later in
    // the name.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        // Letters and digits count only below code 128. "vema" and "app-icon_2.0" pass, while
        // "a/b" and any non-ASCII letter fail.
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('-') ||
               c == QLatin1Char('_') || c == QLatin1Char('.');
    });
}

} // namespace

bool TToolItem::BelongsTo(const QString &group) const {
    return Group.contains(group) || AddtlGroups.contains(group);
}

bool TToolItem::Launch() const {
    return RunProgram(ExePath, Parameters, Path);
}

// registry_ is a reference. With the second constructor, the caller's Registry must outlive the
// list.
TToolList::TToolList() : registry_(Registry::user()) {}

TToolList::TToolList(Registry &registry) : registry_(registry) {}

void TToolList::Load() {
    items_.clear();
    groups_.clear();
    const QStringList keys = registry_.subKeys(toolsKey());
    for (const QString &key : keys) {
        const QString k = subKey(key);
        const auto value = [&](const char *name) {
            return registry_.readString(k, QString::fromLatin1(name));
        };
        // An empty result means a bad name or a relative folder, and the subkey is dropped before
        // anything is added.
        const QString exePath = joinExePath(value("Path"), value("ExeName"));
        if (exePath.isEmpty())
            continue;
        const QFileInfo info(exePath);
        if (!info.exists())
            continue;
        TToolItem &tool = AddTool(key);
        tool.ExePath = exePath;
        // The item is already appended here, so an existing but non-runnable file still takes an
        // index, with Shown left false.
        if (!isRunnableFile(info))
            continue;
        tool.Shown = true;
        tool.Parameters = value("Parameters");
        tool.ExeName = value("ExeName");
        tool.Path = value("Path");
        // The icon is looked up with the raw "Path" and "ExeName" values, the same ones stored
        // just above.
        tool.Icon = FindToolIcon(value("Icon"), tool.Path, tool.ExeName);
        tool.Description = value("Description");
        tool.MenuCaption = value("MenuCaption");
        tool.Group = TitleCase(value("Group"));
        tool.AddtlGroups = TitleCase(value("AddtlGroups"));
        tool.Created = fmt::date(info.lastModified().date());
        tool.Modified = false;
        // Only Group feeds the group list. A name found only in AddtlGroups does not appear in
        // Groups unless some tool's Group also names it.
        AddGroups(tool.Group);
    }
}

TToolItem &TToolList::AddTool(const QString &key) {
    TToolItem item;
    item.Key = key;
    items_.push_back(std::move(item));
    // The reference points into the vector, so any later AddTool may invalidate it.
    return items_.back();
}

void TToolList::AddGroups(const QString &text) {
    for (const QString &piece : SplitText(text, QLatin1Char(','))) {
        const QString name = piece.trimmed();
        // Suppose groups_ is {"Antenna","Cable"} and text is "Base, cable". " cable" trims to
        // "cable", which already exists without regard to case and is skipped. "Base" is inserted
        // between the two.
        if (name.isEmpty() || groups_.contains(name, Qt::CaseInsensitive))
            continue;
        // A binary search keeps groups_ sorted without regard to case. This relies on every
        // insertion going through this path.
        const auto at =
            std::lower_bound(groups_.begin(), groups_.end(), name, [](const QString &a, const QString &b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
        groups_.insert(at, name);
    }
}

QList<int> TToolList::ToolsOfGroup(const QString &group) const {
    QList<int> result;
    for (int i = 0; i < Count(); ++i) {
        const TToolItem &tool = Items(i);
        // The result holds indices into items_ rather than copies, so callers reach the tools
        // through Items.
        if (tool.Shown && (group.isEmpty() || tool.BelongsTo(group)))
            result.append(i);
    }
    return result;
}

bool TToolList::CopyToGroup(int index, const QString &group) {
    // The range test must come before Items, because Items uses at() and would throw on a bad
    // index.
    if (index < 0 || index >= Count() || group.isEmpty())
        return false;
    TToolItem &tool = Items(index);
    if (tool.BelongsTo(group))
        return false;
    if (!platform::prompt().yes(QStringLiteral("Are you sure you want to copy ") + tool.MenuCaption +
                                QStringLiteral(" to ") + group + QStringLiteral("? ")))
        return false;
    // The group is appended exactly as given, without title case, separated by a comma.
    tool.AddtlGroups = tool.AddtlGroups.isEmpty() ? group : tool.AddtlGroups + QLatin1Char(',') + group;
    tool.Modified = true;
    return true;
}

void TToolList::SaveAddtlGroups() {
    for (TToolItem &tool : items_) {
        if (!tool.Modified)
            continue;
        const QString key = subKey(tool.Key);
        if (registry_.keyExists(key))
            registry_.writeValue(key, QStringLiteral("AddtlGroups"), tool.AddtlGroups);
        // The flag is cleared even when the subkey is gone, so that change is dropped and not
        // retried by a later save.
        tool.Modified = false;
    }
}

QStringList SplitText(const QString &text, QChar delimiter) {
    return text.split(delimiter, Qt::KeepEmptyParts);
}

QString TitleCase(const QString &text) {
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        // The test reads the original text, but blanks and commas are never changed, so this gives
        // the same result as reading result. For example, "GPS,ant" gives "Gps,Ant".
        const bool wordStart =
            i == 0 || text.at(i - 1) == QLatin1Char(' ') || text.at(i - 1) == QLatin1Char(',');
        if (wordStart)
            result[i] = c.toUpper();
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            result[i] = c.toLower();
    }
    return result;
}

bool RunProgram(const QString &file, const QString &parameters, const QString &folder) {
    // The file is checked again at start time, since it may have changed after Load set Shown.
    if (!isRunnableFile(QFileInfo(file)))
        return false;
    return platform::StartDetached(file, QProcess::splitCommand(parameters), folder);
}

TToolIcon FindToolIcon(const QString &iconValue, const QString &path, const QString &exeName) {
    TToolIcon icon;
    const QString value = iconValue.trimmed();
    if (!value.isEmpty()) {
        // An "Icon" value that is neither an existing picture nor a theme name falls through to
        // the search beside the executable.
        if (isPictureFile(value)) {
            icon.File = value;
            return icon;
        }
        if (isThemeName(value)) {
            icon.ThemeName = value;
            return icon;
        }
    }
    // With "tool.sh" the search tries tool.sh.png, tool.sh.svg, tool.png and tool.svg, in that
    // order.
    if (!isPlainFileName(exeName) || !QDir::isAbsolutePath(path))
        return icon;
    QStringList bases{exeName};
    const qsizetype dot = exeName.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a name like ".hidden" from producing an empty stem.
    if (dot > 0)
        bases << exeName.left(dot);
    for (const QString &base : bases)
        for (const char *suffix : {".png", ".svg"}) {
            const QString found = fileInFolder(path, base + QLatin1String(suffix));
            if (!found.isEmpty()) {
                icon.File = found;
                return icon;
            }
        }
    return icon;
}

} // namespace vema::launcher
