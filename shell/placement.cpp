#include "shell/placement.h"

namespace shell {

Placement placementFor(const calculators::WindowKind& kind, const core::Module1& reg, core::TwipsSize screen)
{
    if (const auto& place = kind.screenPlace) {
        return {double(screen.width) / place->widthDivisor + place->left,
                double(screen.height) / place->heightDivisor + place->top, place->outer};
    }
    // Every place that holds sets all four values; a later one wins.
    Placement placement;
    for (const calculators::FixedPlace& place : kind.places) {
        if (!place.whileGroup || reg.*calculators::groupFlag(*place.whileGroup) == 1) {
            placement = {double(place.outer.left), double(place.outer.top),
                         core::TwipsSize{place.outer.width, place.outer.height}};
        }
    }
    return placement;
}

core::TwipsRect mainWindowGeometry(core::TwipsSize screen)
{
    return {300, 300, screen.width - 600, screen.height - 500};
}

} // namespace shell
