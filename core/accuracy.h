// How far an approximation lies from its exact reference: the band of deviations
// over a stated range of one parameter, which an accuracy sentence quotes.
#pragma once

#include <cmath>
#include <string>

namespace core {

// Deviations in percent, 100 (approximation / reference - 1), from the lowest to the
// highest, over the parameter's range from..to. A band states them to `decimals`
// decimals, as a sentence would print them.
struct AccuracyBand {
    double lowPercent = 0.0;
    double highPercent = 0.0;
    double from = 0.0;
    double to = 0.0;
    int decimals = 1;
};

inline double deviationPercent(double approximation, double reference)
{
    return 100.0 * (approximation / reference - 1.0);
}

// The extremes found and where they lie.
struct MeasuredBand {
    double lowPercent = INFINITY;
    double highPercent = -INFINITY;
    double atLow = NAN;
    double atHigh = NAN;
};

// Samples deviation(p) at `samples` + 1 points spaced evenly in log p from `from` to
// `to`, both ends included. Every deviation must be finite.
template <class Deviation>
MeasuredBand measureBand(const Deviation& deviation, double from, double to, int samples = 4000)
{
    MeasuredBand band;
    for (int i = 0; i <= samples; ++i) {
        const double p = i == samples ? to : from * std::pow(to / from, double(i) / samples);
        const double d = deviation(p);
        if (!std::isfinite(d)) return {NAN, NAN, p, p};
        if (d < band.lowPercent) band.lowPercent = d, band.atLow = p;
        if (d > band.highPercent) band.highPercent = d, band.atHigh = p;
    }
    return band;
}

// A number of an accuracy sentence, with the program's decimal point: "0.4", "100".
std::string bandNumber(double x, int decimals = -1);

// The band in words: "1.0 bis 2.1 % zu hoch", "0.3 % zu niedrig bis 0.2 % zu hoch", and
// "0.07 % zu hoch" where both ends print alike.
std::string bandText(const AccuracyBand& band);

// A reference value with as many significant digits as a comparison needs: "11.12".
std::string significant(double x, int digits = 4);

// One deviation in words: "1.1 % zu hoch", "4.2 % zu niedrig", "genau".
std::string deviationText(double percent, int decimals = 1);

} // namespace core
