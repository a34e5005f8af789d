#include "core/inputrules.h"

#include <cmath>

#include "core/numberrules.h"

namespace core {

void takeOrClear(std::string& text, Slot& slot)
{
    const double value = parseField(text);
    if (value > 0.0) {
        slot.store(value);
    } else {
        text.clear();
    }
}

Slot takeOrClear(std::string& text)
{
    Slot working;
    takeOrClear(text, working);
    return working;
}

bool positiveGuard(std::initializer_list<double> operands)
{
    for (double operand : operands)
        if (!(operand > 0.0)) return false;
    return true;
}

bool showTruncated(std::string& text, double value, int decimals)
{
    if (!std::isfinite(value)) return false;
    return showUntruncated(text, truncateTo(value, decimals));
}

bool showUntruncated(std::string& text, double value)
{
    if (!std::isfinite(value)) return false;
    text = displayNumber(value);
    return true;
}

void takeOrClear(Fields& fields, Module1& reg, std::span<const SlotInput> inputs)
{
    for (const SlotInput& input : inputs) takeOrClear(fields[input.text], reg.*input.slot);
}

void takeOver(Fields& fields, Module1& reg, std::span<const SlotInput> inputs)
{
    for (const SlotInput& field : inputs) {
        Slot& slot = reg.*field.slot;
        std::string& text = fields[field.text];
        const double value = parseField(text);
        if (value > 0.0) {
            slot.store(value);
        } else if (field.decimals == kUntruncated) {
            showUntruncated(text, slot.value());
        } else {
            showTruncated(text, slot.value(), field.decimals);
        }
    }
}

} // namespace core

namespace core {

bool storeAndShow(Slot& slot, std::string& text, double value, int decimals)
{
    if (!slot.store(value)) return false;
    return showTruncated(text, value, decimals);
}

} // namespace core
