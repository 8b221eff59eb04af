#pragma once
// The maker's planning tools registered in the per-user registry store: one
// subkey of "Software\Corvane" per tool, read into a list with their groups
// and icons; the tools of one group, the start of a tool and the one value the
// launcher writes back (a tool's extra groups).
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace vema::platform {
class Registry;
}

namespace vema::launcher {

// The key under which every tool registers itself.
inline constexpr auto ToolsKey = "Software\\Corvane";

// Where a tool's icon comes from. Executables carry no icon here, so it is a
// picture file or a name of the desktop's icon theme:
// - the value "Icon" of the tool's subkey: an absolute path of an existing
//   PNG or SVG file, or a plain icon name of the theme ("vema");
// - else a picture beside the executable: <ExeName>.png or <ExeName>.svg,
//   or, when ExeName has an extension, the same without it ("tool.sh" looks
//   for tool.png); letter case does not matter;
// - else nothing, and the launcher shows a generic icon.
struct TToolIcon {
    QString File;      // absolute path of a PNG or SVG file
    QString ThemeName; // an icon of the desktop's theme
    bool isEmpty() const { return File.isEmpty() && ThemeName.isEmpty(); }
};

// One registered tool.
struct TToolItem {
    QString Key; // the subkey's name
    QString Description;
    QString ExeName;
    QString MenuCaption;
    QString Path;
    QString Group;   // "Group" in title case
    QString ExePath; // "Path" and "ExeName" joined
    TToolIcon Icon;
    QString Parameters;
    QString Created; // the executable's file date, "mm/dd/yyyy"
    bool Modified = false;
    QString AddtlGroups; // "AddtlGroups" in title case
    // The executable is an executable file, so the tool is listed; a tool
    // whose file exists but cannot be run keeps only ExePath and is never shown.
    bool Shown = false;

    // Whether `group` occurs in Group or AddtlGroups (a substring test that
    // respects letter case, so a group named inside another's name also
    // lists that group's tools).
    bool BelongsTo(const QString &group) const;
    // Starts the tool (RunProgram); false when it cannot be started.
    bool Launch() const;
};

class TToolList {
public:
    // Tools of `registry` under ToolsKey; the user's store by default.
    TToolList();
    explicit TToolList(platform::Registry &registry);

    // Rebuilds the list from the registry store, in its subkey order.
    void Load();
    // A new empty tool appended under `key`.
    TToolItem &AddTool(const QString &key);
    // Adds each comma-separated, trimmed name of `text` to Groups unless an
    // equal name (without regard to case) is there; empty names are skipped.
    void AddGroups(const QString &text);
    // Group names, sorted without regard to case.
    const QStringList &Groups() const { return groups_; }

    int Count() const { return static_cast<int>(items_.size()); }
    TToolItem &Items(int index) { return items_.at(static_cast<std::size_t>(index)); }
    const TToolItem &Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    // The tools a list view shows for `group`, in list order: every shown tool
    // when `group` is empty, else the shown tools that belong to it.
    QList<int> ToolsOfGroup(const QString &group) const;

    // Copies tool `index` into `group`: nothing when it already belongs there;
    // otherwise asks "Are you sure you want to copy <caption> to <group>? " and
    // on Yes appends the group to AddtlGroups and marks the tool modified.
    // True when the group was added.
    bool CopyToGroup(int index, const QString &group);

    // Writes "AddtlGroups" of every modified tool whose subkey still exists.
    void SaveAddtlGroups();

private:
    platform::Registry &registry_;
    std::vector<TToolItem> items_;
    QStringList groups_;
};

// Splits `text` at every `delimiter`; the last piece is always added
// ("a,,b" gives "a", "", "b"; "" gives one empty piece).
QStringList SplitText(const QString &text, QChar delimiter);

// The first character and every character after a blank or a comma in upper
// case, every other capital A to Z in lower case
// ("base station,MICROWAVE tools" gives "Base Station,Microwave Tools").
QString TitleCase(const QString &text);

// Starts the executable `file` with `parameters` split into arguments
// (blanks separate them, double quotes group them), in `folder`, without a
// shell and without waiting. Only an absolute path of an existing executable
// regular file is started. False when it is refused or cannot start.
bool RunProgram(const QString &file, const QString &parameters, const QString &folder);

// The icon of a tool: see TToolIcon. `iconValue` is the subkey's "Icon".
TToolIcon FindToolIcon(const QString &iconValue, const QString &path, const QString &exeName);

} // namespace vema::launcher
