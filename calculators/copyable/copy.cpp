#include "calculators/copyable/copy.h"

#include <cmath>

namespace copyable {

long roundHalfEven(double value)
{
    return std::lrint(value); // the default rounding mode rounds halves to even
}

CopyOffset copyOffset(double widthTwips, double heightTwips)
{
    return {roundHalfEven(widthTwips) / 10, roundHalfEven(heightTwips) / 10};
}

} // namespace copyable
