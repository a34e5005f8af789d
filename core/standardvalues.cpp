#include "core/standardvalues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace core {
namespace {

// IEC 60063:2015, the preferred number series. Below E48 they have two significant
// digits, from E48 three; several values of E24 (2.7 … 4.7, 8.2) and of E192 (9.20)
// are not the rounded geometric series, so the tables are copied, not computed.
constexpr std::array<double, 6> kE6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr std::array<double, 12> kE12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr std::array<double, 24> kE24{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                      3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr std::array<double, 48> kE48{1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69,
                                      1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01,
                                      3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42, 4.64, 4.87, 5.11, 5.36,
                                      5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53};
constexpr std::array<double, 96> kE96{
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
    1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10,
    2.15, 2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
    3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12, 4.22, 4.32, 4.42, 4.53,
    4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65,
    6.81, 6.98, 7.15, 7.32, 7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};
constexpr std::array<double, 192> kE192{
    1.00, 1.01, 1.02, 1.04, 1.05, 1.06, 1.07, 1.09, 1.10, 1.11, 1.13, 1.14, 1.15, 1.17, 1.18, 1.20, 1.21, 1.23,
    1.24, 1.26, 1.27, 1.29, 1.30, 1.32, 1.33, 1.35, 1.37, 1.38, 1.40, 1.42, 1.43, 1.45, 1.47, 1.49, 1.50, 1.52,
    1.54, 1.56, 1.58, 1.60, 1.62, 1.64, 1.65, 1.67, 1.69, 1.72, 1.74, 1.76, 1.78, 1.80, 1.82, 1.84, 1.87, 1.89,
    1.91, 1.93, 1.96, 1.98, 2.00, 2.03, 2.05, 2.08, 2.10, 2.13, 2.15, 2.18, 2.21, 2.23, 2.26, 2.29, 2.32, 2.34,
    2.37, 2.40, 2.43, 2.46, 2.49, 2.52, 2.55, 2.58, 2.61, 2.64, 2.67, 2.71, 2.74, 2.77, 2.80, 2.84, 2.87, 2.91,
    2.94, 2.98, 3.01, 3.05, 3.09, 3.12, 3.16, 3.20, 3.24, 3.28, 3.32, 3.36, 3.40, 3.44, 3.48, 3.52, 3.57, 3.61,
    3.65, 3.70, 3.74, 3.79, 3.83, 3.88, 3.92, 3.97, 4.02, 4.07, 4.12, 4.17, 4.22, 4.27, 4.32, 4.37, 4.42, 4.48,
    4.53, 4.59, 4.64, 4.70, 4.75, 4.81, 4.87, 4.93, 4.99, 5.05, 5.11, 5.17, 5.23, 5.30, 5.36, 5.42, 5.49, 5.56,
    5.62, 5.69, 5.76, 5.83, 5.90, 5.97, 6.04, 6.12, 6.19, 6.26, 6.34, 6.42, 6.49, 6.57, 6.65, 6.73, 6.81, 6.90,
    6.98, 7.06, 7.15, 7.23, 7.32, 7.41, 7.50, 7.59, 7.68, 7.77, 7.87, 7.96, 8.06, 8.16, 8.25, 8.35, 8.45, 8.56,
    8.66, 8.76, 8.87, 8.98, 9.09, 9.20, 9.31, 9.42, 9.53, 9.65, 9.76, 9.88};

// IEC 60317-0-1, nominal conductor diameters of enamelled round copper wire in mm:
// the R20 row, with the R40 intermediates from 0.1 mm on.
constexpr std::array<double, 84> kWire{
    0.018, 0.020, 0.022, 0.025, 0.028, 0.032, 0.036, 0.040, 0.045, 0.050, 0.056, 0.063, 0.071, 0.080,
    0.090, 0.100, 0.106, 0.112, 0.118, 0.125, 0.132, 0.140, 0.150, 0.160, 0.170, 0.180, 0.190, 0.200,
    0.212, 0.224, 0.236, 0.250, 0.265, 0.280, 0.300, 0.315, 0.335, 0.355, 0.375, 0.400, 0.425, 0.450,
    0.475, 0.500, 0.530, 0.560, 0.600, 0.630, 0.670, 0.710, 0.750, 0.800, 0.850, 0.900, 0.950, 1.000,
    1.060, 1.120, 1.180, 1.250, 1.320, 1.400, 1.500, 1.600, 1.700, 1.800, 1.900, 2.000, 2.120, 2.240,
    2.360, 2.500, 2.650, 2.800, 3.000, 3.150, 3.350, 3.550, 3.750, 4.000, 4.250, 4.500, 4.750, 5.000};

// A value that differs from a table entry by no more than the rounding of a decimal
// scaling is that entry: 4.7e-6 / 1e-6 is 4.7 only nearly.
constexpr double kSame = 1e-9;

Neighbours between(double x, double below, double above)
{
    // The nearer by ratio: x / below against above / x.
    const double nearest = x * x <= below * above ? below : above;
    return {below, above, nearest};
}

std::optional<Neighbours> inTable(std::span<const double> table, double x)
{
    if (x < table.front() * (1 - kSame) || x > table.back() * (1 + kSame)) return std::nullopt;
    const auto above = std::ranges::lower_bound(table, x * (1 - kSame));
    if (*above <= x * (1 + kSame)) return Neighbours{*above, *above, *above};
    return between(x, *(above - 1), *above);
}

// A table value moved into the decade of `scale` as the double nearest to the decimal
// value (4.7 in the decade of 1e-6 is the double of "4.7e-6", which 4.7 * 1e-6 is not
// always).
double inDecade(double value, double scale)
{
    char buffer[64];
    const int exponent = static_cast<int>(std::lround(std::log10(scale)));
    auto end = std::to_chars(buffer, buffer + 32, value).ptr;
    *end++ = 'e';
    end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
    double result = value * scale;
    std::from_chars(buffer, end, result);
    return result;
}

} // namespace

std::span<const double> seriesValues(Series series)
{
    switch (series) {
    case Series::E6:
        return kE6;
    case Series::E12:
        return kE12;
    case Series::E24:
        return kE24;
    case Series::E48:
        return kE48;
    case Series::E96:
        return kE96;
    case Series::E192:
        return kE192;
    case Series::Wire:
        return kWire;
    }
    return {};
}

std::string_view seriesName(Series series)
{
    switch (series) {
    case Series::E6:
        return "E6";
    case Series::E12:
        return "E12";
    case Series::E24:
        return "E24";
    case Series::E48:
        return "E48";
    case Series::E96:
        return "E96";
    case Series::E192:
        return "E192";
    case Series::Wire:
        return "Drahtdurchmesser";
    }
    return {};
}

std::optional<Neighbours> standardNeighbours(Series series, double x)
{
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    const std::span<const double> table = seriesValues(series);
    if (series == Series::Wire) return inTable(table, x);

    // The decade of x, then its mantissa against the one-decade table; the value above
    // the decade's last is the next decade's 1.
    int exponent = static_cast<int>(std::floor(std::log10(x)));
    double scale = std::pow(10.0, exponent);
    double mantissa = x / scale;
    if (mantissa < 1 - kSame) {
        scale /= 10;
        mantissa = x / scale;
    } else if (mantissa >= 10 * (1 - kSame)) {
        scale *= 10;
        mantissa = x / scale;
    }
    if (mantissa >= table.back() * (1 + kSame)) {
        const Neighbours n = between(mantissa, table.back(), 10.0);
        return Neighbours{inDecade(n.below, scale), inDecade(n.above, scale), inDecade(n.nearest, scale)};
    }
    const std::optional<Neighbours> n = inTable(table, std::max(mantissa, 1.0));
    if (!n) return std::nullopt;
    return Neighbours{inDecade(n->below, scale), inDecade(n->above, scale), inDecade(n->nearest, scale)};
}

} // namespace core
