#include "calculators/catalog.h"

namespace calculators {

FormList furtherForms()
{
    return {};
}

} // namespace calculators
