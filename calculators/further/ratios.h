// The parallel-plate capacitor and ratios in decibels.
#pragma once

namespace further {

// The decibel formulas have always used ln 10 cut to nine digits.
inline constexpr double kLn10 = 2.30258509;

// C = eps0 * A / d with A in cm^2 and d in cm; the result in pF.
double plateCapacitancePicoFarad(double areaSquareCm, double distanceCm);

// 20 log10 r and 10 log10 r, with the cut kLn10.
double voltageGainDb(double ratio);
double powerGainDb(double ratio);

} // namespace further
