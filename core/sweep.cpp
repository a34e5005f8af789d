#include "core/sweep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/numberrules.h"

namespace core {
namespace {

// A step's text lies at most this share of the distance to its nearer neighbour away
// from the step's exact value: so no two neighbours share a text, and the steps of a
// linear sweep stay evenly spaced in the table.
constexpr double kTextTolerance = 0.01;
constexpr int kMaxDigits = 15; // the display rule's

// v rounded to `digits` significant decimal digits, or nothing beyond the range of a double.
std::optional<double> roundedTo(double v, int digits)
{
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, digits - 1);
    double rounded = 0;
    const auto read = std::from_chars(buffer, written.ptr, rounded);
    if (read.ec != std::errc() || !std::isfinite(rounded)) return std::nullopt;
    return rounded;
}

// The display rule's text of a step: v rounded to the coarsest decimal place whose half
// unit stays within the tolerance, so every step of a sweep ends at the same place
// (" .333", " .667") and an exact step loses its trailing zeros (" 3", not " 3.00").
std::string stepText(double v, double tolerance)
{
    if (!(tolerance > 0)) return displayNumber(v); // neighbours that 15 digits cannot tell apart
    if (std::fabs(v) <= tolerance) return displayNumber(0.0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int place = static_cast<int>(std::floor(std::log10(tolerance) + std::log10(2.0)));
    // log10 may miss a power of ten by one: the check adds the digit that is then missing.
    for (int digits = std::max(1, magnitude - place + 1); digits < kMaxDigits; ++digits) {
        const std::optional<double> rounded = roundedTo(v, digits);
        if (rounded && std::fabs(*rounded - v) <= tolerance) return displayNumber(*rounded);
    }
    return displayNumber(v);
}

// The exact values of the steps; the ends are the bounds themselves.
std::vector<double> stepValues(double from, double to, int count, SweepScale scale)
{
    std::vector<double> values(static_cast<std::size_t>(count));
    const double last = count - 1;
    // Both interpolations stay between the bounds, so no step overflows, whatever the range.
    const double logFrom = scale == SweepScale::Logarithmic ? std::log(from) : 0;
    const double logTo = scale == SweepScale::Logarithmic ? std::log(to) : 0;
    for (int i = 1; i + 1 < count; ++i) {
        const double t = i / last;
        values[std::size_t(i)] =
            scale == SweepScale::Linear ? std::lerp(from, to, t) : std::exp(std::lerp(logFrom, logTo, t));
    }
    values.front() = from;
    values.back() = to;
    return values;
}

// The step count as a whole number within the limits, or 0.
int stepCount(const std::string& text)
{
    const double count = parseField(text);
    if (!(count >= kMinSweepSteps && count <= kMaxSweepSteps) || count != std::floor(count)) return 0;
    return static_cast<int>(count);
}

// The parse rule, quicker for the texts a sweep reads most, the display rule's own
// (" 12.5", "-.25", " 1.5E-05"): up to 15 digits make a whole number below 2^53 and the
// powers of ten up to 10^22 are exact doubles, so one multiplication or division rounds
// exactly as the parse rule's conversion does. Any other text goes to the parse rule.
double readNumber(std::string_view text)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t i = 0;
    const auto digit = [&text, &i] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == ' ' || text[i] == '-')) ++i;

    std::uint64_t mantissa = 0;
    int significant = 0, exponent = 0;
    bool anyDigit = false;
    for (bool point = false;; ++i) {
        if (digit()) {
            anyDigit = true;
            if (mantissa > 0 || text[i] != '0') ++significant;
            mantissa = mantissa * 10 + std::uint64_t(text[i] - '0');
            if (point) --exponent;
        } else if (!point && i < text.size() && text[i] == '.') {
            point = true;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool below = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int power = 0;
        const std::size_t first = i;
        for (; digit() && power < 1000; ++i)
            power = power * 10 + (text[i] - '0');
        if (i == first) return parseField(text);
        exponent += below ? -power : power;
    }
    if (!anyDigit || i != text.size() || significant > kMaxDigits || exponent > 22 || exponent < -22)
        return parseField(text);
    const double whole = double(mantissa);
    const double value = exponent >= 0 ? whole * kPowers[exponent] : whole / kPowers[-exponent];
    return negative ? -value : value;
}

bool isSweepable(const FormDescription& form, int input)
{
    return std::ranges::any_of(
        form.fields, [input](const FieldSpec& field) { return field.role == Role::Input && field.text == input; });
}

// "Rechnen" on the copies, with every result field cleared first, so that a field the
// calculation does not write stays empty instead of showing an earlier result. No
// calculation reads a result field, so clearing them changes nothing else.
bool calculateClean(const FormDescription& form, Fields& fields, Module1& reg, const std::vector<int>& results)
{
    for (int number : results)
        fields[number].clear();
    return calculate(form, fields, reg);
}

} // namespace

