#include "calculators/copyable/coax_skin.h"

namespace copyable {

// The exact ratio is that of a straight round wire far from other conductors, with the
// Kelvin functions ber and bei (S. Ramo, J. R. Whinnery, T. Van Duzer: Fields and Waves
// in Communication Electronics, 3rd edition, Wiley 1994, the internal impedance of a
// round wire). The deviations are the three forms against that solution, worked out
// over their ranges.
const std::string_view kSkinFactorAccuracy =
    "Gilt für einen geraden, einzeln liegenden Runddraht aus Kupfer bei etwa 20 °C, ohne Nachbarleiter "
    "(kein Proximity-Effekt). Gegen die exakte Lösung mit Bessel-Funktionen liegt die Reihe (x bis 3) "
    "höchstens 0.4 % zu niedrig, die asymptotische Form (x bis 100) höchstens 2.8 % zu hoch (bei x um 5), "
    "√x / 2 allein (x über 100) 5 % zu niedrig bei x = 100, 1.6 % bei x = 1000 und 0.5 % bei x = 10000.";

} // namespace copyable
