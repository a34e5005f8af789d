#include "shell/explorers/sweepcurve.h"

#include <cmath>
#include <limits>

namespace shell {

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
    double low = std::numeric_limits<double>::infinity(), high = 0;
    for (const double v : values) {
        if (std::isnan(v)) continue;
        if (v <= 0) return false;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return high > 0 && high >= 100 * low;
}

} // namespace shell
