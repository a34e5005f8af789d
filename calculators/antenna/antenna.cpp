#include "calculators/antenna/antenna.h"

#include <cmath>
#include <iterator>
#include <string>

#include "calculators/antenna/nec_reference.h"
#include "core/accuracy.h"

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

namespace {

// "0.1", "0.75": the ends of a grid, as a sentence names them.
template <std::size_t N> std::string gridRange(const double (&grid)[N])
{
    return core::bandNumber(grid[0]) + " bis " + core::bandNumber(grid[N - 1]);
}

// What both windows assume, and where 0.95 lambda / 4 comes from, as NEC-2 measured it.
std::string modelSentence()
{
    const auto& rods = kBareRodResonances;
    std::string text =
        "Näherung: der Strahler als gleichförmige Leitung mit dem mittleren Wellenwiderstand Z, die Spule als Punkt "
        "in der Höhe B, ohne eigene Länge, Wicklungskapazität und Verluste. 0.95 · λ / 4 setzt die Resonanzlänge "
        "eines dicken Stabs ein: nach NEC-2 ist ein Stab über idealer Erde bei h = " +
        core::bandNumber(rods[0].slenderness) + " d mit " + core::bandNumber(rods[0].quarterWaves) +
        " · λ / 4 resonant, ein dünnerer erst bei größerer Länge";
    for (std::size_t i = 1; i < std::size(rods); ++i)
        text += std::string(i == 1 ? " (" : ", ") + "h = " + core::bandNumber(rods[i].slenderness) +
                " d: " + core::bandNumber(rods[i].quarterWaves) + " · λ / 4";
    return text + ").";
}

// The band of the loading coil against NEC-2, with the grid it was measured over.
std::string necBandSentence(std::string_view subject)
{
    const core::AccuracyBand band{
        .lowPercent = kLoadingCoilBandLowPercent, .highPercent = kLoadingCoilBandHighPercent, .decimals = 0};
    return " Gegen NEC-2 (der Stab senkrecht über idealer Erde, die Spule als ideale Induktivität in der Höhe B) " +
           std::string(subject) + " " + core::bandText(band) + ", gemessen bei " +
           core::bandNumber(kLoadingCoilGridMHz) + " MHz für h von " + gridRange(kLoadingCoilGridLengths) +
           " · λ / 4, B von " + gridRange(kLoadingCoilGridHeights) + " h und h / d von " +
           gridRange(kLoadingCoilGridSlenderness) +
           ": fast überall zu groß, umso mehr, je höher die Spule sitzt und je dicker der Stab ist.";
}

} // namespace

const std::string& loadingCoilApproximation()
{
    static const std::string text = modelSentence() + necBandSentence("liegt die Spule der Formel") +
                                    " Die Resonanz ist am fertigen Strahler nachzumessen und die Spule abzugleichen.";
    return text;
}

const std::string& lengtheningApproximation()
{
    static const std::string text =
        modelSentence() + necBandSentence("liegt die Spule, die die Formel für Resonanz verlangt,") +
        " Eine Spule verlängert den Stab deshalb meist mehr, als hier berechnet; die Resonanz ist am fertigen "
        "Strahler nachzumessen.";
    return text;
}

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
