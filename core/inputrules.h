// The steps with which calculator windows read their inputs and write results.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "core/register.h"

namespace core {

// The texts of a window's fields, addressed by their number (Text1 -> fields[1]).
class Fields {
public:
    static constexpr int kMaxText = 18;

    std::string& operator[](int textNumber) { return texts_.at(static_cast<std::size_t>(textNumber)); }
    const std::string& operator[](int textNumber) const { return texts_.at(static_cast<std::size_t>(textNumber)); }
    bool operator==(const Fields&) const = default;

private:
    std::array<std::string, kMaxText + 1> texts_{};
};

// Take-or-clear into a register slot: a value > 0 is stored and the text stays
// as typed; anything else empties the field and leaves the slot alone.
void takeOrClear(std::string& text, Slot& slot);

// Take-or-clear into a working value, which starts empty on every press.
Slot takeOrClear(std::string& text);

// True when every operand is greater than 0.
bool positiveGuard(std::initializer_list<double> operands);

// Writes display(truncate(value, decimals)) into a result field. A value that is not
// a finite number, before or after truncation, is not shown: the field keeps its text.
bool showTruncated(std::string& text, double value, int decimals);

// Writes display(value) into a field, unless the value is not finite.
bool showUntruncated(std::string& text, double value);

// An input field kept in a register slot: "Rechnen" takes it into the slot or clears
// it, "Übernehmen" exchanges it with the slot and fills it with this many decimals
// (kUntruncated: the slot's full value).
inline constexpr int kUntruncated = -1;
struct SlotInput {
    int text;
    Slot Module1::*slot;
    int decimals = 3;
};

// The input step of "Rechnen": take-or-clear of each slot input into its slot.
void takeOrClear(Fields& fields, Module1& reg, std::span<const SlotInput> inputs);

// "Übernehmen": each field that holds a positive number is stored into its slot,
// every other field is filled from its slot. Computes nothing.
void takeOver(Fields& fields, Module1& reg, std::span<const SlotInput> inputs);

} // namespace core

namespace core {

// A result that is stored and shown: stored untruncated, shown cut to n decimals.
// A value that is not finite is neither stored nor shown.
bool storeAndShow(Slot& slot, std::string& text, double value, int decimals);

} // namespace core
