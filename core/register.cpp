#include "core/register.h"

namespace core {

void Module1::startUp()
{
    pi.store(3.14159265); // the program has always used this nine-digit pi
    beispielzeigt = 0;
    kopien_koax = kopien_skin = kopien_draht = kopien_leistung = kopien_widpara = 0;
    bannerzeigt = 0;
    svarmodus = 0;
    antvarmodus = 0;
}

} // namespace core
