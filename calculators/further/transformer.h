// A small mains transformer: load, core cross-section, turns and wire diameters. Each
// formula is written once for both number types: with double it is the window's
// calculation, with core::Expr the same operations print themselves.
#pragma once

#include <array>
#include <string_view>

#include "core/formula.h"

namespace further {

template <class T> struct Secondary {
    T volts = 0.0, amperes = 0.0;
};

// The power the transformer handles: the secondaries' power over an efficiency of 0.85.
template <class T> T transformerPowerWatts(const std::array<Secondary<T>, 3>& s)
{
    const T secondaryPower = (s[0].volts * s[0].amperes + s[1].volts * s[1].amperes) + s[2].volts * s[2].amperes;
    return secondaryPower /
           core::fx::constant<T>({.html = "η", .spoken = "eta", .meaning = "Wirkungsgrad, angenommen"}, 0.85);
}

// Current density in A/mm^2 for a transformer of this power. A power exactly on a
// class boundary (10, 50, 100, 150, 300 W) takes the class above it, the lower
// density: its wires come out a little thicker rather than a little too thin.
double currentDensity(double powerWatts);

// The recommended core cross-section in cm^2: sqrt(P), cut to 2 decimals.
template <class T> T recommendedCoreSquareCm(const T& powerWatts)
{
    return core::fx::floor(core::fx::sqrt(powerWatts) * 100) / 100;
}

template <class T> struct Winding {
    T turns = 0.0;
    T wireMm = 0.0;
};
template <class T> struct Windings {
    Winding<T> primary;
    std::array<Winding<T>, 3> secondaries;
};

// Turns and wire diameters for a core of coreSquareCm cm^2 (measured, not recommended).
template <class T>
Windings<T> transformerWindings(const T& mainsVolts, const std::array<Secondary<T>, 3>& secondaries,
                                const T& powerWatts, const T& coreSquareCm, const T& pi)
{
    using core::fx::constant;
    using core::fx::floor;
    using core::fx::sqrt;
    const T j = constant<T>({.html = "J", .spoken = "J", .meaning = "Stromdichte für diese Leistung", .unit = "A/mm²"},
                            currentDensity(core::fx::value(powerWatts)));
    const T fill = constant<T>({.html = "φ", .spoken = "phi", .meaning = "Füllfaktor des Eisens"}, 0.9);
    // f * B = 50 Hz * 1.2 T, which is 60 exactly.
    const T fluxTimesFrequency =
        constant<T>({.html = "f", .spoken = "f", .meaning = "Netzfrequenz", .unit = "Hz"}, 50) *
        constant<T>({.html = "B", .spoken = "B", .meaning = "Scheitelwert der Flussdichte", .unit = "T"}, 1.2);
    Windings<T> w;
    // N = U * 1e4 / (4.44 f B A) with 2250 for 10^4 / 4.44.
    w.primary.turns = floor(2250 * (mainsVolts / ((fluxTimesFrequency * coreSquareCm) * fill)));
    // d = sqrt(4 / pi) * sqrt(I / J), with sqrt(4 / pi) as 1.128.
    w.primary.wireMm = floor((T(100) * 1.128) * sqrt((powerWatts / mainsVolts) / j)) / 100;
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const Secondary<T>& s = secondaries[k];
        // 35.5 / (0.9 A) turns per volt, plus 5 % for the losses under load
        w.secondaries[k].turns = floor(((35.5 / (coreSquareCm * fill)) * s.volts) * 1.05);
        w.secondaries[k].wireMm = floor(100 * sqrt((s.amperes / j) * (4 / pi))) / 100;
    }
    return w;
}

// Where the rules of thumb hold and how close they come.
extern const std::string_view kEfficiencyRule;
extern const std::string_view kCoreRule;
extern const std::string_view kTurnsRule;
extern const std::string_view kSecondaryTurnsRule;
extern const std::string_view kWireRule;

} // namespace further
