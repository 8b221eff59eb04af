#pragma once
// The programs' entries in the per-user registry store, as an installer makes
// them: "Software\Corvane\Common Files" with the common files folder, and one
// tool entry for the planner ("VEMA") and one for the launcher ("Kitbench")
// naming the program folder they are installed in and the program's icon. The update and news
// settings are never written here: their first run makes them.
#include <QString>

namespace vema::platform {

class Registry;

// The common files folder the programs of `programFolder` use when the store
// names none: the build default, else "<programFolder>/Common Files".
QString defaultCommonFilesFolder(const QString &programFolder);

// Writes every entry for the programs in `programFolder` (a repair: the
// folders and names are written again; a tool's "Parameters" and "Group" are
// kept when they exist, the user's "AddtlGroups" is never touched).
void registerPrograms(Registry &registry, const QString &programFolder);

// A first start: when the store lacks the planner's entries (the common files
// key or the planner's tool key), writes the values that are missing and
// keeps every value that is there. The launcher's entry is made only when its
// program lies in `programFolder`. Returns true when anything was written.
bool seedMissingEntries(Registry &registry, const QString &programFolder);

} // namespace vema::platform
