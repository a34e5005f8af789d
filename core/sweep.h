// Running a calculator window many times over: one input is varied over a range,
// every other field keeps the text it has, and each step is computed exactly as
// "Rechnen" would compute it, on copies of the field texts and the register.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/formdescription.h"

namespace core {

enum class SweepScale { Linear, Logarithmic };

// What the user typed into the sweep's own fields, read by the parse rule.
struct SweepRequest {
    std::string from;  // "von"
    std::string to;    // "bis"
    std::string steps; // the number of steps, 2 to kMaxSweepSteps
    SweepScale scale = SweepScale::Linear;
};

inline constexpr int kMinSweepSteps = 2;
inline constexpr int kMaxSweepSteps = 100000;

// The input texts of the steps, or one line of German saying why there are none.
struct SweepPlan {
    std::vector<std::string> inputs; // each written by the display rule, read back exactly
    std::string error;               // empty when inputs holds the steps
};
SweepPlan planSweep(const SweepRequest& request);

// One step: the varied input's text and value, and each result field's text as
// the window would show it, or empty where the step has no result (a gap).
struct SweepCell {
    std::string text;            // empty: a gap
    std::optional<double> value; // the number of the text; empty with the gap
};
struct SweepRow {
    std::string input;
    double inputValue = 0;
    std::vector<SweepCell> results; // one per entry of SweepTable::resultFields
};
struct SweepTable {
    int input = 0;                 // the varied field's number (Text<input>)
    std::vector<int> resultFields; // the result fields, in the description's order
    std::vector<SweepRow> rows;
};

// The form's inputs that can be varied, and its result fields, in the description's order.
std::vector<int> sweepableInputs(const FormDescription& form);
std::vector<int> resultFields(const FormDescription& form);

// Runs the form once per input text. `fields` and `reg` are the window's texts and
// the register as they stand; neither is changed.
SweepTable sweep(const FormDescription& form, const Fields& fields, const Module1& reg, int input,
                 const std::vector<std::string>& inputs);

// The window's operating point: the value "Rechnen" would use for the input now
// (its field, or the register slot it falls back on) and each result at that point.
struct OperatingPoint {
    std::optional<double> input;
    std::vector<std::optional<double>> results; // one per result field
};
OperatingPoint operatingPoint(const FormDescription& form, const Fields& fields, const Module1& reg, int input);

} // namespace core
