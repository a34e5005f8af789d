// The parallel-plate capacitor and ratios in decibels. Each formula is written once for
// both number types: with double it is the window's calculation, with core::Expr the
// same operations print themselves.
#pragma once

#include "core/formula.h"

namespace further {

// The decibel formulas have always used ln 10 cut to nine digits.
inline constexpr double kLn10 = 2.30258509;
inline constexpr core::Symbol kLn10Symbol{
    .html = "ln 10",
    .spoken = "l n 10",
    .meaning = "natürlicher Logarithmus von 10, gekürzt auf 9 Stellen (genau 2.302585093…)"};

template <class T> T ln10()
{
    return core::fx::constant<T>(kLn10Symbol, kLn10);
}

// C = eps0 * A / d with A in cm^2 and d in cm; the result in pF.
template <class T> T plateCapacitancePicoFarad(const T& areaSquareCm, const T& distanceCm)
{
    using core::fx::unit;
    const T metres = (areaSquareCm / distanceCm) / unit<T>(100, "cm² / cm → m"); // A[m^2] / d[m]
    const T eps0 = core::fx::constant<T>(
        {.html = "ε<sub>0</sub>", .spoken = "epsilon 0", .meaning = "elektrische Feldkonstante", .unit = "F/m"},
        8.854188e-12);
    const T farads = eps0 * metres;
    return farads * unit<T>(1e12, "F → pF");
}

// 20 log10 r and 10 log10 r, with the cut kLn10.
template <class T> T voltageGainDb(const T& ratio)
{
    return (20 * core::fx::ln(ratio)) / ln10<T>();
}

template <class T> T powerGainDb(const T& ratio)
{
    return (10 * core::fx::ln(ratio)) / ln10<T>();
}

} // namespace further
