#include "calculators/further/crossover_reference.h"

#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>

namespace further {
namespace {

using Complex = std::complex<double>;

// One element of a ladder, from the source towards the load.
struct Element {
    enum Kind { SeriesInductor, SeriesCapacitor, ShuntInductor, ShuntCapacitor } kind;
    double value; // mH or uF
};

// U_load / U_source of a ladder ending in R: walk from the load back to the source,
// where the voltage needed for 1 V across R is found.
double ladderDb(double ohms, std::initializer_list<Element> elements, double hertz)
{
    const double w = 2.0 * std::numbers::pi * hertz;
    const auto impedance = [w](const Element& e) {
        const bool inductor = e.kind == Element::SeriesInductor || e.kind == Element::ShuntInductor;
        return inductor ? Complex(0.0, w * e.value * 1e-3) : Complex(0.0, -1.0 / (w * e.value * 1e-6));
    };
    Complex voltage = 1.0;
    Complex current = 1.0 / ohms;
    for (auto e = std::rbegin(elements); e != std::rend(elements); ++e) {
        if (e->kind == Element::SeriesInductor || e->kind == Element::SeriesCapacitor)
            voltage += impedance(*e) * current;
        else
            current += voltage / impedance(*e);
    }
    return -20.0 * std::log10(std::abs(voltage));
}

} // namespace

double secondOrderLowPassDb(double r, double l, double c, double f)
{
    return ladderDb(r, {{Element::SeriesInductor, l}, {Element::ShuntCapacitor, c}}, f);
}

double secondOrderHighPassDb(double r, double l, double c, double f)
{
    return ladderDb(r, {{Element::SeriesCapacitor, c}, {Element::ShuntInductor, l}}, f);
}

double thirdOrderLowPassDb(double r, double l1, double c, double l2, double f)
{
    return ladderDb(r, {{Element::SeriesInductor, l1}, {Element::ShuntCapacitor, c}, {Element::SeriesInductor, l2}}, f);
}

double thirdOrderHighPassDb(double r, double c1, double l, double c2, double f)
{
    return ladderDb(r, {{Element::SeriesCapacitor, c1}, {Element::ShuntInductor, l}, {Element::SeriesCapacitor, c2}},
                    f);
}

} // namespace further
