// A calculator window solved backwards: which value of one input makes one result
// field show a target. The sweep's sibling: every trial is "Rechnen" on copies of the
// window's texts and register, so the window itself is never touched, and every
// answer is what the window would show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/formdescription.h"
#include "core/sweep.h"

namespace core {

struct SolveRequest {
    int result = 0; // the result field whose value is the target (Text<result>)
    double target = 0;
    int input = 0;   // the input solved for (Text<input>)
    double from = 0; // the searched range of the input, both ends > 0
    double to = 0;
};

// One input text and what the window shows with it.
struct Trial {
    std::string input; // the text to type, by the display rule
    double inputValue = 0;
    std::vector<SweepCell> results; // every result field, as the window shows it
    std::optional<double> shown;    // the value of the target's field; empty: a gap
};

struct Solution {
    enum class Kind {
        Exact,      // the field shows the target
        Neighbours, // the window's decimals step over the target: the inputs on either side
    };
    Kind kind = Kind::Exact;
    std::vector<Trial> trials; // Exact: one; Neighbours: the step below, then the step above
};

struct SolveAnswer {
    std::vector<Solution> solutions; // in the order of the input, every one in the range
    std::string reason;              // empty when there is a solution, else one German line why not
    int calculations = 0;            // how many times the window was computed
};

// The default range: six decades either side of the value "Rechnen" would use now,
// or of 1 where it has none.
std::pair<double, double> defaultSolveRange(const FormDescription& form, const Fields& fields, const Module1& reg,
                                            int input);

SolveAnswer solve(const FormDescription& form, const Fields& fields, const Module1& reg, const SolveRequest& request);

// What the window shows with one text in one input: the solver's own trial, for the
// window's neighbours and standard values.
Trial trial(const FormDescription& form, const Fields& fields, const Module1& reg, int input, int result,
            const std::string& inputText);

// Relative deviation of a shown value from a target, in percent; for a target of 0 the
// absolute difference.
double offTargetPercent(double shown, double target);

} // namespace core
