// The program's icon, an LC resonant circuit, drawn as vector graphics so that it is
// sharp in every title bar and task bar at any scale. The installed launcher icon
// (data/*.svg) is the same drawing.
#pragma once

#include <QIcon>

namespace shell {

QIcon applicationIcon();

} // namespace shell
