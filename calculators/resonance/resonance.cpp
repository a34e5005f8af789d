#include "calculators/resonance/resonance.h"

#include <cmath>

namespace resonance {

double frequencyMHz(double l, double c, double pi)
{
    return std::sqrt(1 / ((l * c) * 1e-15)) / 2 / pi / 1000000;
}

double inductanceMicroHenry(double c, double f, double pi)
{
    return 1000 / (((4 * (pi * pi)) * (f * f)) * c);
}

double capacitanceNanoFarad(double l, double f, double pi)
{
    return 1000 / (((4 * (pi * pi)) * (f * f)) * l);
}

} // namespace resonance
