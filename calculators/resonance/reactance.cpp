#include "calculators/resonance/reactance.h"

namespace resonance {

double inductiveReactanceOhm(double l, double f, double pi)
{
    return ((2 * pi) * f) * l;
}

double capacitiveReactanceOhm(double c, double f, double pi)
{
    return 1 / ((((2 * pi) * f) * c) * 0.001);
}

} // namespace resonance
