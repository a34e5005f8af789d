// What a field may show after the program wrote into it: checks shared by the
// fuzz targets and the tests. Plain C++, no Qt.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/numberrules.h"

namespace checks {

// Sign (blank or minus) + up to 15 digits + point + exponent "E+308".
inline constexpr std::size_t kLongestShown = 1 + 15 + 1 + 5;

// True for a text in the shape the display rule writes: " 5", "-.25", " 1.5E+16".
inline bool isDisplayForm(std::string_view s)
{
    if (s.size() < 2 || s.size() > kLongestShown) return false;
    if (s[0] != ' ' && s[0] != '-') return false;
    std::size_t i = 1;
    std::size_t digits = 0;
    auto digit = [&s](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    while (digit(i))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::size_t decimals = 0;
        while (digit(i))
            ++i, ++decimals;
        if (decimals == 0 || s[i - 1] == '0') return false; // no trailing zero, no lone point
        digits += decimals;
    }
    if (digits == 0) return false;
    if (i < s.size() && s[i] == 'E') {
        if (++i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
        const std::size_t first = ++i;
        while (digit(i))
            ++i;
        if (i - first < 2) return false;
    }
    return i == s.size();
}

// "inf", "nan" in any case: what a careless conversion of a non-finite number shows.
inline bool showsNonFinite(std::string_view s)
{
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// True when back agrees with x within half a unit in the 15th significant digit.
inline bool sameWithin15Digits(double back, double x)
{
    const double tolerance = 5.2e-15 * std::fabs(x) + std::numeric_limits<double>::denorm_min();
    return std::fabs(back - x) <= tolerance;
}

// A text that the program wrote into a field: empty (cleared), or a number in the
// display rule's shape that reads back as itself.
inline bool isWrittenText(const std::string& s)
{
    return s.empty() || (isDisplayForm(s) && core::displayNumber(core::parseField(s)) == s);
}

} // namespace checks
