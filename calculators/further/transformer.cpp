#include "calculators/further/transformer.h"

#include <cmath>

namespace further {

double transformerPowerWatts(const std::array<Secondary, 3>& s)
{
    const double secondaryPower =
        ((0 + s[0].volts * s[0].amperes) + s[1].volts * s[1].amperes) + s[2].volts * s[2].amperes;
    return secondaryPower / 0.85;
}

double currentDensity(double p)
{
    if (p < 10) return 4;
    if (p < 50) return 3.4;
    if (p < 100) return 3.2;
    if (p < 150) return 2.5;
    if (p < 300) return 2;
    return 1.8;
}

double recommendedCoreSquareCm(double p)
{
    return std::floor(std::sqrt(p) * 100) / 100;
}

Windings transformerWindings(double mainsVolts, const std::array<Secondary, 3>& secondaries, double p,
                             double coreSquareCm, double pi)
{
    const double j = currentDensity(p);
    Windings w;
    // N = U * 1e4 / (4.44 f B A) with f * B = 50 Hz * 1.2 T and an iron fill factor of 0.9.
    w.primary.turns = std::floor(2250 * (mainsVolts / ((60 * coreSquareCm) * 0.9)));
    // d = sqrt(4 / pi) * sqrt(I / J), with sqrt(4 / pi) as 1.128.
    w.primary.wireMm = std::floor((100 * 1.128) * std::sqrt((p / mainsVolts) / j)) / 100;
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const Secondary& s = secondaries[k];
        // 35.5 / (0.9 A) turns per volt, plus 5 % for the losses under load
        w.secondaries[k].turns = std::floor(((35.5 / (coreSquareCm * 0.9)) * s.volts) * 1.05);
        w.secondaries[k].wireMm = std::floor(100 * std::sqrt((s.amperes / j) * (4 / pi))) / 100;
    }
    return w;
}

} // namespace further
