// The windows of the resonant-circuit group: handlers of "Rechnen" on field texts
// and the register, and the descriptions that the group's list gathers.
#pragma once

#include "core/formdescription.h"
#include "core/inputrules.h"
#include "core/register.h"

namespace resonance {

bool computeForm1(core::Fields& fields, core::Module1& reg); // resonance frequency
bool computeForm7(core::Fields& fields, core::Module1& reg); // inductance for resonance
bool computeForm6(core::Fields& fields, core::Module1& reg); // capacitance for resonance
bool computeForm3(core::Fields& fields, core::Module1& reg); // inductive reactance
bool computeForm4(core::Fields& fields, core::Module1& reg); // capacitive reactance
bool computeForm2(core::Fields& fields, core::Module1& reg); // coil inductance from turns
bool computeForm5(core::Fields& fields, core::Module1& reg); // coil turns and wire from inductance

const core::FormDescription& reactanceForm3();
const core::FormDescription& reactanceForm4();
const core::FormDescription& coilForm2();
const core::FormDescription& coilForm5();

} // namespace resonance
