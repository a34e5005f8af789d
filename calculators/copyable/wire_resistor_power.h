// Wire cross-section, resistors in parallel and the power of a sine wave in a load.
// Each formula is written once for both number types: with double it is the window's
// calculation, with core::Expr the same operations print themselves.
#pragma once

#include <cstddef>
#include <span>

#include "core/formula.h"

namespace copyable {

inline constexpr core::Symbol kRadius{.html = "r", .spoken = "r", .meaning = "Radius des Drahts", .unit = "mm"};

// Cross-section in mm^2 of a round wire of diameter d in mm: pi (d / 2)^2.
template <class T> T wireCrossSection(const T& diameterMillimetre, const T& pi)
{
    const T radius = core::fx::named<T>(kRadius, diameterMillimetre / 2);
    return pi * (radius * radius);
}

// R1 || R2 || ... || Rm as one fraction: the product of all over the sum of the
// products of all but one, so that no reciprocal is formed. Needs two to five values.
template <class T> T parallelResistance(std::span<const T> r)
{
    T numerator = r[0];
    for (std::size_t i = 1; i < r.size(); ++i)
        numerator = numerator * r[i];

    // Term k is the product R2 ... Rm with Rk in its place taken by R1 (term 1 keeps all).
    auto term = [r](std::size_t k) {
        T product = k == 1 ? r[0] : r[1];
        for (std::size_t i = 2; i < r.size(); ++i)
            product = product * (i == k ? r[0] : r[i]);
        return product;
    };
    T denominator = term(0);
    for (std::size_t k = 1; k < r.size(); ++k)
        denominator = denominator + term(k);
    return numerator / denominator;
}

// The rms voltage of a sine wave from its peak-to-peak voltage.
template <class T> T effectiveVoltage(const T& peakToPeak)
{
    return (peakToPeak / 2) / core::fx::sqrt(T(2.0));
}

// Power in a load: Veff^2 / R.
template <class T> T loadPower(const T& effective, const T& load)
{
    return (effective * effective) / load;
}

} // namespace copyable
