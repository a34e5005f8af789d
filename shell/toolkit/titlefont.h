// The windows' widths are fixed, so a caption that is wider than its title bar
// gets a smaller title font instead of being cut: old desktops drew captions small.
#pragma once

class QMdiSubWindow;

namespace shell {

// The width that the title bar leaves for the caption beside its icon and buttons.
int titleSpace(const QMdiSubWindow* sub);

// Keeps the caption whole in the title bar, now and whenever the window's size or
// caption changes.
void fitTitle(QMdiSubWindow* sub);

} // namespace shell
