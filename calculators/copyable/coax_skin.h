// Characteristic impedance of a coaxial line and the skin effect in a round copper wire.
#pragma once

namespace copyable {

// Z = 60 / sqrt(er) * ln(D / d) for a dielectric of er = 2.28 (solid polyethylene).
// Only the ratio of the diameters counts, so any unit serves for both.
double coaxImpedance(double outerDiameter, double innerDiameter);

// The skin parameter x = (r / delta)^2 of a copper wire, frequency in MHz and
// diameter in mm: it grows with f and with d squared.
double skinParameter(double frequencyMHz, double diameterMillimetre);

// The ratio of the resistance at frequency to the DC resistance for skin parameter x.
// Below x = 3 the series of the exact Bessel solution, up to x = 100 its asymptotic
// form with the correction terms, above that only its leading term. At the two joins
// the formula closer to the exact solution serves: the series at x = 3 (1.1594
// against 1.1634 exact, the middle form gives 1.1702), the middle form at x = 100
// (5.259375 against 5.2593 exact, the leading term gives 5).
double skinFactor(double x);

// DC resistance of one metre of copper wire (1/57 ohm mm^2/m) in ohm per metre.
double copperResistancePerMetre(double diameterMillimetre, double pi);

// The ratio Rs / R0 cut down to three decimals, formed from the two resistances.
double resistanceRatio(double skinResistance, double dcResistance);

} // namespace copyable
