// Two-way loudspeaker crossovers with Butterworth response, for a speaker of
// impedance R in ohms and a crossover frequency f in Hz; L in mH, C in uF.
#pragma once

namespace further {

// 12 dB/octave: L = sqrt(2) R / w and C = 1 / (sqrt(2) w R), w = 2 pi f. The same
// pair serves both branches.
struct SecondOrder {
    double l = 0, c = 0;
};
SecondOrder secondOrderCrossover(double ohms, double hertz, double pi);

// 18 dB/octave. Low-pass: L1 = 3R/(2w), C = 4/(3wR), L2 = R/(2w).
// High-pass: C1 = 2/(3wR), L = 3R/(4w), C2 = 2/(wR).
struct ThirdOrder {
    double l1 = 0, l2 = 0, c = 0; // woofer
    double c1 = 0, c2 = 0, l = 0; // tweeter
};
ThirdOrder thirdOrderCrossover(double ohms, double hertz, double pi);

} // namespace further
