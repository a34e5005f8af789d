#include "calculators/resonance/resonance.h"

namespace resonance {
namespace {

using core::Expr;
using core::fx::unit;

// Each formula is written once for both number types: double computes the window,
// core::Expr prints it with the same operations in the same order.
template <class T> T frequency(T l, T c, T pi)
{
    return core::fx::sqrt(1 / ((l * c) * unit<T>(1e-15, "µH · nF → H · F"))) / 2 / pi / unit<T>(1000000, "Hz → MHz");
}

template <class T> T inductance(T c, T f, T pi)
{
    return unit<T>(1000, "mH → µH (f in MHz, C in nF)") / (((4 * (pi * pi)) * (f * f)) * c);
}

template <class T> T capacitance(T l, T f, T pi)
{
    return unit<T>(1000, "µF → nF (f in MHz, L in µH)") / (((4 * (pi * pi)) * (f * f)) * l);
}

} // namespace

double frequencyMHz(double l, double c, double pi)
{
    return frequency(l, c, pi);
}
Expr frequencyMHz(const Expr& l, const Expr& c, const Expr& pi)
{
    return frequency(l, c, pi);
}

Expr textbookFrequencyMHz(const Expr& l, const Expr& c, const Expr& pi)
{
    return 1 / (2 * pi * core::fx::sqrt((l * c) * unit<Expr>(1e-15, "µH · nF → H · F"))) /
           unit<Expr>(1000000, "Hz → MHz");
}

double inductanceMicroHenry(double c, double f, double pi)
{
    return inductance(c, f, pi);
}
Expr inductanceMicroHenry(const Expr& c, const Expr& f, const Expr& pi)
{
    return inductance(c, f, pi);
}

double capacitanceNanoFarad(double l, double f, double pi)
{
    return capacitance(l, f, pi);
}
Expr capacitanceNanoFarad(const Expr& l, const Expr& f, const Expr& pi)
{
    return capacitance(l, f, pi);
}

} // namespace resonance
