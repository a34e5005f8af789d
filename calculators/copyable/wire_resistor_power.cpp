#include "calculators/copyable/wire_resistor_power.h"

#include <cmath>
#include <cstddef>

namespace copyable {

double wireCrossSection(double diameterMillimetre, double pi)
{
    const double radius = diameterMillimetre / 2.0;
    return pi * (radius * radius);
}

double parallelResistance(std::span<const double> r)
{
    double numerator = r[0];
    for (std::size_t i = 1; i < r.size(); ++i)
        numerator *= r[i];

    // Term k is the product R2 ... Rm with Rk in its place taken by R1 (term 1 keeps all).
    double denominator = 0.0;
    for (std::size_t k = 0; k < r.size(); ++k) {
        double term = k == 1 ? r[0] : r[1];
        for (std::size_t i = 2; i < r.size(); ++i)
            term *= i == k ? r[0] : r[i];
        denominator += term;
    }
    return numerator / denominator;
}

double effectiveVoltage(double peakToPeak)
{
    return (peakToPeak / 2.0) / std::sqrt(2.0);
}

double loadPower(double effective, double load)
{
    return (effective * effective) / load;
}

} // namespace copyable
