// Reactance of a coil and of a capacitor, in the register's units: L in uH,
// C in nF, f in MHz, result in ohm.
#pragma once

#include "core/formula.h"

namespace resonance {

// X_L = 2 pi f L; the factors 1e6 of MHz and 1e-6 of uH cancel.
double inductiveReactanceOhm(double inductanceMicroHenry, double frequencyMHz, double pi);
core::Expr inductiveReactanceOhm(const core::Expr& inductance, const core::Expr& frequency, const core::Expr& pi);

// X_C = 1 / (2 pi f C); MHz times nF is 1e6 * 1e-9 = 0.001.
double capacitiveReactanceOhm(double capacitanceNanoFarad, double frequencyMHz, double pi);
core::Expr capacitiveReactanceOhm(const core::Expr& capacitance, const core::Expr& frequency, const core::Expr& pi);

} // namespace resonance
