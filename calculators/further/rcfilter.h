// First-order RC filters: the frequency at which the filter attenuates by D dB.
// R in ohms, C in nF, the result in MHz. Each formula is written once for both number
// types: with double it is the window's calculation, with core::Expr the same
// operations print themselves.
#pragma once

#include "calculators/further/ratios.h"
#include "core/formula.h"

namespace further {

inline constexpr core::Symbol kAmplitudeRatio{
    .html = "a", .spoken = "a", .meaning = "Spannungsverhältnis U<sub>2</sub> / U<sub>1</sub> bei dieser Dämpfung"};
inline constexpr core::Symbol kTwoPiRC{
    .html = "w", .spoken = "w", .meaning = "2π mal die Zeitkonstante R C", .unit = "s"};

// U2 / U1 = 10^(-D/20), with the cut kLn10 of the decibel formulas.
template <class T> T amplitudeRatio(const T& attenuationDb)
{
    return 1 / core::fx::exp((ln10<T>() * attenuationDb) / 20);
}

template <class T> T twoPiRC(const T& r, const T& nanoFarad, const T& pi)
{
    return core::fx::named<T>(kTwoPiRC, (((2 * pi) * r) * nanoFarad) * core::fx::unit<T>(1e-9, "nF → F"));
}

// |U2/U1| = 1 / sqrt(1 + (wRC)^2), solved for f; scaled by 1.0025.
template <class T> T lowPassFrequencyMHz(const T& r, const T& c, const T& a, const T& pi)
{
    const T w = twoPiRC(r, c, pi);
    return (core::fx::sqrt(1 - a * a) / (w * a)) * core::fx::unit<T>(1.0025e-6, "Hz → MHz, dazu mal 1.0025");
}

// |U2/U1| = wRC / sqrt(1 + (wRC)^2), solved for f; scaled by 0.99775.
template <class T> T highPassFrequencyMHz(const T& r, const T& c, const T& a, const T& pi)
{
    const T w = twoPiRC(r, c, pi);
    return ((1 / w) * core::fx::sqrt((a * a) / (1 - a * a))) *
           core::fx::unit<T>(9.9775e-7, "Hz → MHz, dazu mal 0.99775");
}

} // namespace further
