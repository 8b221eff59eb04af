#pragma once
// The launcher's pictures: its own icon (from the icon files of the data set,
// built in), the icons of the tools, and the pictures its windows draw.
#include "launcher/tool_list.h"

#include <QIcon>
#include <QPixmap>

namespace vema::launcher {

// The launcher's icon, in every size of the data set.
QIcon KitbenchIcon();
// The icon of a tool: its picture file, else its theme icon, else the
// generic tool icon. A file that cannot be read counts as none.
QIcon ToolIcon(const TToolIcon &icon);
// A plain tile for a tool without an icon of its own.
QIcon GenericToolIcon();
// The header bar's web button: a globe.
QIcon WebIcon();
// The welcome page's picture: tiles on a bench beside a lattice tower.
QPixmap WelcomePicture(int width, int height);

} // namespace vema::launcher
