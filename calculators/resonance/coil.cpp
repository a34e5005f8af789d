#include "calculators/resonance/coil.h"

#include <cmath>

namespace resonance {

double coilCorrection(double d, double l)
{
    const double ratio = d / l;
    return (1 + (0.45 * d) / l) - 0.003 * (ratio * ratio);
}

double coilInductanceMicroHenry(double d, double l, double n)
{
    return (((0.01 * (n * n)) * (d * d)) / l) / coilCorrection(d, l);
}

double coilTurns(double d, double l, double inductance)
{
    return std::sqrt(((inductance * coilCorrection(d, l)) * l) / (0.01 * (d * d)));
}

double closeWoundWireMm(double l, double n)
{
    return std::floor((l * 1000) / n) / 100;
}

} // namespace resonance
