#include "calculators/further/transformer.h"

namespace further {

double currentDensity(double p)
{
    if (p < 10) return 4;
    if (p < 50) return 3.4;
    if (p < 100) return 3.2;
    if (p < 150) return 2.5;
    if (p < 300) return 2;
    return 1.8;
}

// The rules of thumb against the transformer equation N = U 10^4 / (4.44 f B A) and
// the data of small mains transformers on standard M cores as in U. Tietze, Ch. Schenk,
// E. Gamm: Halbleiter-Schaltungstechnik, 16. Auflage, Springer 2019, chapter on mains
// rectifiers and their transformers. The turn and wire figures compare the program's
// own constants with that equation and with sqrt(4 / pi).
const std::string_view kEfficiencyRule =
    "Faustwert: η = 0.85 ist ein mittlerer Wirkungsgrad; er steigt mit der Baugröße, von etwa 70 bis 80 % "
    "bei wenigen VA auf über 90 % bei einigen hundert VA.";
const std::string_view kCoreRule =
    "Faustformel für Mantelkerne aus Transformatorblech bei 50 Hz (A in cm², P in W); die genormten "
    "M-Kernschnitte liegen für ihre Nennleistung meist innerhalb von etwa 30 % davon.";
const std::string_view kTurnsRule =
    "Transformatorgleichung N = U · 10<sup>4</sup> / (4.44 · f · B · A); 2250 statt 10<sup>4</sup> / 4.44 = 2252.25 "
    "gibt 0.1 % weniger Windungen. Je nach Blech liegt das zulässige B bei etwa 1.0 bis 1.5 T statt 1.2 T, "
    "die Windungszahl also bis 20 % anders.";
const std::string_view kSecondaryTurnsRule =
    "Sekundär sind es 35.5 · 1.05 = 37.3 Windungen je Volt, primär 2250 / 60 = 37.5 (beide geteilt durch "
    "0.9 · A<sub>M</sub>): ohne Last gibt die Wicklung etwa 0.6 % weniger als ihre Spannung, unter Last dazu "
    "den Spannungsabfall der Wicklungen.";
const std::string_view kWireRule =
    "Durchmesser eines runden Drahts vom Querschnitt I / J, blank gemessen (Lackdraht ist etwas dicker); "
    "1.128 ist √(4 / π) = 1.12838 gekürzt. Die Stromdichte nach Leistungsklasse (4 A/mm² unter 10 W bis "
    "1.8 A/mm² ab 300 W) ist ein Erfahrungswert für Wicklungen ohne Lüfter; primär zählt nur P / U<sub>N</sub>, "
    "ohne Magnetisierungsstrom.";

} // namespace further
