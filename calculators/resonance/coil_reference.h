// The exact inductance of a single-layer coil taken as a current sheet, against which
// the coil formula of coil.h is checked.
#pragma once

#include "core/accuracy.h"

namespace resonance {

// Nagaoka's coefficient K of a current sheet of length l and diameter D: the factor by
// which its inductance falls short of an infinitely long solenoid's, from complete
// elliptic integrals (H. Nagaoka, "The inductance coefficients of solenoids", Journal
// of the College of Science, Tokyo, vol. 27, 1909; tabulated in F. W. Grover,
// "Inductance Calculations", 1946). Tends to 1 for long coils, to 0 for flat ones.
double nagaokaCoefficient(double lengthOverDiameter);

// L = mu0 N^2 (pi D^2 / 4) / l * K in the coil windows' units: D and l in cm, L in uH.
// That is pi^2 / 1000 * N^2 D^2 / l * K; a real winding of round wire differs from the
// current sheet by Rosa's corrections for the wire's gaps, which are small for close turns.
double currentSheetInductanceMicroHenry(double diameterCm, double lengthCm, double turns);

// The coil formula against the current sheet for every coil from l = 0.4 D to
// l = 100 D: always high, by 1.03 % at l = 3.8 D up to 2.13 % at l = 0.54 D; its
// factor 0.01 where the current sheet has pi^2 / 1000 alone makes 1.3 % of it.
inline constexpr core::AccuracyBand kCoilBand{.lowPercent = 1.0, .highPercent = 2.1, .from = 0.4, .to = 100};

} // namespace resonance
