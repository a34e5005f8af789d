// The short-antenna windows: handlers of "Rechnen" on field texts and the register,
// and the windows' descriptions with the antenna sketch.
#pragma once

#include "core/formdescription.h"
#include "core/inputrules.h"
#include "core/register.h"

namespace antenna {

bool computeForm9(core::Fields& fields, core::Module1& reg);  // loading coil
bool computeForm10(core::Fields& fields, core::Module1& reg); // electrical lengthening

// The formula of each result field, from the fields and register as "Rechnen" finds them.
std::vector<core::ResultFormula> explainForm9(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm10(const core::Fields& fields, const core::Module1& reg);

const core::FormDescription& form9();
const core::FormDescription& form10();
const core::FormDescription& form11();

} // namespace antenna
