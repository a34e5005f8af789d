#include "calculators/further/crossover.h"

#include <cmath>

namespace further {

SecondOrder secondOrderCrossover(double r, double f, double pi)
{
    const double root2 = std::sqrt(2.0);
    return {.l = ((root2 * r) * 1000) / ((2 * pi) * f), .c = (root2 * 1000000) / (((4 * pi) * f) * r)};
}

ThirdOrder thirdOrderCrossover(double r, double f, double pi)
{
    return {
        .l1 = ((3 * r) * 1000) / ((4 * pi) * f),
        .l2 = (r * 1000) / ((4 * pi) * f),
        .c = 2000000 / (((3 * pi) * f) * r),
        .c1 = 1000000 / (((3 * pi) * f) * r),
        .c2 = 1000000 / ((pi * f) * r),
        .l = ((3 * r) * 1000) / ((8 * pi) * f),
    };
}

} // namespace further
