#include "core/formdescription.h"

namespace core {

bool calculate(const FormDescription& form, Fields& fields, Module1& reg)
{
    takeOrClear(fields, reg, form.slotInputs);
    return form.compute && form.compute(fields, reg);
}

void takeOver(const FormDescription& form, Fields& fields, Module1& reg)
{
    takeOver(fields, reg, form.slotInputs);
}

} // namespace core
