// Two-way loudspeaker crossovers with Butterworth response, for a speaker of
// impedance R in ohms and a crossover frequency f in Hz; L in mH, C in uF. Each formula
// is written once for both number types: with double it is the window's calculation,
// with core::Expr the same operations print themselves.
#pragma once

#include "core/formula.h"

namespace further {

// 12 dB/octave: L = sqrt(2) R / w and C = 1 / (sqrt(2) w R), w = 2 pi f. The same
// pair serves both branches.
template <class T> struct SecondOrder {
    T l = 0.0, c = 0.0;
};

template <class T> SecondOrder<T> secondOrderCrossover(const T& r, const T& f, const T& pi)
{
    using core::fx::unit;
    const T root2 = core::fx::sqrt(T(2.0));
    return {.l = ((root2 * r) * unit<T>(1000, "H → mH")) / ((2 * pi) * f),
            .c = (root2 * unit<T>(1000000, "F → µF")) / (((4 * pi) * f) * r)};
}

// 18 dB/octave. Low-pass: L1 = 3R/(2w), C = 4/(3wR), L2 = R/(2w).
// High-pass: C1 = 2/(3wR), L = 3R/(4w), C2 = 2/(wR).
template <class T> struct ThirdOrder {
    T l1 = 0.0, l2 = 0.0, c = 0.0; // woofer
    T c1 = 0.0, c2 = 0.0, l = 0.0; // tweeter
};

template <class T> ThirdOrder<T> thirdOrderCrossover(const T& r, const T& f, const T& pi)
{
    const T milli = core::fx::unit<T>(1000, "H → mH");
    const T micro = core::fx::unit<T>(1000000, "F → µF");
    return {
        .l1 = ((3 * r) * milli) / ((4 * pi) * f),
        .l2 = (r * milli) / ((4 * pi) * f),
        .c = (2 * micro) / (((3 * pi) * f) * r), // 2 * 10^6 is 2000000 exactly
        .c1 = micro / (((3 * pi) * f) * r),
        .c2 = micro / ((pi * f) * r),
        .l = ((3 * r) * milli) / ((8 * pi) * f),
    };
}

} // namespace further
