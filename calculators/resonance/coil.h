// The air-cored single-layer coil, D diameter and l length in cm, N turns,
// L in uH: L * k = 0.01 * N^2 * D^2 / l with the correction k below.
#pragma once

#include <string_view>

#include "core/formula.h"

namespace resonance {

// Where the coil formula holds. Its core is H. A. Wheeler's formula for the
// single-layer air coil, "Simple Inductance Formulas for Radio Coils", Proceedings
// of the IRE, vol. 16, no. 10 (October 1928), pp. 1398-1400: L = r^2 N^2 / (9 r + 10 l)
// in inches, within 1 % for l > 0.8 r. With r = D / 5.08 and l / 2.54 in cm it is
// D^2 N^2 / (45.72 D + 101.6 l) = 0.00984 D^2 N^2 / (l + 0.45 D); the program's factor
// 0.01 lies 1.6 % above Wheeler's and 1.3 % above the current sheet's pi^2 / 1000.
const std::string& coilApproximation();

// k = (1 + 0.45 D / l) - 0.003 (D / l)^2. It falls to 0 at D of about 152.19 l
// and is negative for still shorter coils.
double coilCorrection(double diameterCm, double lengthCm);

// Form2: the inductance of N turns.
double coilInductanceMicroHenry(double diameterCm, double lengthCm, double turns);
core::Expr coilInductanceMicroHenry(const core::Expr& diameter, const core::Expr& length, const core::Expr& turns);

// Form5: the turns for an inductance; no real value where k < 0.
double coilTurns(double diameterCm, double lengthCm, double inductanceMicroHenry);
core::Expr coilTurns(const core::Expr& diameter, const core::Expr& length, const core::Expr& inductance);

// Form5: the winding pitch in mm, 10 l / N cut to 2 decimals, which is the
// thickest wire that still fits a close-wound coil.
double closeWoundWireMm(double lengthCm, double turns);
core::Expr closeWoundWireMm(const core::Expr& length, const core::Expr& turns);

} // namespace resonance
