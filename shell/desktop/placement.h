// Where a child window opens: the load step of each window, read from its kind's
// places.
#pragma once

#include <QRect>
#include <optional>

#include "calculators/registry.h"
#include "core/formdescription.h"
#include "core/register.h"

namespace shell {

// Left and top relative to the main window's client area, size as outer size, in twips.
// A window without a position opens where the platform puts a new child window;
// a window without a size keeps its design client size.
struct Placement {
    std::optional<double> left, top;
    std::optional<core::TwipsSize> outer;
    bool operator==(const Placement&) const = default;
};

Placement placementFor(const calculators::WindowKind& kind, const core::Module1& reg, core::TwipsSize screen);

// Where a window that explores another opens, in pixels of the client area (which
// starts at 0, 0): beside `other` without covering it, to its right, else its left,
// below or above, at `size` where that fits, else in the largest of those rooms that
// holds `minimum`, shrunk to it; if none does, to the right, kept inside the area.
QRect placeBeside(QRect other, QSize size, QSize minimum, QSize area);

// The main window's own outer geometry in screen twips.
core::TwipsRect mainWindowGeometry(core::TwipsSize screen);

} // namespace shell
