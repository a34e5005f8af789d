// The exact skin effect in a straight round wire, against which the skin factor of
// coax_skin.h is checked: Rac / Rdc from the Kelvin functions ber and bei.
#pragma once

#include "core/accuracy.h"

namespace copyable {

// ber x, bei x and their derivatives, the real and imaginary parts of
// I0(x e^(i pi / 4)) (M. Abramowitz, I. A. Stegun, "Handbook of Mathematical
// Functions", 1964, section 9.9, tabulated in table 9.12).
struct Kelvin {
    double ber = 0.0;
    double bei = 0.0;
    double berPrime = 0.0;
    double beiPrime = 0.0;
};

// Below this argument the power series serves, above it Hankel's asymptotic expansion;
// at the join both agree to about 12 digits.
inline constexpr double kKelvinSeriesLimit = 20.0;

// The power series (Abramowitz & Stegun 9.9.10 and its derivative): exact but for
// rounding, which costs about 0.13 x decimal digits.
Kelvin kelvinSeries(double x);
// Hankel's expansion of I0 and I1 (Abramowitz & Stegun 9.7.1); it leaves out a term
// e^(-sqrt(2) x) smaller, so it is good to 1e-3 at x = 5 and to 1e-12 at x = 20.
Kelvin kelvinAsymptotic(double x);
Kelvin kelvin(double x);

// Rac / Rdc of a round wire for the skin parameter x = (r / delta)^2, r the wire's radius
// and delta the skin depth: with q = sqrt(2 x) = r sqrt(2) / delta,
// Rac / Rdc = (q / 2) (ber q bei' q - bei q ber' q) / (ber'^2 q + bei'^2 q)
// (S. Ramo, J. R. Whinnery, T. Van Duzer, "Fields and Waves in Communication
// Electronics", the internal impedance of a round wire). Finite for every x >= 0.
double exactSkinFactor(double skinParameter);

// (r / delta)^2 = pi f mu0 kappa r^2 of a copper wire with kappa = 57 m/(ohm mm^2), the
// skin window's conductivity, and mu0 = 4 pi 10^-7 H/m: pi^2 5.7 d^2 f = 56.26 d^2 f with
// d in mm and f in MHz, where the window's skin parameter has 57.02 d^2 f.
double copperSkinParameter(double frequencyMHz, double diameterMillimetre);

// The exact Rac / Rdc at the skin window's own numbers.
double copperSkinFactor(double frequencyMHz, double diameterMillimetre);

// The skin window's three forms against the exact factor at the same x, each over its
// own range of x: the series (x up to 3) up to 0.34 % low; the asymptotic form with its
// correction terms (x over 3 up to 100) up to 2.8 % high near x = 4.7; the leading term
// sqrt(x) / 2 alone (x over 100) 4.9 % low just above 100, 0.5 % at 10^4 and less above.
inline constexpr core::AccuracyBand kSkinSeriesBand{.lowPercent = -0.3, .highPercent = 0.0, .from = 0.01, .to = 3};
inline constexpr core::AccuracyBand kSkinMiddleBand{.lowPercent = 0.0, .highPercent = 2.8, .from = 3, .to = 100};
inline constexpr core::AccuracyBand kSkinUpperBand{.lowPercent = -4.9, .highPercent = -0.5, .from = 100, .to = 1e4};

// The window's factor at the user's frequency and diameter against copperSkinFactor, by
// the range of the window's own skin parameter: its constant makes x 1.36 % larger than
// (r / delta)^2, which adds up to 0.7 % to the forms' own deviations.
inline constexpr core::AccuracyBand kSkinSeriesBandAtUser{.lowPercent = 0.0, .highPercent = 0.2, .from = 0.01, .to = 3};
inline constexpr core::AccuracyBand kSkinMiddleBandAtUser{.lowPercent = 0.6, .highPercent = 3.3, .from = 3, .to = 100};
inline constexpr core::AccuracyBand kSkinUpperBandAtUser{
    .lowPercent = -4.3, .highPercent = 0.2, .from = 100, .to = 1e4};

} // namespace copyable
