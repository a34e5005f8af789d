#include "core/sweepfields.h"

#include <charconv>
#include <cmath>

namespace core {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view withoutBlanksAround(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text without blanks around it, with "." for a decimal comma and without a plus
// sign, when it is wholly a number; else empty.
std::string normalNumberText(std::string_view text)
{
    text = withoutBlanksAround(text);
    std::string out;
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t first = i;
        while (i < text.size() && isDigit(text[i]))
            out += text[i++];
        return i - first;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out += '-';
        ++i;
    }
    std::size_t mantissa = digits();
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        out += '.';
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return {};
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        if (digits() == 0) return {};
    }
    return i == text.size() ? out : std::string{};
}

enum class Reading { Number, Empty, NoNumber, OutOfRange };

Reading readField(std::string_view text, double& value, std::string& normal)
{
    if (withoutBlanksAround(text).empty()) return Reading::Empty;
    normal = normalNumberText(text);
    if (normal.empty()) return Reading::NoNumber;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value)) return Reading::OutOfRange;
    return Reading::Number;
}

std::string quoted(std::string_view field)
{
    return "„" + std::string(field) + "“";
}

// The line that says why a field's text is not read, or nothing.
std::string complaint(Reading reading, std::string_view field)
{
    switch (reading) {
    case Reading::Number:
        return {};
    case Reading::Empty:
        return quoted(field) + " ist leer.";
    case Reading::NoNumber:
        return quoted(field) + " ist keine Zahl.";
    case Reading::OutOfRange:
        return quoted(field) + " liegt außerhalb des Zahlenbereichs.";
    }
    return {};
}

} // namespace

std::optional<double> strictNumber(std::string_view text)
{
    double value = 0;
    std::string normal;
    if (readField(text, value, normal) != Reading::Number) return std::nullopt;
    return value;
}

SweepFieldsReading readSweepFields(std::string_view from, std::string_view to, std::string_view steps, SweepScale scale)
{
    SweepFieldsReading out;
    double fromValue = 0, toValue = 0, stepsValue = 0;
    std::string fromText, toText, stepsText;
    const Reading fromReading = readField(from, fromValue, fromText);
    const Reading toReading = readField(to, toValue, toText);
    const Reading stepsReading = readField(steps, stepsValue, stepsText);

    if (fromReading != Reading::Number) {
        out.error = complaint(fromReading, "von");
    } else if (toReading != Reading::Number) {
        out.error = complaint(toReading, "bis");
    } else if (stepsReading == Reading::Empty || stepsReading == Reading::NoNumber) {
        out.error = complaint(stepsReading, "Schritte");
    } else if (stepsReading != Reading::Number || !(stepsValue >= kMinSweepSteps && stepsValue <= kMaxSweepSteps) ||
               stepsValue != std::floor(stepsValue)) {
        out.error = quoted("Schritte") + " muss eine ganze Zahl von " + std::to_string(kMinSweepSteps) + " bis " +
                    std::to_string(kMaxSweepSteps) + " sein.";
    } else if (scale == SweepScale::Logarithmic && !(fromValue > 0)) {
        out.error = "Logarithmisch muss " + quoted("von") + " größer als 0 sein.";
    } else if (scale == SweepScale::Logarithmic && !(toValue > 0)) {
        out.error = "Logarithmisch muss " + quoted("bis") + " größer als 0 sein.";
    }
    if (!out.error.empty()) return out;

    out.request = {std::move(fromText), std::move(toText), std::to_string(int(stepsValue)), scale};
    if (fromValue == toValue)
        out.note = quoted("von") + " und " + quoted("bis") + " sind gleich: die Tabelle hat eine Zeile.";
    return out;
}

} // namespace core
