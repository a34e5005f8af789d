// A field's name where it stands away from its window: a column header of the Verlauf
// table, an entry of its lists, an axis title, the copied header row. The window's own
// label ends in " :" and is padded with blanks to line the fields up; here neither helps.
#pragma once

#include <string>
#include <string_view>

#include "core/formdescription.h"

namespace core {

// "Widerstand     [Ohm] :" gives "Widerstand [Ohm]": blanks around it and the colon at
// its end go, a run of blanks inside becomes one.
std::string labelWithoutColon(std::string_view label);

// The field's header where the form gives one (its label is shared with another
// field), else its label without the colon; "Text<n>" for a field the form lacks.
std::string fieldHeader(const FormDescription& form, int text);

} // namespace core
