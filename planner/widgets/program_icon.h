#pragma once
// The program's icon, drawn by the program: a lattice tower with an antenna
// and radio waves.
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace vema::widgets {

// The tower picture, `size` pixels square on `background`.
QPixmap towerPicture(int size, const QColor &background);

// The program's icon. Its pictures are drawn when first asked for (a window
// that is never painted draws none).
QIcon ProgramIcon();

// The icon of the main window's "View List of Materials" tool button, which
// the wizard's closing page shows too.
QIcon ListOfMaterialsIcon();

} // namespace vema::widgets
