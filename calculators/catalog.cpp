#include "calculators/catalog.h"

namespace calculators {

const core::FormDescription* findForm(std::string_view name)
{
    for (FormList group : {resonanceForms(), antennaForms(), copyableForms(), furtherForms()})
        for (const core::FormDescription* form : group)
            if (form->name == name) return form;
    return nullptr;
}

} // namespace calculators
