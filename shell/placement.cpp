#include "shell/placement.h"

#include <array>

namespace shell {
namespace {

enum class When { ResonanceGroup, AntennaGroup, Always };

struct Row {
    std::string_view kind;
    When when;
    int width, height, left, top;
};

// The fixed places, in the order in which the load steps test them.
constexpr std::array kPlaces{
    Row{"Form1", When::ResonanceGroup, 3200, 2400, 50, 70},
    Row{"Form7", When::ResonanceGroup, 3200, 2400, 3500, 70},
    Row{"Form3", When::ResonanceGroup, 3200, 2400, 50, 2510},
    Row{"Form6", When::ResonanceGroup, 3200, 2400, 3500, 2510},
    Row{"Form2", When::ResonanceGroup, 3200, 2400, 6900, 2510},
    Row{"Form4", When::ResonanceGroup, 3200, 2400, 50, 4940},
    Row{"Form5", When::AntennaGroup, 3200, 2400, 3500, 4000},
    Row{"Form5", When::ResonanceGroup, 3200, 2400, 3500, 4940},
    Row{"Form9", When::Always, 3200, 3200, 20, 600},
    Row{"Form10", When::Always, 3200, 3200, 3500, 600},
    Row{"Form11", When::Always, 3200, 4950, 6950, 1200},
    Row{"Form16", When::Always, 6100, 4800, 200, 100},
};

bool holds(When when, const core::Module1& reg)
{
    switch (when) {
    case When::ResonanceGroup: return reg.svarmodus == 1;
    case When::AntennaGroup: return reg.antvarmodus == 1;
    case When::Always: return true;
    }
    return false;
}

} // namespace

Placement placementFor(std::string_view kind, const core::Module1& reg, core::TwipsSize screen)
{
    const double w = screen.width;
    const double h = screen.height;
    if (kind == "Form20") return {w / 2 - 4100, h / 2 - 1700, std::nullopt}; // start banner
    if (kind == "Form17") return {w / 3 - 300, h / 2 - 2000, core::TwipsSize{2500, 2900}}; // author
    if (kind == "Form18") return {w / 2 - 4300, h / 2 - 4000, std::nullopt}; // instructions
    if (kind == "Form19") return {w / 3 - 300, h / 2 - 3200, std::nullopt}; // worked example

    // Every test that holds sets all four values; a later one wins.
    Placement placement;
    for (const Row& row : kPlaces) {
        if (row.kind == kind && holds(row.when, reg)) {
            placement = {double(row.left), double(row.top), core::TwipsSize{row.width, row.height}};
        }
    }
    return placement;
}

core::TwipsRect mainWindowGeometry(core::TwipsSize screen)
{
    return {300, 300, screen.width - 600, screen.height - 500};
}

} // namespace shell
