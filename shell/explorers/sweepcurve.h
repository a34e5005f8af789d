// The curve of one result over a sweep, and when its axes are logarithmic.
#pragma once

#include <span>
#include <vector>

#include "core/sweep.h"

namespace shell {

// One point per row: the varied input against the result; NaN where the row is a gap.
struct SweepCurve {
    std::vector<double> x, y;
};
SweepCurve curveOf(const core::SweepTable& table, std::size_t result);

// A result is drawn on a logarithmic axis when it spans decades: every value that is
// not a gap is positive, and the largest is at least 100 times the smallest.
bool spansDecades(std::span<const double> values);

} // namespace shell
