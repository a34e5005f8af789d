#include "calculators/catalog.h"

namespace calculators {

FormList copyableForms()
{
    return {};
}

} // namespace calculators
