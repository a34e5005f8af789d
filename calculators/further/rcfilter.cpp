#include "calculators/further/rcfilter.h"

#include "calculators/further/ratios.h"

#include <cmath>

namespace further {
namespace {

double twoPiRC(double r, double nanoFarad, double pi)
{
    return (((2 * pi) * r) * nanoFarad) * 1e-9;
}

} // namespace

double amplitudeRatio(double d)
{
    return 1 / std::exp((kLn10 * d) / 20);
}

double lowPassFrequencyMHz(double r, double c, double a, double pi)
{
    const double w = twoPiRC(r, c, pi);
    return (std::sqrt(1 - a * a) / (w * a)) * 1.0025e-6;
}

double highPassFrequencyMHz(double r, double c, double a, double pi)
{
    const double w = twoPiRC(r, c, pi);
    return ((1 / w) * std::sqrt((a * a) / (1 - a * a))) * 9.9775e-7;
}

} // namespace further
