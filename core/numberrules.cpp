#include "core/numberrules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace core {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigitIn(char c, int base)
{
    if (base == 8) return c >= '0' && c <= '7';
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

double digitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// "&H1F" / "&O17": the digits after the prefix as a whole number.
double parseRadix(std::string_view s, int base)
{
    double value = 0;
    for (char c : s) {
        if (!isDigitIn(c, base)) break;
        value = value * base + digitValue(c);
    }
    return std::isfinite(value) ? value : 0.0;
}

// A whole text that is one number as the fields write it, or as a user would type it:
// a sign, digits with at most one point, an exponent; or "&H" / "&O" with its digits.
bool isPlainNumber(std::string_view t)
{
    std::size_t i = 0;
    const auto digits = [&t, &i](int base) {
        const std::size_t first = i;
        while (i < t.size() && (base == 10 ? (t[i] >= '0' && t[i] <= '9') : isDigitIn(t[i], base)))
            ++i;
        return i > first;
    };
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
        i = 2;
        return digits(t[1] == 'H' || t[1] == 'h' ? 16 : 8) && i == t.size();
    }
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool any = digits(10);
    if (i < t.size() && t[i] == '.') {
        ++i;
        any = digits(10) || any;
    }
    if (!any) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits(10)) return false;
    }
    return i == t.size();
}

std::string trimmedText(double x)
{
    std::string s = displayNumber(x);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// Whether the parse rule finds a digit of a number at the text's start.
bool startsWithNumber(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (!isBlank(c)) s.push_back(c);
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        return (kind == 'H' || kind == 'O') && s.size() > 2 && isDigitIn(s[2], kind == 'H' ? 16 : 8);
    }
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (i < s.size() && s[i] == '.') ++i;
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// A pasted text can be long: the note quotes its first 40 characters.
std::string quoted(std::string_view t)
{
    constexpr std::size_t kMost = 40;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue; // inside a UTF-8 sequence
        if (++characters > kMost) return "„" + std::string(t.substr(0, i)) + "…“";
    }
    return "„" + std::string(t) + "“";
}

} // namespace

std::string readingNote(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    const std::string_view t = text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
    const double read = parseField(text);
    const bool anyDigit = t.find_first_of("0123456789") != std::string_view::npos;
    if (isPlainNumber(t) && (read != 0 || t.find_first_of("123456789") == std::string_view::npos)) return {};

    const std::string said = quoted(t) + " wird als " + trimmedText(read) + " gelesen";
    const bool comma = t.find(',') != std::string_view::npos;
    if (comma) {
        std::string fixed(t);
        for (char& c : fixed)
            if (c == ',') c = '.';
        if (isPlainNumber(fixed)) return said + " – Dezimalpunkt verwenden: " + fixed;
    }
    // The minus of printed text, and the dash that word processors make of "-", are no
    // sign to the field.
    for (const std::string_view minus : {std::string_view("−"), std::string_view("–")}) {
        if (t.starts_with(minus) && isPlainNumber(t.substr(minus.size())))
            return said + " – als Minus „-“ schreiben: -" + std::string(t.substr(minus.size()));
    }
    if (!anyDigit) return said + " – das ist keine Zahl.";
    if (!startsWithNumber(t)) return said + " – am Anfang steht keine Zahl.";
    if (comma) return said + " – das Komma beendet die Zahl.";
    if (t.find_first_of(" \t\n") != std::string_view::npos) return said + " – Leerzeichen in der Zahl zählen nicht.";
    if (isPlainNumber(t)) return said + " – die Zahl liegt außerhalb des Zahlenbereichs.";
    return said + " – was nach der Zahl steht, zählt nicht.";
}

double parseField(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H') return parseRadix(std::string_view(s).substr(2), 16);
        if (kind == 'O') return parseRadix(std::string_view(s).substr(2), 8);
        return 0.0;
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // Collect the pattern digits [. digits] [E [sign] digits] into a clean text.
    std::string number;
    bool anyDigit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            number.push_back(c);
            anyDigit = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;

    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t firstDigit = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            exponent.push_back(s[j++]);
        if (j > firstDigit) number += exponent; // an exponent without digits is not read
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return 0.0; // beyond the range of a double
    (void)end;
    return negative ? -value : value;
}

std::string displayNumber(double value)
{
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return " 0";
    // Rounded to 15 digits, the largest doubles would read back as beyond the range: cut them.
    if (std::fabs(value) > 1.79769313486231e308) value = std::copysign(1.79769313486231e308, value);

    // Round to 15 significant digits: d.dddddddddddddde±x
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const std::size_t ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    const int exponent = std::stoi(text.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : " ";
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        out += "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

double truncateTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale) / scale;
}

} // namespace core
