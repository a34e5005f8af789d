#include "calculators/resonance/reactance.h"

namespace resonance {
namespace {

using core::Expr;
using core::fx::unit;

template <class T> T inductiveReactance(T l, T f, T pi)
{
    return ((2 * pi) * f) * l;
}

template <class T> T capacitiveReactance(T c, T f, T pi)
{
    return 1 / ((((2 * pi) * f) * c) * unit<T>(0.001, "MHz · nF → Hz · F"));
}

} // namespace

double inductiveReactanceOhm(double l, double f, double pi)
{
    return inductiveReactance(l, f, pi);
}
Expr inductiveReactanceOhm(const Expr& l, const Expr& f, const Expr& pi)
{
    return inductiveReactance(l, f, pi);
}

double capacitiveReactanceOhm(double c, double f, double pi)
{
    return capacitiveReactance(c, f, pi);
}
Expr capacitiveReactanceOhm(const Expr& c, const Expr& f, const Expr& pi)
{
    return capacitiveReactance(c, f, pi);
}

} // namespace resonance
