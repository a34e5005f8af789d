#include "shell/explorers/sweepcurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace shell {
namespace {

// The share of the magnitude below which two doubles count as the same value.
constexpr double kSameValue = 1e-12;
// The room above and below a moving curve, as a share of its span.
constexpr double kRoom = 0.05;
// A constant value v stands on a linear axis from v - 10 % to v + 10 %, on a
// logarithmic one from v / 2 to 2 v; 0 on -1 to 1.
constexpr double kAroundLinear = 0.1;
constexpr double kAroundLogarithmic = 2;

struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool positive = true;
};

std::optional<Extent> extentOf(std::span<const double> values)
{
    Extent e;
    bool any = false;
    for (const double v : values) {
        if (!std::isfinite(v)) continue;
        any = true;
        e.low = std::min(e.low, v);
        e.high = std::max(e.high, v);
        e.positive = e.positive && v > 0;
    }
    return any ? std::optional(e) : std::nullopt;
}

bool same(double low, double high)
{
    return high - low <= kSameValue * std::max(std::abs(low), std::abs(high));
}

PlotAxis around(double v, bool logarithmic)
{
    if (logarithmic) return {v / kAroundLogarithmic, v * kAroundLogarithmic, true};
    const double half = v == 0 ? 1 : kAroundLinear * std::abs(v);
    return {v - half, v + half, false};
}

} // namespace

SweepCurve curveOf(const core::SweepTable& table, std::size_t result)
{
    SweepCurve curve;
    curve.x.reserve(table.rows.size());
    curve.y.reserve(table.rows.size());
    for (const core::SweepRow& row : table.rows) {
        double y = std::numeric_limits<double>::quiet_NaN();
        if (result < row.results.size() && row.results[result].value) y = *row.results[result].value;
        curve.x.push_back(row.inputValue);
        curve.y.push_back(y);
    }
    return curve;
}

bool spansDecades(std::span<const double> values)
{
    const std::optional<Extent> e = extentOf(values);
    return e && e->positive && e->high >= 100 * e->low;
}

bool moves(std::span<const double> values)
{
    const std::optional<Extent> e = extentOf(values);
    return e && !same(e->low, e->high);
}

PlotAxis axisFor(std::span<const double> values, bool logarithmic)
{
    const std::optional<Extent> e = extentOf(values);
    if (!e) return {};
    const bool log = logarithmic && e->positive;
    if (same(e->low, e->high)) return around(std::midpoint(e->low, e->high), log);
    // Both spans are taken so that they stay finite for any two finite values.
    if (log) {
        const double room = std::exp(kRoom * (std::log(e->high) - std::log(e->low)));
        return {e->low / room, e->high * room, true};
    }
    const double room = 2 * kRoom * (e->high / 2 - e->low / 2);
    return {e->low - room, e->high + room, false};
}

PlotAxis inputAxis(std::span<const double> inputs, bool logarithmic)
{
    const std::optional<Extent> e = extentOf(inputs);
    if (!e) return {};
    const bool log = logarithmic && e->positive;
    if (same(e->low, e->high)) return around(std::midpoint(e->low, e->high), log);
    return {e->low, e->high, log};
}

} // namespace shell
