// Finds and loads the plot module the first time a plot is asked for.
#pragma once

#include "shell/explorers/sweepplot.h"

namespace shell {

// A new plot as a child of the parent, or nullptr when the module cannot be loaded
// (then the window does without). The module stays loaded until the program ends.
SweepPlot* createSweepPlot(QWidget* parent);

} // namespace shell
