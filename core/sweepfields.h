// The Verlauf window's own fields "von", "bis" and "Schritte", read strictly. Unlike a
// calculator's fields, whose parse rule reads "1,5" as 1 and "xyz" as 0 without a word,
// these fields take only a text that is wholly a number, and say in one line of German
// which field does not hold one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/sweep.h"

namespace core {

// The number of a text that is wholly one: blanks around it, an optional sign, digits
// with at most one decimal mark ("." or ","), an optional exponent ("E-05"). Nothing
// else, and nothing beyond the range of a double.
std::optional<double> strictNumber(std::string_view text);

struct SweepFieldsReading {
    SweepRequest request; // the texts as the parse rule reads the same numbers; set when error is empty
    std::string error;    // one line naming the field that holds no usable number
    std::string note;     // one line about a range that is read but unusual ("von" = "bis")
};
SweepFieldsReading readSweepFields(std::string_view from, std::string_view to, std::string_view steps,
                                   SweepScale scale);

} // namespace core
