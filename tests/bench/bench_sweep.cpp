// The cost of a swept row against a bare loop of the same window's "Rechnen" on the
// same texts (copy the fields and the register, type the text, calculate), and the
// cost of planning the steps. 100000 steps per kind, medians of several runs.
//
//   build/bench/tests/bench/bench_sweep [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "calculators/registry.h"
#include "core/sweep.h"

using core::Fields;
using core::FormDescription;
using core::Module1;

namespace {

struct Case {
    const char* kind;
    std::vector<std::string> texts; // Text1, Text2, ...
    int input;
    core::SweepRequest range;
};

const std::vector<Case>& cases()
{
    using enum core::SweepScale;
    static const std::vector<Case> all{
        {"Form1", {"10", "100"}, 2, {"10", "500", "100000", Logarithmic}},
        {"Form2", {"2", "3", "20"}, 3, {"1", "200", "100000", Linear}},
        {"Form16",
         {"230", "12", "1", "24", ".5", "6", "2", "", "", "", "", "", "", "", "", "", "", "10"},
         1,
         {"100", "400", "100000", Linear}},
        {"Form23", {"8", "1000"}, 2, {"100", "10000", "100000", Logarithmic}},
    };
    return all;
}

// Processor time, not wall time: the figures hold on a busy machine too.
template <typename Work> double nanosecondsPerRow(std::size_t rows, Work work)
{
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) * 1e9 / CLOCKS_PER_SEC / double(rows);
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// What the sweep measures itself against: "Rechnen" on a fresh copy per text.
std::size_t bareLoop(const FormDescription& form, const Fields& fields, const Module1& reg, int input,
                     const std::vector<std::string>& texts)
{
    std::size_t shown = 0;
    for (const std::string& text : texts) {
        Fields work = fields;
        Module1 workReg = reg;
        work[input] = text;
        if (core::calculate(form, work, workReg)) shown += work[input].size();
    }
    return shown;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::printf("%-8s %6s %10s %10s %7s %10s  (ns per row, median of %d runs)\n", "kind", "rows", "calculate", "sweep",
                "ratio", "planSweep", runs);
    std::size_t sink = 0;
    for (const Case& c : cases()) {
        const FormDescription& form = *calculators::findForm(c.kind);
        Fields fields;
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            fields[int(i) + 1] = c.texts[i];
        Module1 reg;
        reg.startUp();

        const std::vector<std::string> texts = core::planSweep(c.range).inputs;
        std::vector<double> bare, swept, planned;
        for (int run = 0; run < runs; ++run) {
            // The window keeps its table until the next sweep: freeing it is not timed.
            core::SweepPlan plan;
            core::SweepTable table;
            planned.push_back(nanosecondsPerRow(texts.size(), [&] { plan = core::planSweep(c.range); }));
            bare.push_back(
                nanosecondsPerRow(texts.size(), [&] { sink += bareLoop(form, fields, reg, c.input, texts); }));
            swept.push_back(
                nanosecondsPerRow(texts.size(), [&] { table = core::sweep(form, fields, reg, c.input, texts); }));
            sink += plan.inputs.size() + table.rows.size();
        }
        const double b = median(bare), s = median(swept);
        std::printf("%-8s %6zu %10.0f %10.0f %7.2f %10.0f\n", c.kind, texts.size(), b, s, s / b, median(planned));
    }
    return sink == 0 ? 1 : 0;
}
