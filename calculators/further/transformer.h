// A small mains transformer: load, core cross-section, turns and wire diameters.
#pragma once

#include <array>

namespace further {

struct Secondary {
    double volts = 0, amperes = 0;
};

// The power the transformer handles: the secondaries' power over an efficiency of 0.85.
double transformerPowerWatts(const std::array<Secondary, 3>& secondaries);

// Current density in A/mm^2 for a transformer of this power. A power exactly on a
// class boundary (10, 50, 100, 150, 300 W) takes the class above it, the lower
// density: its wires come out a little thicker rather than a little too thin.
double currentDensity(double powerWatts);

// The recommended core cross-section in cm^2: sqrt(P), cut to 2 decimals.
double recommendedCoreSquareCm(double powerWatts);

struct Winding {
    double turns = 0;
    double wireMm = 0;
};
struct Windings {
    Winding primary;
    std::array<Winding, 3> secondaries;
};

// Turns and wire diameters for a core of coreSquareCm cm^2 (measured, not recommended).
Windings transformerWindings(double mainsVolts, const std::array<Secondary, 3>& secondaries, double powerWatts,
                             double coreSquareCm, double pi);

} // namespace further
