#include "calculators/further/rcfilter_reference.h"

#include <cmath>
#include <numbers>

namespace further {
namespace {

// sqrt(1 / a^2 - 1) with a = 10^(-D / 20): the corner-relative frequency w R C of the
// low-pass at D dB, and its reciprocal that of the high-pass.
double normalisedLowPass(double attenuationDb)
{
    return std::sqrt(std::pow(10.0, attenuationDb / 10.0) - 1.0);
}

} // namespace

double rcCornerFrequencyMHz(double ohms, double nanoFarad)
{
    return 1.0 / (2.0 * std::numbers::pi * ohms * nanoFarad * 1e-9) * 1e-6;
}

double rcLowPassFrequencyMHz(double ohms, double nanoFarad, double attenuationDb)
{
    return rcCornerFrequencyMHz(ohms, nanoFarad) * normalisedLowPass(attenuationDb);
}

double rcHighPassFrequencyMHz(double ohms, double nanoFarad, double attenuationDb)
{
    return rcCornerFrequencyMHz(ohms, nanoFarad) / normalisedLowPass(attenuationDb);
}

} // namespace further
