// The short-antenna windows: handlers of "Rechnen" on field texts and the register.
#pragma once

#include "core/inputrules.h"
#include "core/register.h"

namespace antenna {

bool computeForm9(core::Fields& fields, core::Module1& reg);  // loading coil
bool computeForm10(core::Fields& fields, core::Module1& reg); // electrical lengthening

} // namespace antenna
