// Characteristic impedance of a coaxial line and the skin effect in a round copper wire.
// Each formula is written once for both number types: with double it is the window's
// calculation, with core::Expr the same operations print themselves.
#pragma once

#include <string>

#include "core/formula.h"

namespace copyable {

inline constexpr core::Symbol kPolyethylene{
    .html = "ε<sub>r</sub>", .spoken = "epsilon r", .meaning = "Permittivitätszahl des Dielektrikums (Polyethylen)"};
inline constexpr core::Symbol kCopperConductivity{
    .html = "κ", .spoken = "kappa", .meaning = "Leitfähigkeit von Kupfer", .unit = "m/(Ω·mm²)"};
inline constexpr core::Symbol kSkinConstant{
    .html = "c", .spoken = "c", .meaning = "Skin-Konstante für Kupfer", .unit = "1/(mm²·Hz)"};
inline constexpr core::Symbol kSkinParameter{
    .html = "x", .spoken = "x", .meaning = "Skin-Parameter, etwa (r / δ)² mit der Eindringtiefe δ"};
inline constexpr core::Symbol kSkinFactor{
    .html = "k", .spoken = "k", .meaning = "Skin-Faktor R<sub>s</sub> / R<sub>0</sub>"};

// Z = 60 / sqrt(er) * ln(D / d) for a dielectric of er = 2.28 (solid polyethylene).
// Only the ratio of the diameters counts, so any unit serves for both.
template <class T> T coaxImpedance(const T& outerDiameter, const T& innerDiameter)
{
    using core::fx::ln;
    using core::fx::sqrt;
    return (60 / sqrt(core::fx::constant<T>(kPolyethylene, 2.28))) * ln(outerDiameter / innerDiameter);
}

// The skin parameter x = (r / delta)^2 of a copper wire, frequency in MHz and
// diameter in mm: it grows with f and with d squared.
template <class T> T skinParameter(const T& frequencyMHz, const T& diameterMillimetre)
{
    const T c =
        core::fx::named<T>(kSkinConstant, (1.0004087 * 0.000001) * core::fx::constant<T>(kCopperConductivity, 57.0));
    return ((c * (diameterMillimetre * diameterMillimetre)) * frequencyMHz) * core::fx::unit<T>(1000000.0, "MHz → Hz");
}

// The ratio of the resistance at frequency to the DC resistance for skin parameter x.
// Below x = 3 the series of the exact Bessel solution, up to x = 100 its asymptotic
// form with the correction terms, above that only its leading term. At the two joins
// the formula closer to the exact solution serves: the series at x = 3 (1.1594
// against 1.1634 exact, the middle form gives 1.1702), the middle form at x = 100
// (5.259375 against 5.2593 exact, the leading term gives 5).
template <class T> T skinFactor(const T& x)
{
    using core::fx::sqrt;
    if (core::fx::value(x) <= 3.0) return (1 + (x * x) / 48) - core::fx::pow(x, T(4.0)) / 2880;
    if (core::fx::value(x) <= 100.0) return ((sqrt(x) + 0.5) + 0.1875 * sqrt(1 / x)) / 2;
    return sqrt(x) * 0.5;
}

// Where the three forms of the skin factor hold and how close they come, against the
// exact factor at the window's x and at real copper's.
const std::string& skinFactorAccuracy();

// DC resistance of one metre of copper wire (1/57 ohm mm^2/m) in ohm per metre.
template <class T> T copperResistancePerMetre(const T& diameterMillimetre, const T& pi)
{
    const T kappa = core::fx::constant<T>(kCopperConductivity, 57.0);
    return ((1 / kappa) * 4) / pi / (diameterMillimetre * diameterMillimetre);
}

// The ratio Rs / R0 cut down to three decimals, formed from the two resistances.
template <class T> T resistanceRatio(const T& skinResistance, const T& dcResistance)
{
    return core::fx::floor((1000 * skinResistance) / dcResistance) / 1000;
}

} // namespace copyable
