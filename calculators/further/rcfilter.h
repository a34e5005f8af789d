// First-order RC filters: the frequency at which the filter attenuates by D dB.
// R in ohms, C in nF, the result in MHz.
#pragma once

namespace further {

// U2 / U1 = 10^(-D/20), with the cut kLn10 of the decibel formulas.
double amplitudeRatio(double attenuationDb);

// |U2/U1| = 1 / sqrt(1 + (wRC)^2), solved for f; scaled by 1.0025.
double lowPassFrequencyMHz(double ohms, double nanoFarad, double amplitudeRatio, double pi);

// |U2/U1| = wRC / sqrt(1 + (wRC)^2), solved for f; scaled by 0.99775.
double highPassFrequencyMHz(double ohms, double nanoFarad, double amplitudeRatio, double pi);

} // namespace further
