// Where a child window opens: the load step of each window, read from its kind's
// places.
#pragma once

#include <QList>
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

// What decides where a window that explores a calculator window opens; rectangles
// in pixels of the main window's client area, which starts at 0, 0.
struct ExplorerRoom {
    QSize area;
    QRect calculator;
    QList<QRect> explorers; // those of the same calculator window already open
    QList<QRect> others;    // every other open child window
    QSize size;             // the new window's size,
    QSize minimum;          // and the least it may shrink to
};

// The free place nearest its calculator window, covering neither that window nor its
// other explorers: at `size` where one is free, else shrunk, as large as the free
// room allows down to `minimum`; other windows are covered only where no free place
// avoids them. Where not even `minimum` is free, the place that covers the least of
// the calculator window, then of its explorers. Always inside the area.
QRect placeExplorer(const ExplorerRoom& room);

// The main window's own outer geometry in screen twips.
core::TwipsRect mainWindowGeometry(core::TwipsSize screen);

} // namespace shell
