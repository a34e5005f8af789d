#include "calculators/resonance/resonance.h"

namespace resonance {
namespace {

using core::fx::unit;

// Written once for both number types: double computes the window, core::Expr prints it.
template <class T> T frequency(T l, T c, T pi)
{
    return core::fx::sqrt(1 / ((l * c) * unit<T>(1e-15, "µH · nF → H · F"))) / 2 / pi / unit<T>(1000000, "Hz → MHz");
}

} // namespace

double frequencyMHz(double l, double c, double pi)
{
    return frequency(l, c, pi);
}
core::Expr frequencyMHz(const core::Expr& l, const core::Expr& c, const core::Expr& pi)
{
    return frequency(l, c, pi);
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
