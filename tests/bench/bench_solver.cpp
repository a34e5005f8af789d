// What one "Zielwert" solve costs: how many times it computes the window, and its
// processor time against one "Rechnen" of the same window. Targets spread over the
// results the window reaches, medians over them.
//
//   build/bench/tests/bench/bench_solver
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "calculators/registry.h"
#include "core/numberrules.h"
#include "core/solver.h"

namespace {

struct Case {
    const char* kind;
    std::vector<std::string> texts; // Text1, Text2, ...
    int result;
    int input;
};

template <typename Work> double microseconds(int repeat, Work work)
{
    const std::clock_t start = std::clock();
    for (int i = 0; i < repeat; ++i)
        work();
    return double(std::clock() - start) * 1e6 / CLOCKS_PER_SEC / repeat;
}

template <typename T> T median(std::vector<T> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main()
{
    const std::vector<Case> cases{
        {"Form1", {"4.7", "100"}, 3, 2},
        {"Form2", {"2", "5", "40"}, 4, 2},
        {"Form16", {"230", "12", "1", "24", ".5", "6", "2"}, 8, 3},
        {"Form23", {"8", "3000"}, 4, 2},
    };
    std::printf("%-8s %12s %12s %12s %8s  (medians over 21 targets)\n", "kind", "calculations", "solve [us]",
                "Rechnen [us]", "ratio");
    for (const Case& c : cases) {
        const core::FormDescription& form = *calculators::findForm(c.kind);
        core::Fields fields;
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            fields[int(i) + 1] = c.texts[i];
        core::Module1 reg;
        reg.startUp();
        core::Fields now = fields;
        core::Module1 nowReg = reg;
        core::calculate(form, now, nowReg);
        const double shown = core::parseField(now[c.result]);
        const auto [from, to] = core::defaultSolveRange(form, fields, reg, c.input);

        std::vector<int> counts;
        std::vector<double> solveTimes;
        for (int k = -10; k <= 10; ++k) {
            const double target = core::parseField(core::displayNumber(shown * (1 + k * 0.037)));
            const core::SolveRequest request{c.result, target, c.input, from, to};
            counts.push_back(core::solve(form, fields, reg, request).calculations);
            solveTimes.push_back(microseconds(20, [&] { core::solve(form, fields, reg, request); }));
        }
        const double once = microseconds(20000, [&] {
            core::Fields work = fields;
            core::Module1 workReg = reg;
            core::calculate(form, work, workReg);
        });
        const double solve = median(solveTimes);
        std::printf("%-8s %12d %12.1f %12.2f %8.0f\n", c.kind, median(counts), solve, once, solve / once);
    }
    return 0;
}
