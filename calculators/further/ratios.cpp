#include "calculators/further/ratios.h"

#include <cmath>

namespace further {

double plateCapacitancePicoFarad(double areaSquareCm, double distanceCm)
{
    const double metres = (areaSquareCm / distanceCm) / 100; // A[m^2] / d[m]
    const double farads = 8.854188e-12 * metres;             // permittivity of vacuum
    return farads * 1e12;
}

double voltageGainDb(double ratio)
{
    return (20 * std::log(ratio)) / kLn10;
}

double powerGainDb(double ratio)
{
    return (10 * std::log(ratio)) / kLn10;
}

} // namespace further
