// The exact characteristic impedance of a coaxial line, against which the coax
// formula of coax_skin.h is checked.
#pragma once

#include <cmath>

#include "core/accuracy.h"

namespace copyable {

// The free-space wave impedance over 2 pi: mu0 c / (2 pi) = 59.9585 ohm
// (mu0 = 4 pi 10^-7 H/m, c = 299 792 458 m/s).
inline constexpr double kWaveImpedanceOverTwoPi = 2e-7 * 299792458.0;

// Z = (Z0 / 2 pi) ln(D / d) / sqrt(er) of a lossless line with a homogeneous
// dielectric, D the dielectric's outer diameter (the shield's inside), d the inner
// conductor's; any unit for both. Exact for round, concentric conductors (S. Ramo,
// J. R. Whinnery, T. Van Duzer, "Fields and Waves in Communication Electronics").
inline double exactCoaxImpedance(double outerDiameter, double innerDiameter, double permittivity)
{
    return kWaveImpedanceOverTwoPi * std::log(outerDiameter / innerDiameter) / std::sqrt(permittivity);
}

// The window's 60 for 59.9585 makes it 0.07 % high for every ratio of the diameters.
inline constexpr core::AccuracyBand kCoaxBand{
    .lowPercent = 0.07, .highPercent = 0.07, .from = 1.01, .to = 1000, .decimals = 2};

} // namespace copyable
