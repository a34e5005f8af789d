// The further calculator windows: handlers of "Rechnen" on field texts and the register,
// and the descriptions of the windows by topic.
#pragma once

#include "core/formdescription.h"

namespace further {

bool computeForm8(core::Fields& fields, core::Module1& reg);  // plate capacitor
bool computeForm14(core::Fields& fields, core::Module1& reg); // voltage ratio in dB
bool computeForm15(core::Fields& fields, core::Module1& reg); // power ratio in dB
bool computeForm16(core::Fields& fields, core::Module1& reg); // mains transformer
bool computeForm23(core::Fields& fields, core::Module1& reg); // 12 dB/octave crossover
bool computeForm24(core::Fields& fields, core::Module1& reg); // 18 dB/octave crossover
bool computeForm26(core::Fields& fields, core::Module1& reg); // RC low-pass
bool computeForm27(core::Fields& fields, core::Module1& reg); // RC high-pass

const core::FormDescription& form8();
const core::FormDescription& form14();
const core::FormDescription& form15();
const core::FormDescription& form16();
const core::FormDescription& form23();
const core::FormDescription& form24();
const core::FormDescription& form26();
const core::FormDescription& form27();

} // namespace further
