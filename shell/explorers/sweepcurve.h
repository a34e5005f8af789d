// The curve of one result over a sweep, and the axes it is drawn on.
#pragma once

#include <span>
#include <vector>

#include "core/sweep.h"
#include "shell/explorers/sweepplot.h"

namespace shell {

// One point per row: the varied input against the result; NaN where the row is a gap.
struct SweepCurve {
    std::vector<double> x, y;
};
SweepCurve curveOf(const core::SweepTable& table, std::size_t result);

// A result is drawn on a logarithmic axis when it spans decades: every value that is
// not a gap is positive, and the largest is at least 100 times the smallest.
bool spansDecades(std::span<const double> values);

// Whether the values that are not gaps differ: a result that moves with the sweep.
// Differences in the last digits a double holds do not count.
bool moves(std::span<const double> values);

// The axis for the values that are not gaps. Logarithmic where asked for and every
// value is positive. A curve that moves gets a little room above and below, so it
// does not run along the frame; a constant value, or a single one, stands in the
// middle of an axis around it; without any value the axis is 0 to 1.
PlotAxis axisFor(std::span<const double> values, bool logarithmic);

// The x axis of a sweep: its inputs from end to end, without room beside them.
PlotAxis inputAxis(std::span<const double> inputs, bool logarithmic);

} // namespace shell
