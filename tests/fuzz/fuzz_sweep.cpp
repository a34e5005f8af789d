// Fuzz target of the sweep: any window kind, any field texts and register, any range
// and step count; the steps planned, the rows computed and the operating point checked.
//
// The input is text, one item a line, so that a crash file reads as a reproducer:
//   Form1            the window kind (any other first line picks one by its bytes)
//   Text1=10         a field's text
//   kapaz=100        a register slot, stored as the parse rule reads the text
//   vary=1           the input varied: the kind's n-th input (from 0); beyond them,
//                    the field with that number, input or not
//   von=10, bis=500, schritte=5
//   log              a logarithmic sweep
//   step=4.7k        one more text swept as it stands, after the planned steps
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numberrules.h"
#include "core/sweep.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "tests/support/shownumber.h"

using core::Fields;
using core::FormDescription;
using core::Module1;

namespace {

// Bigger plans are fuzzed as texts, but not run: each input must stay quick.
constexpr double kMostSteps = 300;

bool sameNumber(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// Whether the steps of a range lie so far apart that 15 digits surely tell them apart:
// the narrowest step at least four units of the 15th digit of the larger bound (a linear
// step is placed within a few units of the 17th); a logarithmic step, placed through
// the logarithm, a thousand. Ranges at the end of the doubles are left out.
bool clearlyWideEnough(double from, double to, int count, core::SweepScale scale)
{
    const double larger = std::max(std::fabs(from), std::fabs(to));
    if (!(larger > 1e-280 && larger < 1e300) || count < 2) return false;
    const double unit = std::pow(10.0, std::ceil(std::log10(larger)) - 14);
    if (scale == core::SweepScale::Linear) return std::fabs(to - from) / (count - 1) >= 4 * unit;
    const double smaller = std::min(from, to);
    const double narrowest = smaller * std::expm1(std::fabs(std::log(to / from)) / (count - 1));
    return narrowest >= 1000 * unit;
}

void checkPlan(const core::SweepRequest& request, const core::SweepPlan& plan)
{
    fuzzcheck::context = "von=[" + request.from + "] bis=[" + request.to + "] schritte=[" + request.steps + "]";
    if (!plan.error.empty()) {
        FUZZ_CHECK(plan.inputs.empty());
        FUZZ_CHECK(plan.error.find('\n') == std::string::npos);
        if (plan.error.starts_with("Der Bereich ist zu schmal"))
            FUZZ_CHECK(!clearlyWideEnough(core::parseField(request.from), core::parseField(request.to),
                                          int(core::parseField(request.steps)), request.scale));
        return;
    }
    const double from = core::parseField(request.from), to = core::parseField(request.to);
    FUZZ_CHECK(!plan.inputs.empty() && plan.inputs.size() <= std::size_t(core::kMaxSweepSteps));
    FUZZ_CHECK(from == to ? plan.inputs.size() == 1
                          : plan.inputs.size() == std::size_t(core::parseField(request.steps)));
    FUZZ_CHECK(plan.inputs.front() == core::displayNumber(from) && plan.inputs.back() == core::displayNumber(to));
    for (std::size_t i = 0; i < plan.inputs.size(); ++i) {
        const std::string& text = plan.inputs[i];
        FUZZ_CHECK(checks::isWrittenText(text) && !text.empty());
        if (request.scale == core::SweepScale::Logarithmic) FUZZ_CHECK(core::parseField(text) > 0);
        if (i == 0) continue;
        const double step = core::parseField(text) - core::parseField(plan.inputs[i - 1]);
        FUZZ_CHECK(to > from ? step > 0 : step < 0); // never backwards, never the same text twice
    }
}

// A row against "Rechnen" on a copy of the window with the row's text typed in.
void checkAgainstRechnen(const FormDescription& form, const Fields& fields, const Module1& reg,
                         const core::SweepTable& table, const core::SweepRow& row)
{
    Fields typed = fields;
    Module1 typedReg = reg;
    typed[table.input] = row.input;
    for (int number : table.resultFields)
        typed[number].clear();
    const bool gap = !core::calculate(form, typed, typedReg) || !(row.inputValue > 0);
    for (std::size_t k = 0; k < table.resultFields.size(); ++k)
        FUZZ_CHECK(row.results[k].text == (gap ? std::string() : typed[table.resultFields[k]]));
}

void checkTable(const FormDescription& form, const Fields& fields, const Module1& reg,
                const std::vector<std::string>& inputs, const core::SweepTable& table, bool sweepable)
{
    FUZZ_CHECK(table.resultFields == core::resultFields(form));
    FUZZ_CHECK(table.rows.size() == (sweepable ? inputs.size() : 0));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const core::SweepRow& row = table.rows[i];
        FUZZ_CHECK(row.input == inputs[i]);
        FUZZ_CHECK(std::isfinite(row.inputValue) && sameNumber(row.inputValue, core::parseField(row.input)));
        FUZZ_CHECK(row.results.size() == table.resultFields.size());
        for (const core::SweepCell& cell : row.results) {
            FUZZ_CHECK(cell.text.empty() == !cell.value);
            if (!cell.value) continue;
            FUZZ_CHECK(row.inputValue > 0);
            FUZZ_CHECK(std::isfinite(*cell.value) && sameNumber(*cell.value, core::parseField(cell.text)));
            FUZZ_CHECK(checks::isWrittenText(cell.text));
        }
        if (i < 3 || i + 3 >= table.rows.size()) checkAgainstRechnen(form, fields, reg, table, row);
    }
}

void checkOperatingPoint(const core::OperatingPoint& point, std::size_t results)
{
    FUZZ_CHECK(!point.input || (std::isfinite(*point.input) && *point.input > 0));
    FUZZ_CHECK(point.results.size() == results);
    for (const std::optional<double>& result : point.results)
        FUZZ_CHECK(!result || std::isfinite(*result));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [form, items] = fuzzinput::read(data, size);
    if (!form) return 0;

    Fields fields;
    Module1 reg;
    reg.startUp();
    core::SweepRequest request;
    std::vector<std::string> extra;
    int vary = 0;
    for (const std::string_view item : items)
        if (item == "log") request.scale = core::SweepScale::Logarithmic;
    fuzzinput::readWindow(items, fields, reg, [&](std::string_view name, const std::string& value) {
        if (name == "von") request.from = value;
        if (name == "bis") request.to = value;
        if (name == "schritte") request.steps = value;
        if (name == "step") extra.push_back(value);
        if (name == "vary") std::from_chars(value.data(), value.data() + value.size(), vary);
    });
    const double steps = core::parseField(request.steps);
    if (steps > kMostSteps && steps <= core::kMaxSweepSteps) return 0;

    const core::SweepPlan plan = core::planSweep(request);
    checkPlan(request, plan);

    const std::vector<int> inputs = core::sweepableInputs(*form);
    const bool listed = vary >= 0 && std::size_t(vary) < inputs.size();
    const int input = listed ? inputs[std::size_t(vary)] : vary;
    std::vector<std::string> texts = plan.inputs;
    texts.insert(texts.end(), extra.begin(), extra.end());

    fuzzcheck::context = std::string(form->name) + ", Text" + std::to_string(input) + " swept";
    const Fields fieldsBefore = fields;
    unsigned char regBefore[sizeof(Module1)];
    std::memcpy(regBefore, &reg, sizeof reg);
    const bool sweepable = listed || std::ranges::find(inputs, input) != inputs.end();
    checkTable(*form, fields, reg, texts, core::sweep(*form, fields, reg, input, texts), sweepable);
    const core::OperatingPoint point = core::operatingPoint(*form, fields, reg, input);
    checkOperatingPoint(point, core::resultFields(*form).size());
    FUZZ_CHECK(sweepable || !point.input);
    FUZZ_CHECK(fields == fieldsBefore);
    FUZZ_CHECK(std::memcmp(regBefore, &reg, sizeof reg) == 0);
    return 0;
}
