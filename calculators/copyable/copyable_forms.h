// The copyable windows: handlers of "Rechnen" on field texts and the register.
#pragma once

#include "core/inputrules.h"
#include "core/register.h"

namespace copyable {

bool computeForm12(core::Fields& fields, core::Module1& reg); // coaxial impedance
bool computeForm13(core::Fields& fields, core::Module1& reg); // skin effect
bool computeForm21(core::Fields& fields, core::Module1& reg); // wire cross-section and current
bool computeForm22(core::Fields& fields, core::Module1& reg); // resistors in parallel
bool computeForm25(core::Fields& fields, core::Module1& reg); // power from a peak-to-peak voltage

} // namespace copyable
