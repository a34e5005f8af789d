#include "calculators/antenna/antenna.h"

#include <cmath>
#include <limits>

namespace antenna {
namespace {

double cotangent(double radians)
{
    return 1 / std::tan(radians);
}

} // namespace

double wavelengthM(double f)
{
    return 300 / f;
}

double radiatorImpedanceOhm(double h, double d)
{
    return 60 * std::log((1.472 * h) / (d * 0.001));
}

double quarterWaveShownM(double f)
{
    return std::floor(100 * wavelengthM(f)) / 400;
}

double loadingCoilMicroHenry(double f, double h, double b, double d, double pi)
{
    const double z = radiatorImpedanceOhm(h, d);
    const double lambda = wavelengthM(f);
    const double c1 = cotangent(((2 * pi) * (h - b)) / lambda);
    const double c2 = cotangent(((2 * pi) * (((0.95 * lambda) / 4) - b)) / lambda);
    return (z / ((2 * pi) * f)) * (c1 - c2);
}

double electricalLengtheningM(double f, double h, double b, double d, double l, double pi)
{
    const double lambda = wavelengthM(f);
    const double r = (h - b) / lambda; // radiator above the coil, in wavelengths
    const double z = radiatorImpedanceOhm(h, d);
    const double c = cotangent((2 * pi) * r);
    const double x = ((2 * pi) * f) * l; // the coil's reactance in ohm
    const double q = (x * 1) / z;
    const double v = 1 / (c - q);
    // atan would turn an infinite cotangent or 1/0 into a finite angle; the
    // lengthening is undefined there.
    if (!std::isfinite(c) || !std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
    const double e = ((1 / (2 * pi)) * std::atan(v)) - r;
    return e * lambda;
}

} // namespace antenna
