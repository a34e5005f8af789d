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

// The factors 1.0025 and 0.99775 are no unit conversions: at D = 3 dB, where the exact
// frequency lies 0.24 % below the corner 1 / (2 pi R C) for the low-pass and as much
// above it for the high-pass, they move the result onto the corner, whose attenuation
// is 3.0103 dB. At every other attenuation they shift it by the same percentage.
inline constexpr core::Symbol kLowPassCorrection{
    .html = "k",
    .spoken = "k",
    .meaning = "Korrektur, die das Ergebnis bei 3 dB auf die Grenzfrequenz 1 / (2π R C) legt, bei der das Glied "
               "3.01 dB dämpft; bei jeder Dämpfung hebt sie es um 0.25 % an."};
inline constexpr core::Symbol kHighPassCorrection{
    .html = "k",
    .spoken = "k",
    .meaning = "Korrektur, die das Ergebnis bei 3 dB auf die Grenzfrequenz 1 / (2π R C) legt, bei der das Glied "
               "3.01 dB dämpft; bei jeder Dämpfung senkt sie es um 0.225 %."};

// |U2/U1| = 1 / sqrt(1 + (wRC)^2), solved for f; scaled by 1.0025 in the same factor
// that turns Hz into MHz.
template <class T> T lowPassFrequencyMHz(const T& r, const T& c, const T& a, const T& pi)
{
    const T w = twoPiRC(r, c, pi);
    return (core::fx::sqrt(1 - a * a) / (w * a)) *
           core::fx::correctedUnit<T>(1.0025e-6, "Hz → MHz", kLowPassCorrection, 1.0025);
}

// |U2/U1| = wRC / sqrt(1 + (wRC)^2), solved for f; scaled by 0.99775 likewise.
template <class T> T highPassFrequencyMHz(const T& r, const T& c, const T& a, const T& pi)
{
    const T w = twoPiRC(r, c, pi);
    return ((1 / w) * core::fx::sqrt((a * a) / (1 - a * a))) *
           core::fx::correctedUnit<T>(9.9775e-7, "Hz → MHz", kHighPassCorrection, 0.99775);
}

} // namespace further
