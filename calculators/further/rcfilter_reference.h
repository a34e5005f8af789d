// The exact corner frequencies of the first-order RC filters, against which the
// formulas of rcfilter.h are checked. R in ohms, C in nF, f in MHz, as in the windows.
#pragma once

#include "core/accuracy.h"

namespace further {

// 1 / (2 pi R C): where either filter passes 1 / sqrt(2) of the voltage, 3.0103 dB down.
double rcCornerFrequencyMHz(double ohms, double nanoFarad);

// Where |U2 / U1| = 10^(-D / 20) exactly: the low-pass's 1 / sqrt(1 + (w R C)^2) and the
// high-pass's w R C / sqrt(1 + (w R C)^2) solved for f, with pi and ln 10 uncut.
double rcLowPassFrequencyMHz(double ohms, double nanoFarad, double attenuationDb);
double rcHighPassFrequencyMHz(double ohms, double nanoFarad, double attenuationDb);

// The windows' factors 1.0025 and 0.99775 against the exact frequency at the same
// attenuation, for every D from 0.1 to 60 dB: the low-pass 0.25 % high, the high-pass
// 0.225 % low. At D = 3 dB the factors bring both windows to within 0.012 % of
// 1 / (2 pi R C), which lies at 3.0103 dB.
inline constexpr core::AccuracyBand kRcLowPassBand{
    .lowPercent = 0.250, .highPercent = 0.250, .from = 0.1, .to = 60, .decimals = 3};
inline constexpr core::AccuracyBand kRcHighPassBand{
    .lowPercent = -0.225, .highPercent = -0.225, .from = 0.1, .to = 60, .decimals = 3};
inline constexpr double kRcThreeDbOverCornerPercent = 0.012; // both windows at D = 3 dB

} // namespace further
