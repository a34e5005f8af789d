#include "calculators/antenna/antenna.h"

#include <cmath>

namespace antenna {
namespace {

using core::Expr;
using core::Symbol;
namespace fx = core::fx;

// Each formula is written once for both number types: double computes the window,
// core::Expr prints it with the same operations in the same order.

const Symbol kLightSpeed{
    .html = "c", .spoken = "c", .meaning = "Lichtgeschwindigkeit, gerundet", .unit = "10<sup>6</sup> m/s"};
const Symbol kWavelength{.html = "λ", .spoken = "Lambda", .meaning = "Wellenlänge", .unit = "m"};
const Symbol kImpedance{.html = "Z", .spoken = "Z", .meaning = "Wellenwiderstand des Strahlers", .unit = "Ohm"};
const Symbol kAbove{.html = "r", .spoken = "r", .meaning = "Strahler über der Spule in Wellenlängen"};
const Symbol kCotangent{.html = "k", .spoken = "k", .meaning = "Kotangens des Strahlers über der Spule"};
const Symbol kReactance{
    .html = "X<sub>L</sub>", .spoken = "X L", .meaning = "Blindwiderstand der Spule", .unit = "Ohm"};
const Symbol kRatio{.html = "q", .spoken = "q", .meaning = "X<sub>L</sub> bezogen auf Z"};
const Symbol kTangent{.html = "v", .spoken = "v", .meaning = "Tangens des Ersatzstücks"};

template <class T> T wavelength(T f)
{
    return fx::constant<T>(kLightSpeed, 300) / f;
}

template <class T> T radiatorImpedance(T h, T d)
{
    return 60 * fx::ln((1.472 * h) / (d * fx::unit<T>(0.001, "mm → m")));
}

template <class T> T quarterWave(T f)
{
    return fx::floor(100 * fx::named(kWavelength, wavelength(f))) / 400;
}

template <class T> T loadingCoil(T f, T h, T b, T d, T pi)
{
    const T z = fx::named(kImpedance, radiatorImpedance(h, d));
    const T lambda = fx::named(kWavelength, wavelength(f));
    const T c1 = fx::cot(((2 * pi) * (h - b)) / lambda);
    const T c2 = fx::cot(((2 * pi) * (((0.95 * lambda) / 4) - b)) / lambda);
    return (z / ((2 * pi) * f)) * (c1 - c2);
}

template <class T> T lengthening(T f, T h, T b, T d, T l, T pi)
{
    const T lambda = fx::named(kWavelength, wavelength(f));
    const T r = fx::named(kAbove, (h - b) / lambda);
    const T z = fx::named(kImpedance, radiatorImpedance(h, d));
    const T c = fx::named(kCotangent, fx::cot((2 * pi) * r));
    const T x = fx::named(kReactance, ((2 * pi) * f) * l);
    const T q = fx::named(kRatio, (x * 1) / z);
    const T v = fx::named(kTangent, 1 / (c - q));
    // atan would turn an infinite cotangent or 1/0 into a finite angle; the
    // lengthening is undefined there.
    const T e = ((1 / (2 * pi)) * fx::atan(v)) - r;
    return fx::definedIf(std::isfinite(fx::value(c)) && std::isfinite(fx::value(v)), e * lambda);
}

} // namespace

const std::string_view kLoadingCoilApproximation =
    "Näherung: der Strahler als gleichförmige Leitung mit dem mittleren Wellenwiderstand Z, die Spule als Punkt "
    "in der Höhe B, ohne eigene Länge, Wicklungskapazität und Verluste; 0.95 · λ / 4 setzt den Verkürzungsfaktor "
    "eines dünnen Stabs ein. Sie hält für dünne Strahler, die deutlich kürzer sind als λ / 4; die Resonanz ist "
    "am fertigen Strahler nachzumessen und die Spule abzugleichen.";

double wavelengthM(double f)
{
    return wavelength(f);
}

double radiatorImpedanceOhm(double h, double d)
{
    return radiatorImpedance(h, d);
}

double quarterWaveShownM(double f)
{
    return quarterWave(f);
}
Expr quarterWaveShownM(const Expr& f)
{
    return quarterWave(f);
}

double loadingCoilMicroHenry(double f, double h, double b, double d, double pi)
{
    return loadingCoil(f, h, b, d, pi);
}
Expr loadingCoilMicroHenry(const Expr& f, const Expr& h, const Expr& b, const Expr& d, const Expr& pi)
{
    return loadingCoil(f, h, b, d, pi);
}

double electricalLengtheningM(double f, double h, double b, double d, double l, double pi)
{
    return lengthening(f, h, b, d, l, pi);
}
Expr electricalLengtheningM(const Expr& f, const Expr& h, const Expr& b, const Expr& d, const Expr& l, const Expr& pi)
{
    return lengthening(f, h, b, d, l, pi);
}

} // namespace antenna
