// The copyable windows: handlers of "Rechnen" on field texts and the register, and
// the windows' descriptions.
#pragma once

#include "core/formdescription.h"
#include "core/inputrules.h"
#include "core/register.h"

namespace copyable {

bool computeForm12(core::Fields& fields, core::Module1& reg); // coaxial impedance
bool computeForm13(core::Fields& fields, core::Module1& reg); // skin effect
bool computeForm21(core::Fields& fields, core::Module1& reg); // wire cross-section and current
bool computeForm22(core::Fields& fields, core::Module1& reg); // resistors in parallel
bool computeForm25(core::Fields& fields, core::Module1& reg); // power from a peak-to-peak voltage

const core::FormDescription& form12();
const core::FormDescription& form13();
const core::FormDescription& form21();
const core::FormDescription& form22();
const core::FormDescription& form25();

} // namespace copyable
