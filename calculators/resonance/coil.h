// The air-cored single-layer coil, D diameter and l length in cm, N turns,
// L in uH: L * k = 0.01 * N^2 * D^2 / l with the correction k below.
#pragma once

namespace resonance {

// k = (1 + 0.45 D / l) - 0.003 (D / l)^2. It falls to 0 at D of about 152.19 l
// and is negative for still shorter coils.
double coilCorrection(double diameterCm, double lengthCm);

// Form2: the inductance of N turns.
double coilInductanceMicroHenry(double diameterCm, double lengthCm, double turns);

// Form5: the turns for an inductance; no real value where k < 0.
double coilTurns(double diameterCm, double lengthCm, double inductanceMicroHenry);

// Form5: the winding pitch in mm, 10 l / N cut to 2 decimals, which is the
// thickest wire that still fits a close-wound coil.
double closeWoundWireMm(double lengthCm, double turns);

} // namespace resonance
