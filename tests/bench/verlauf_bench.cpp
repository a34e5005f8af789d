// Refill benchmark, not a test: how long the Verlauf window takes to show a sweep of
// 100 000 rows against one of 100 rows, table and plot, from rows computed before,
// until the window has painted. The median of several runs each; the goal is at
// most 20 times, i.e. no work per row in the widgets.
//
//   verlauf_bench [runs]        (default 15; QT_QPA_PLATFORM=offscreen, Release build)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calculators/registry.h"
#include "core/sweep.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/toolkit/formwindow.h"

namespace {

// The resonance frequency over a logarithmic capacitance sweep of this many rows.
core::SweepTable resonanceSweep(const shell::FormWindow& calculator, int rows)
{
    const core::SweepPlan plan = core::planSweep({"1", "10000", std::to_string(rows), core::SweepScale::Logarithmic});
    return core::sweep(calculator.description(), calculator.fieldTexts(), calculator.reg(), 2, plan.inputs);
}

double medianRefillMs(shell::VerlaufWindow& window, const core::SweepTable& rows, const core::OperatingPoint& point,
                      int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        core::SweepTable copy = rows; // the copy is the engine's part, not the window's
        QElapsedTimer timer;
        timer.start();
        window.showSweep(std::move(copy), point);
        QCoreApplication::processEvents(); // the plot's queued replot
        window.repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    core::Module1 reg;
    reg.startUp();
    shell::FormWindow calculator(*calculators::findForm("Form1"), reg);
    calculator.field(1)->setText("10");
    calculator.field(2)->setText("100");
    const core::FormDescription own{.name = "Verlauf", .caption = "Verlauf", .client = {10800, 7200}};
    std::unique_ptr<shell::ChildForm> form(shell::createVerlaufWindow(own, calculator));
    auto& window = static_cast<shell::VerlaufWindow&>(*form);
    window.show();
    QCoreApplication::processEvents();
    if (!window.plot()) std::printf("the plot module is missing: the table alone is measured\n");

    const core::OperatingPoint point = core::operatingPoint(calculator.description(), calculator.fieldTexts(), reg, 2);
    const core::SweepTable small = resonanceSweep(calculator, 100);
    const core::SweepTable large = resonanceSweep(calculator, 100000);
    medianRefillMs(window, large, point, 2); // warm-up: fonts, glyphs, allocations

    const double smallMs = medianRefillMs(window, small, point, runs);
    const double largeMs = medianRefillMs(window, large, point, runs);
    std::printf("refill of table and plot, median of %d runs:\n", runs);
    std::printf("  %6zu rows: %8.2f ms\n", small.rows.size(), smallMs);
    std::printf("  %6zu rows: %8.2f ms\n", large.rows.size(), largeMs);
    std::printf("  ratio: %.1f (goal at most 20)\n", largeMs / smallMs);
    return 0;
}
