// The program's icon, an LC resonant circuit, drawn as vector graphics so that it is
// sharp in every title bar and task bar at any scale. The installed launcher icon
// (data/*.svg) is the same drawing.
#pragma once

#include <QIcon>

class QWidget;

namespace shell {

QIcon applicationIcon();

// Sets applicationIcon() as the program's window icon once `window` has painted its
// first frame: the platform asks for the icon at several sizes, each one painted, and
// that need not hold up the first sight of the window.
void setApplicationIconAfterFirstPaint(QWidget* window);

} // namespace shell
