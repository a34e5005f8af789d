#include "core/register.h"

namespace core {

void Module1::startUp()
{
    pi.store(3.14159265); // the program has always used this nine-digit pi
    beispielzeigt = 0;
    for (int Module1::*counter : kCopyCounters) this->*counter = 0;
    bannerzeigt = 0;
    svarmodus = 0;
    antvarmodus = 0;
}

int Module1::copies() const
{
    int sum = 0;
    for (int Module1::*counter : kCopyCounters) sum += this->*counter;
    return sum;
}

} // namespace core
