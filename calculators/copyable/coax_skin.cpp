#include "calculators/copyable/coax_skin.h"

#include <cmath>
#include <string>

#include "calculators/copyable/skin_reference.h"
#include "core/accuracy.h"

namespace copyable {

namespace {

// " die Reihe (x bis 3) 0.0 bis 0.3 % zu niedrig, …": each form with its band.
std::string skinForms(const core::AccuracyBand& series, const core::AccuracyBand& middle,
                      const core::AccuracyBand& upper)
{
    using core::bandNumber, core::bandText;
    return " die Reihe (x bis " + bandNumber(series.to) + ") " + bandText(series) +
           ", die asymptotische Form (x über " + bandNumber(middle.from) + " bis " + bandNumber(middle.to) + ") " +
           bandText(middle) + ", √x / 2 allein (x über " + bandNumber(upper.from) + " bis " + bandNumber(upper.to) +
           ") " + bandText(upper);
}

// The factor as the window shows it, cut to 3 decimals.
std::string shownFactor(double frequencyMHz, double diameterMillimetre)
{
    return core::bandNumber(std::floor(skinFactor(skinParameter(frequencyMHz, diameterMillimetre)) * 1000) / 1000, 3);
}

} // namespace

// The exact ratio is that of a straight round wire far from other conductors, with the
// Kelvin functions ber and bei (skin_reference.h). The bands are the three forms against
// it over their ranges, at the window's own x and at the x of real copper.
const std::string& skinFactorAccuracy()
{
    static const std::string text = [] {
        const double largerX = 100 * (skinParameter(1.0, 1.0) / copperSkinParameter(1.0, 1.0) - 1);
        return "Gilt für einen geraden, einzeln liegenden Runddraht aus Kupfer bei etwa 20 °C, ohne Nachbarleiter "
               "(kein Proximity-Effekt). Gegen die exakte Lösung mit Kelvin-Funktionen liegen beim selben x" +
               skinForms(kSkinSeriesBand, kSkinMiddleBand, kSkinUpperBand) +
               ". Die Skin-Konstante des Fensters macht x um " + core::bandNumber(largerX, 2) +
               " % größer als (r / δ)² von Kupfer mit κ = 57 m/(Ω·mm²); gegen die exakte Lösung für wirkliches Kupfer "
               "liegen daher" +
               skinForms(kSkinSeriesBandAtUser, kSkinMiddleBandAtUser, kSkinUpperBandAtUser) +
               ". Bei x = 100 springt der Faktor: ein Draht von 1 mm hat bei 1.7536 MHz " + shownFactor(1.7536, 1.0) +
               ", bei 1.7537 MHz " + shownFactor(1.7537, 1.0) + ", wo der exakte Faktor für Kupfer " +
               core::bandNumber(copperSkinFactor(1.7537, 1.0), 3) + " ist.";
    }();
    return text;
}

} // namespace copyable
