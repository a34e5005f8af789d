// Fuzz target for the number rules: any text through parse, display and truncate.
// Besides "no crash" it checks what a user would see: never "inf" or "nan", never
// longer than the display rule allows, and a shown number reads back as itself.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/numberrules.h"
#include "fuzzcheck.h"
#include "tests/support/shownumber.h"

namespace {

void checkShown(double x)
{
    const std::string shown = core::displayNumber(x);
    if (!std::isfinite(x)) {
        FUZZ_CHECK(shown.empty());
        return;
    }
    FUZZ_CHECK(checks::isDisplayForm(shown));
    FUZZ_CHECK(!checks::showsNonFinite(shown));
    const double back = core::parseField(shown);
    FUZZ_CHECK(checks::sameWithin15Digits(back, x));
    FUZZ_CHECK(core::displayNumber(back) == shown);
}

void checkTruncated(double x)
{
    if (!std::isfinite(x)) return;
    for (int decimals : {1, 2, 3, 4, 6}) {
        const double scale = std::pow(10.0, decimals);
        const double t = core::truncateTo(x, decimals);
        if (!std::isfinite(t)) {
            FUZZ_CHECK(!std::isfinite(x * scale)); // only an overflowing product
            continue;
        }
        // Cut downwards by less than one unit of the last decimal kept; beyond 2^53 the
        // product has no fraction and only rounding of the division is left.
        const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fabs(x);
        FUZZ_CHECK(t <= x + slack);
        FUZZ_CHECK(x - t <= (1 + 1e-9) / scale + slack);
        checkShown(t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = core::parseField(text);
    FUZZ_CHECK(std::isfinite(value));

    // Blanks, tabs and line feeds count nowhere in a text.
    std::string squeezed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') squeezed.push_back(c);
    FUZZ_CHECK(core::parseField(squeezed) == value);

    checkShown(value);
    checkTruncated(value);

    // The same bytes as a raw double reach magnitudes and bit patterns no text gives.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkShown(raw);
        checkTruncated(raw);
    }
    return 0;
}
