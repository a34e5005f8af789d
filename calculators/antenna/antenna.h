// The shortened vertical quarter-wave radiator on ground with a loading coil at
// height B above its base. f in MHz, lengths h and B in m, radiator diameter d
// in mm, inductance in uH. The coil is taken as a point at height B.
#pragma once

#include <string>

#include "core/formula.h"

namespace antenna {

// Where the loading-coil formulas hold. They treat the radiator as a transmission
// line with Schelkunoff's average characteristic impedance of a thin cylindrical
// monopole, 60 (ln(2h/a) - 1) with a its radius: S. A. Schelkunoff and H. T. Friis,
// "Antennas: Theory and Practice", Wiley, 1st edition 1952, the chapters on antennas
// as transmission lines.
// Form9's sentence states the band that NEC-2 measured (nec_reference.h), Form10's the
// same band read as what it means for the lengthening.
const std::string& loadingCoilApproximation();
const std::string& lengtheningApproximation();

// Free-space wavelength in m.
double wavelengthM(double frequencyMHz);

// Characteristic impedance of the radiator, 60 (ln(4h/d) - 1) with 4/e as 1.472
// and d in m.
double radiatorImpedanceOhm(double lengthM, double diameterMm);

// The quarter wavelength as Form9 shows it: the wavelength cut to whole
// centimetres, then divided by 4.
double quarterWaveShownM(double frequencyMHz);
core::Expr quarterWaveShownM(const core::Expr& frequency);

// Form9: the coil that resonates the radiator. Z (cot(radiator above the coil) -
// cot(the same above the coil of a full 0.95 lambda/4 radiator)) is the reactance
// to add; over 2 pi f it is the inductance.
double loadingCoilMicroHenry(double frequencyMHz, double lengthM, double coilHeightM, double diameterMm, double pi);
core::Expr loadingCoilMicroHenry(const core::Expr& frequency, const core::Expr& length, const core::Expr& coilHeight,
                                 const core::Expr& diameter, const core::Expr& pi);

// Form10: how much electrical length in m a given coil adds. The coil and the
// radiator above it act like a plain section of atan(v) / 2 pi wavelengths.
// Where a cotangent or 1 / (c - q) has no finite value the result is NaN.
double electricalLengtheningM(double frequencyMHz, double lengthM, double coilHeightM, double diameterMm,
                              double inductanceMicroHenry, double pi);
core::Expr electricalLengtheningM(const core::Expr& frequency, const core::Expr& length, const core::Expr& coilHeight,
                                  const core::Expr& diameter, const core::Expr& inductance, const core::Expr& pi);

} // namespace antenna
