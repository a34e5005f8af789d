// The windows of the resonant-circuit group: handlers of "Rechnen" on field texts
// and the register, and the windows' descriptions.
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

// The formula of each result field, from the fields and register as "Rechnen" finds them.
std::vector<core::ResultFormula> explainForm1(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm2(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm3(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm4(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm5(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm6(const core::Fields& fields, const core::Module1& reg);
std::vector<core::ResultFormula> explainForm7(const core::Fields& fields, const core::Module1& reg);

const core::FormDescription& form1();
const core::FormDescription& form2();
const core::FormDescription& form3();
const core::FormDescription& form4();
const core::FormDescription& form5();
const core::FormDescription& form6();
const core::FormDescription& form7();

} // namespace resonance
