// The plate capacitor with its fringing field, against which plateCapacitancePicoFarad
// of ratios.h (eps0 A / d, the field between the plates alone) is checked. Two equal,
// thin, circular plates of area A in cm^2 at the distance d in cm, in air; C in pF.
#pragma once

#include "core/accuracy.h"

namespace further {

// Kirchhoff's formula for thin circular plates of radius R (G. Kirchhoff, "Zur Theorie
// des Condensators", Monatsberichte der Akademie der Wissenschaften zu Berlin, 1877):
// C = eps0 (pi R^2 / d + R (ln(16 pi R / d) - 1)), the first two terms of the exact
// solution's expansion for small d / R.
double kirchhoffPlateCapacitancePicoFarad(double areaSquareCm, double distanceCm);

// The exact capacitance from Love's integral equation (E. R. Love, "The electrostatic
// field of two equal circular co-axial conducting disks", Quarterly Journal of Mechanics
// and Applied Mathematics 2, 1949): with kappa = d / R,
//   f(x) - (1 / pi) Int_-1^1 kappa / (kappa^2 + (x - t)^2) f(t) dt = 1,  C = 2 eps0 R Int_-1^1 f,
// solved by collocation with f piecewise linear and the kernel integrated in closed form,
// on a mesh that is fine near the edges. It tends to 4 eps0 R / (1 - 2 / (pi kappa)) for
// far plates. Below kappa = 0.05, where the mesh would need to be finer than kappa, the
// small-distance expansion serves instead: Kirchhoff's terms and the next one,
// eps0 d / (4 pi) (ln^2(d / (16 pi R)) - 2) (W. C. Chew, J. A. Kong, "Asymptotic formula
// for the capacitance of two oppositely charged discs", Mathematical Proceedings of the
// Cambridge Philosophical Society 89, 1981), which meets the solution there to 3e-5.
// A solution takes about 0.2 s.
inline constexpr double kLoveExpansionBelow = 0.05;
double exactPlateCapacitancePicoFarad(double areaSquareCm, double distanceCm);
double lovePlateCapacitancePicoFarad(double areaSquareCm, double distanceCm);      // the solution alone
double expansionPlateCapacitancePicoFarad(double areaSquareCm, double distanceCm); // the three terms alone

// The formula eps0 A / d against the exact capacitance, for d from 0.01 R to R: always
// low, by 2.4 % at d = 0.01 R up to 57 % at d = R, because it leaves out the field
// around the edges. 100 cm^2 at 1 cm (d = 0.18 R) have 1.29 times its value.
inline constexpr core::AccuracyBand kPlateCapacitorBand{
    .lowPercent = -56.9, .highPercent = -2.4, .from = 0.01, .to = 1};
inline constexpr double kPlateHundredAtOneRatio = 1.29; // 100 cm^2 at 1 cm: exact over the formula

// Kirchhoff's two terms against the exact capacitance over the same range: always low, by
// 0.02 % at d = 0.01 R, under 1 % up to d = 0.1 R and 16.8 % at d = R, where the next term
// of the expansion has grown. Fast enough for the Formel window at the user's numbers.
inline constexpr core::AccuracyBand kKirchhoffBand{
    .lowPercent = -16.81, .highPercent = -0.02, .from = 0.01, .to = 1, .decimals = 2};

} // namespace further
