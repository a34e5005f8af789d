// The LC resonance condition f = 1 / (2 pi sqrt(L C)), solved for each quantity,
// in the register's units: L in uH, C in nF, f in MHz.
#pragma once

#include "core/formula.h"

namespace resonance {

// Form1: L*C*1e-15 is L[H]*C[F]; sqrt of its reciprocal over 2 pi is f in Hz.
double frequencyMHz(double inductanceMicroHenry, double capacitanceNanoFarad, double pi);
core::Expr frequencyMHz(const core::Expr& inductance, const core::Expr& capacitance, const core::Expr& pi);
// The same frequency as textbooks write it, f = 1 / (2 pi sqrt(L C)).
core::Expr textbookFrequencyMHz(const core::Expr& inductance, const core::Expr& capacitance, const core::Expr& pi);

// Form7: 1 / (4 pi^2 f^2 C) is mH with f in MHz and C in nF, hence the factor 1000.
double inductanceMicroHenry(double capacitanceNanoFarad, double frequencyMHz, double pi);
core::Expr inductanceMicroHenry(const core::Expr& capacitance, const core::Expr& frequency, const core::Expr& pi);

// Form6: 1 / (4 pi^2 f^2 L) is uF with f in MHz and L in uH, hence the factor 1000.
double capacitanceNanoFarad(double inductanceMicroHenry, double frequencyMHz, double pi);
core::Expr capacitanceNanoFarad(const core::Expr& inductance, const core::Expr& frequency, const core::Expr& pi);

} // namespace resonance
