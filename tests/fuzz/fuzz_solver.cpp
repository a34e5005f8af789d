// Fuzz target of the solver ("Zielwert"): any window kind, any field texts and
// register, any result, target, input and range. No answer holds a number that is not
// finite, each reported solution typed back into a copy of the window shows what the
// answer says, and the window's texts and register stay untouched.
//
// The input is text, one item a line, so that a crash file reads as a reproducer:
//   Form1            the window kind (any other first line picks one by its bytes)
//   Text1=10         a field's text
//   kapaz=100        a register slot, stored as the parse rule reads the text
//   vary=1           the input solved for: the kind's n-th input (from 0)
//   result=0         the result field: the kind's n-th result (from 0)
//   ziel=7.1         the target, by the parse rule
//   von=1e-3, bis=1e3  the searched range
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/numberrules.h"
#include "core/solver.h"
#include "core/standardvalues.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

using core::Fields;
using core::FormDescription;
using core::Module1;

namespace {

// A wider range would make each input slow; the grid is bounded anyway.
constexpr double kMostDecades = 30;

void checkTrial(const FormDescription& form, const Fields& fields, const Module1& reg,
                const core::SolveRequest& request, const core::Trial& t, double target, bool onTarget)
{
    FUZZ_CHECK(std::isfinite(t.inputValue) && t.inputValue > 0);
    FUZZ_CHECK(t.input == core::displayNumber(t.inputValue));
    FUZZ_CHECK(t.shown && std::isfinite(*t.shown));
    FUZZ_CHECK(!onTarget || *t.shown == target);
    // "Rechnen" on a copy with the text typed shows exactly what the answer says.
    Fields typed = fields;
    Module1 typedReg = reg;
    typed[request.input] = t.input;
    const std::vector<int> results = core::resultFields(form);
    for (int number : results)
        typed[number].clear();
    FUZZ_CHECK(core::calculate(form, typed, typedReg));
    FUZZ_CHECK(t.results.size() == results.size());
    for (std::size_t k = 0; k < results.size(); ++k) {
        FUZZ_CHECK(t.results[k].text == typed[results[k]]);
        FUZZ_CHECK(!t.results[k].value || std::isfinite(*t.results[k].value));
        if (results[k] == request.result) FUZZ_CHECK(core::parseField(typed[results[k]]) == *t.shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [form, items] = fuzzinput::read(data, size);
    if (!form) return 0;

    Fields fields;
    Module1 reg;
    reg.startUp();
    int vary = 0, result = 0;
    double target = 0, from = 1e-3, to = 1e3;
    fuzzinput::readWindow(items, fields, reg, [&](std::string_view name, const std::string& value) {
        if (name == "vary") std::from_chars(value.data(), value.data() + value.size(), vary);
        if (name == "result") std::from_chars(value.data(), value.data() + value.size(), result);
        if (name == "ziel") target = core::parseField(value);
        if (name == "von") from = core::parseField(value);
        if (name == "bis") to = core::parseField(value);
    });
    const std::vector<int> inputs = core::sweepableInputs(*form), results = core::resultFields(*form);
    if (inputs.empty() || results.empty()) return 0;
    if (from > 0 && to > 0 && std::fabs(std::log10(to / from)) > kMostDecades) return 0;
    const core::SolveRequest request{results[std::size_t(std::abs(result) % int(results.size()))], target,
                                     inputs[std::size_t(std::abs(vary) % int(inputs.size()))], from, to};

    fuzzcheck::context = std::string(form->name) + ", Text" + std::to_string(request.input) + " for Text" +
                         std::to_string(request.result) + " = " + core::displayNumber(target);
    const Fields fieldsBefore = fields;
    unsigned char regBefore[sizeof(Module1)];
    std::memcpy(regBefore, &reg, sizeof reg);

    const core::SolveAnswer answer = core::solve(*form, fields, reg, request);
    FUZZ_CHECK(answer.solutions.empty() != answer.reason.empty());
    FUZZ_CHECK(answer.reason.find('\n') == std::string::npos);
    for (const core::Solution& solution : answer.solutions) {
        const bool exact = solution.kind == core::Solution::Kind::Exact;
        FUZZ_CHECK(solution.trials.size() == (exact ? 1u : 2u));
        for (const core::Trial& t : solution.trials)
            checkTrial(*form, fields, reg, request, t, target, exact);
        if (!exact) {
            // The two neighbours lie on either side of the target.
            const double a = *solution.trials[0].shown, b = *solution.trials[1].shown;
            FUZZ_CHECK((a < target && b > target) || (a > target && b < target));
        }
    }
    const auto range = core::defaultSolveRange(*form, fields, reg, request.input);
    FUZZ_CHECK(range.first > 0 && std::isfinite(range.second) && range.first < range.second);

    // The standard values next to the target.
    for (const core::Series series : {core::Series::E6, core::Series::E12, core::Series::E24, core::Series::E96,
                                      core::Series::E192, core::Series::Wire}) {
        const std::optional<core::Neighbours> n = core::standardNeighbours(series, target);
        if (!n) continue;
        FUZZ_CHECK(n->below <= n->above && n->below > 0 && std::isfinite(n->above));
        FUZZ_CHECK(n->nearest == n->below || n->nearest == n->above);
        FUZZ_CHECK(n->below <= target * (1 + 1e-9) && n->above >= target * (1 - 1e-9));
    }
    FUZZ_CHECK(fields == fieldsBefore);
    FUZZ_CHECK(std::memcmp(regBefore, &reg, sizeof reg) == 0);
    return 0;
}