SweepPlan planSweep(const SweepRequest& request)
{
    SweepPlan plan;
    const int count = stepCount(request.steps);
    if (count == 0) {
        plan.error = "Die Zahl der Schritte muss eine ganze Zahl von 2 bis 100000 sein.";
        return plan;
    }
    const double from = parseField(request.from);
    const double to = parseField(request.to);
    if (!std::isfinite(from) || !std::isfinite(to)) {
        plan.error = "„von“ und „bis“ müssen Zahlen sein.";
        return plan;
    }
    if (request.scale == SweepScale::Logarithmic && !(from > 0 && to > 0)) {
        plan.error = "Logarithmisch müssen „von“ und „bis“ größer als 0 sein.";
        return plan;
    }
    if (from == to) {
        plan.inputs.push_back(displayNumber(from));
        return plan;
    }

    const std::vector<double> values = stepValues(from, to, count, request.scale);
    plan.inputs.reserve(values.size());
    plan.inputs.push_back(displayNumber(from));
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        const double gap = std::min(std::fabs(values[i] - values[i - 1]), std::fabs(values[i + 1] - values[i]));
        plan.inputs.push_back(stepText(values[i], kTextTolerance * gap));
    }
    plan.inputs.push_back(displayNumber(to));

    // Where the range is narrower than 15 digits can divide into that many steps,
    // neighbours would share a text or even run backwards: no plan then, and a line saying so.
    const double direction = to > from ? 1 : -1;
    double previous = readNumber(plan.inputs.front());
    for (std::size_t i = 1; i < plan.inputs.size(); ++i) {
        const double value = readNumber(plan.inputs[i]);
        if (!(direction * (value - previous) > 0)) {
            plan.inputs.clear();
            plan.error = "Der Bereich ist zu schmal für " + std::to_string(count) +
                         " Schritte: mit 15 Stellen lassen sie sich nicht unterscheiden.";
            break;
        }
        previous = value;
    }
    return plan;
}

std::vector<int> sweepableInputs(const FormDescription& form)
{
    std::vector<int> inputs;
    for (const FieldSpec& field : form.fields)
        if (field.role == Role::Input) inputs.push_back(field.text);
    return inputs;
}

std::vector<int> resultFields(const FormDescription& form)
{
    std::vector<int> results;
    for (const FieldSpec& field : form.fields)
        if (field.role == Role::Result) results.push_back(field.text);
    return results;
}

SweepTable sweep(const FormDescription& form, const Fields& fields, const Module1& reg, int input,
                 const std::vector<std::string>& inputs)
{
    SweepTable table{.input = input, .resultFields = resultFields(form), .rows = {}};
    if (!isSweepable(form, input)) return table;
    table.rows.reserve(inputs.size());

    // One working copy for all steps: assigning keeps the strings' buffers.
    Fields work;
    Module1 workReg;
    for (const std::string& text : inputs) {
        SweepRow& row = table.rows.emplace_back();
        row.input = text;
        row.inputValue = readNumber(text);
        row.results.resize(table.resultFields.size());
        // Not positive: "Rechnen" would clear the field and fall back on the register.
        if (!(row.inputValue > 0)) continue;

        work = fields;
        workReg = reg;
        work[input] = text;
        if (!calculateClean(form, work, workReg, table.resultFields)) continue;
        for (std::size_t k = 0; k < table.resultFields.size(); ++k) {
            const std::string& shown = work[table.resultFields[k]];
            if (shown.empty()) continue;
            row.results[k] = {shown, readNumber(shown)};
        }
    }
    return table;
}

OperatingPoint operatingPoint(const FormDescription& form, const Fields& fields, const Module1& reg, int input)
{
    const std::vector<int> results = resultFields(form);
    OperatingPoint point;
    point.results.resize(results.size());
    if (!isSweepable(form, input)) return point;

    const double typed = parseField(fields[input]);
    if (typed > 0) {
        point.input = typed;
    } else {
        const auto slot = std::ranges::find(form.slotInputs, input, &SlotInput::text);
        if (slot != form.slotInputs.end() && (reg.*slot->slot).positive()) point.input = (reg.*slot->slot).value();
    }

    Fields work = fields;
    Module1 workReg = reg;
    if (!calculateClean(form, work, workReg, results)) return point;
    for (std::size_t k = 0; k < results.size(); ++k) {
        const std::string& shown = work[results[k]];
        if (!shown.empty()) point.results[k] = readNumber(shown);
    }
    return point;
}

} // namespace core
