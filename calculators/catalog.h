// Every calculator window kind, described as data, by group.
#pragma once

#include <span>
#include <string_view>

#include "core/formdescription.h"

namespace calculators {

using FormList = std::span<const core::FormDescription* const>;

FormList resonanceForms(); // Form1 to Form7
FormList antennaForms();   // Form9 to Form11
FormList copyableForms();  // Form12, Form13, Form21, Form22, Form25
FormList furtherForms();   // Form8, Form14 to Form16, Form23, Form24, Form26, Form27

// The description of a window kind by its name ("Form7"), or nullptr.
const core::FormDescription* findForm(std::string_view name);

} // namespace calculators
