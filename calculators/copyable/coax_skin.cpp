#include "calculators/copyable/coax_skin.h"

#include <cmath>

namespace copyable {

double coaxImpedance(double outerDiameter, double innerDiameter)
{
    return (60.0 / std::sqrt(2.28)) * std::log(outerDiameter / innerDiameter);
}

double skinParameter(double frequencyMHz, double diameterMillimetre)
{
    const double c = (1.0004087 * 0.000001) * 57.0;
    return ((c * (diameterMillimetre * diameterMillimetre)) * frequencyMHz) * 1000000.0;
}

double skinFactor(double x)
{
    if (x <= 3.0) return (1.0 + (x * x) / 48.0) - std::pow(x, 4.0) / 2880.0;
    if (x <= 100.0) return ((std::sqrt(x) + 0.5) + 0.1875 * std::sqrt(1.0 / x)) / 2.0;
    return std::sqrt(x) * 0.5;
}

double copperResistancePerMetre(double diameterMillimetre, double pi)
{
    return ((1.0 / 57.0) * 4.0) / pi / (diameterMillimetre * diameterMillimetre);
}

double resistanceRatio(double skinResistance, double dcResistance)
{
    return std::floor((1000.0 * skinResistance) / dcResistance) / 1000.0;
}

} // namespace copyable
