// Wire cross-section, resistors in parallel and the power of a sine wave in a load.
#pragma once

#include <span>

namespace copyable {

// Cross-section in mm^2 of a round wire of diameter d in mm: pi (d / 2)^2.
double wireCrossSection(double diameterMillimetre, double pi);

// R1 || R2 || ... || Rm as one fraction: the product of all over the sum of the
// products of all but one, so that no reciprocal is formed. Needs two to five values.
double parallelResistance(std::span<const double> resistances);

// The rms voltage of a sine wave from its peak-to-peak voltage.
double effectiveVoltage(double peakToPeak);

// Power in a load: Veff^2 / R.
double loadPower(double effective, double load);

} // namespace copyable
