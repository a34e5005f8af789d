// The resonance windows: handlers of "Rechnen" on field texts and the register.
#pragma once

#include "core/inputrules.h"
#include "core/register.h"

namespace resonance {

bool computeForm1(core::Fields& fields, core::Module1& reg); // resonance frequency
bool computeForm7(core::Fields& fields, core::Module1& reg); // inductance for resonance
bool computeForm6(core::Fields& fields, core::Module1& reg); // capacitance for resonance

} // namespace resonance
