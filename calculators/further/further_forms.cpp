#include "calculators/further/further_forms.h"

#include "calculators/catalog.h"

namespace calculators {

FormList furtherForms()
{
    static const core::FormDescription* const forms[] = {
        &further::form8(),  &further::form14(), &further::form15(), &further::form16(),
        &further::form23(), &further::form24(), &further::form26(), &further::form27(),
    };
    return forms;
}

} // namespace calculators
