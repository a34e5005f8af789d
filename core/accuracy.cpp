#include "core/accuracy.h"

#include <cstdio>

namespace core {

std::string bandNumber(double x, int decimals)
{
    char buffer[64];
    if (decimals < 0)
        std::snprintf(buffer, sizeof buffer, "%g", x);
    else
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    return buffer;
}

std::string significant(double x, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, x);
    return buffer;
}

std::string deviationText(double percent, int decimals)
{
    const std::string amount = bandNumber(std::fabs(percent), decimals);
    if (amount == bandNumber(0.0, decimals)) return "auf " + amount + " % genau";
    return amount + (percent > 0 ? " % zu hoch" : " % zu niedrig");
}

std::string bandText(const AccuracyBand& band)
{
    const std::string low = bandNumber(std::fabs(band.lowPercent), band.decimals);
    const std::string high = bandNumber(std::fabs(band.highPercent), band.decimals);
    if (low == high && band.lowPercent * band.highPercent >= 0) // one deviation over the whole range
        return deviationText(band.lowPercent, band.decimals);
    if (band.lowPercent >= 0) return low + " bis " + high + " % zu hoch";
    if (band.highPercent <= 0) return high + " bis " + low + " % zu niedrig";
    return low + " % zu niedrig bis " + high + " % zu hoch";
}

} // namespace core
