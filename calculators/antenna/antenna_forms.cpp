#include "calculators/catalog.h"

namespace calculators {

FormList antennaForms()
{
    return {};
}

} // namespace calculators
