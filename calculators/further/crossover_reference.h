// The response of the two-way crossovers as built from the window's parts: each
// branch driven by an ideal voltage source (the amplifier) and loaded with a pure
// resistance R (the speaker taken as its nominal impedance). R in ohms, L in mH,
// C in uF, f in Hz, as in the windows; the result in dB, U_load / U_source.
#pragma once

namespace further {

// 12 dB/octave: low-pass L in series, C across R; high-pass C in series, L across R.
double secondOrderLowPassDb(double ohms, double milliHenry, double microFarad, double hertz);
double secondOrderHighPassDb(double ohms, double milliHenry, double microFarad, double hertz);

// 18 dB/octave: low-pass L1 in series, C across, L2 in series to R; high-pass C1 in
// series, L across, C2 in series to R.
double thirdOrderLowPassDb(double ohms, double l1MilliHenry, double cMicroFarad, double l2MilliHenry, double hertz);
double thirdOrderHighPassDb(double ohms, double c1MicroFarad, double lMilliHenry, double c2MicroFarad, double hertz);

// A Butterworth filter passes 1 / sqrt(2) at its corner: 10 log10(1/2) = -3.0103 dB.
// With the windows' parts every branch lies there at the crossover frequency, and
// |H|^2 = 1 / (1 + (f / fc)^(2n)) elsewhere (S. Butterworth, "On the Theory of Filter
// Amplifiers", Experimental Wireless, 1930); the low-pass and the high-pass add up
// to a flat power response, not to the flat voltage sum of a Linkwitz-Riley pair.
inline constexpr double kButterworthCornerDb = -3.0102999566398120;

} // namespace further
