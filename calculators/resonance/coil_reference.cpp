#include "calculators/resonance/coil_reference.h"

#include <cmath>
#include <numbers>

namespace resonance {

double nagaokaCoefficient(double lengthOverDiameter)
{
    // Modulus k = D / sqrt(D^2 + l^2) and its complement k' = l / sqrt(D^2 + l^2):
    // K = 4 / (3 pi k') * ((k'^2 / k^2) (K(k) - E(k)) + E(k) - k).
    const double beta = lengthOverDiameter;
    const double hypot = std::sqrt(1.0 + beta * beta);
    const double k = 1.0 / hypot;
    const double kc = beta / hypot;
    const double kk = std::comp_ellint_1(k);
    const double ek = std::comp_ellint_2(k);
    return 4.0 / (3.0 * std::numbers::pi * kc) * ((kc * kc) / (k * k) * (kk - ek) + ek - k);
}

double currentSheetInductanceMicroHenry(double diameterCm, double lengthCm, double turns)
{
    // mu0 = 4 pi 10^-7 H/m; cm^2 / cm = 0.01 m, H = 10^6 uH.
    constexpr double piSquaredPerThousand = std::numbers::pi * std::numbers::pi / 1000.0;
    return piSquaredPerThousand * turns * turns * diameterCm * diameterCm / lengthCm *
           nagaokaCoefficient(lengthCm / diameterCm);
}

} // namespace resonance
