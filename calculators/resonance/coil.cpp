#include "calculators/resonance/coil.h"

#include "calculators/resonance/coil_reference.h"

namespace resonance {
namespace {

using core::Expr;
namespace fx = core::fx;

const core::Symbol kCorrection{.html = "k", .spoken = "k", .meaning = "Korrekturfaktor der Spulenform"};

template <class T> T correction(T d, T l)
{
    const T ratio = d / l;
    return (1 + (0.45 * d) / l) - 0.003 * (ratio * ratio);
}

template <class T> T inductance(T d, T l, T n)
{
    return (((0.01 * (n * n)) * (d * d)) / l) / fx::named(kCorrection, correction(d, l));
}

template <class T> T turns(T d, T l, T inductance)
{
    return fx::sqrt(((inductance * fx::named(kCorrection, correction(d, l))) * l) / (0.01 * (d * d)));
}

template <class T> T wire(T l, T n)
{
    return fx::floor((l * 1000) / n) / 100;
}

} // namespace

const std::string& coilApproximation()
{
    static const std::string text =
        "Näherung für die einlagige Luftspule (H. A. Wheeler, Proc. IRE 1928, mit dem Faktor 0.01). Gegen die "
        "Stromschicht nach Nagaoka liegt sie für Spulen von " +
        core::bandNumber(kCoilBand.from) + " D bis " + core::bandNumber(kCoilBand.to) + " D Länge " +
        core::bandText(kCoilBand) + "; kürzere Spulen rechnet sie ungenauer, Spulen mit Kern nicht richtig.";
    return text;
}

double coilCorrection(double d, double l)
{
    return correction(d, l);
}

double coilInductanceMicroHenry(double d, double l, double n)
{
    return inductance(d, l, n);
}
Expr coilInductanceMicroHenry(const Expr& d, const Expr& l, const Expr& n)
{
    return inductance(d, l, n);
}

double coilTurns(double d, double l, double l0)
{
    return turns(d, l, l0);
}
Expr coilTurns(const Expr& d, const Expr& l, const Expr& l0)
{
    return turns(d, l, l0);
}

double closeWoundWireMm(double l, double n)
{
    return wire(l, n);
}
Expr closeWoundWireMm(const Expr& l, const Expr& n)
{
    return wire(l, n);
}

} // namespace resonance
