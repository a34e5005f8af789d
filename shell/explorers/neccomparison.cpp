#include "shell/explorers/neccomparison.h"

#include <algorithm>
#include <cmath>

#include "calculators/antenna/antenna.h"
#include "calculators/antenna/antenna_forms.h"
#include "core/accuracy.h"

namespace shell {
namespace {

// NEC-2's value is the one at the finer segmentation; how far it moved from the coarser
// one is what the reference can say about its own accuracy.
std::string segmentationSentence(const antenna::NecReference& answer)
{
    const std::string move = core::bandNumber(std::fabs(answer.movePercent()), 1);
    return " Doppelt so feine Segmentierung ändert den Wert von NEC-2 um " +
           (move == "0.0" ? std::string("weniger als 0.05") : move) + " %; hier steht der feinere.";
}

std::string megaHertz(double f)
{
    return core::significant(f) + " MHz";
}

std::string microHenry(double l)
{
    return core::significant(l) + " µH";
}

std::string loadingCoilLine(const NecQuestion& q, const antenna::NecReference& answer)
{
    const double percent = core::deviationPercent(q.inductanceMicroHenry, answer.doubled);
    return "NEC-2 braucht für Resonanz bei " + megaHertz(q.frequencyMHz) + " " + microHenry(answer.doubled) +
           ", die Formel " + microHenry(q.inductanceMicroHenry) + ": sie liegt " + core::deviationText(percent) + "." +
           segmentationSentence(answer);
}

// The rod is resonant where its input reactance changes from capacitive to inductive:
// below that frequency it is electrically shorter than a quarter wave, above longer.
std::string resonanceLine(const NecQuestion& q, const antenna::NecReference& answer)
{
    const double nec = answer.doubled;
    std::string line =
        "NEC-2 findet den Strahler mit " + microHenry(q.inductanceMicroHenry) + " bei " + megaHertz(nec) + " resonant";
    if (const std::optional<double> formula = formulaResonanceMHz(q.rod, q.inductanceMicroHenry, q.pi))
        line += ", die Formel bei " + megaHertz(*formula) +
                " (wo sie h + Δh = 0.95 · λ / 4 ergibt, ihre Resonanzlänge): sie liegt " +
                core::deviationText(core::deviationPercent(*formula, nec)) + ".";
    else
        line += "; die Formel nimmt mit dieser Spule bei keiner Frequenz Resonanz an.";
    const double offPercent = core::deviationPercent(nec, q.frequencyMHz);
    const std::string at = " Bei den eingegebenen " + megaHertz(q.frequencyMHz) + " ist der Strahler nach NEC-2 ";
    // closer than NEC-2's own accuracy here is as good as resonant
    if (std::fabs(offPercent) <= std::max(0.05, std::fabs(answer.movePercent())))
        line += at + "im Rahmen seiner Genauigkeit resonant: die Spule verlängert ihn so weit, wie Resonanz dort "
                     "braucht.";
    else if (offPercent < 0)
        line +=
            at + "elektrisch länger als λ / 4 (induktiv): die Spule verlängert ihn mehr, als Resonanz dort braucht.";
    else
        line += at +
                "elektrisch kürzer als λ / 4 (kapazitiv): die Spule verlängert ihn weniger, als Resonanz dort braucht.";
    return line + segmentationSentence(answer);
}

} // namespace

#ifdef _WIN32
const std::string_view kNecMissing =
    "Der Vergleich mit NEC-2 braucht das Programm nec2c; es liegt nicht neben dem Programm.";
#else
const std::string_view kNecMissing = "Der Vergleich mit NEC-2 braucht das Programm nec2c; es ist nicht installiert.";
#endif
const std::string_view kNecRunning = "NEC-2 (nec2c) rechnet zum Vergleich …";
const std::string_view kNecTooSlow = "NEC-2 (nec2c) brauchte zu lange; der Vergleich entfällt.";

std::optional<NecQuestion> necQuestion(const core::FormDescription& form, const core::Fields& fields,
                                       const core::Module1& reg)
{
    const bool coil = &form == &antenna::form9(), lengthening = &form == &antenna::form10();
    if (!coil && !lengthening) return std::nullopt;
    core::Fields f = fields;
    core::Module1 r = reg;
    if (!core::calculate(form, f, r)) return std::nullopt;
    // Form9 has stored its full-precision coil; Form10 read the user's
    return NecQuestion{
        .kind = coil ? NecQuestion::Kind::LoadingCoil : NecQuestion::Kind::Resonance,
        .rod = {.lengthM = r.antlaenge.value(), .coilHeightM = r.bmass.value(), .diameterMm = r.strahldm.value()},
        .frequencyMHz = r.freq.value(),
        .inductanceMicroHenry = r.induk.value(),
        .pi = r.pi.value(),
        .resultText = 6,
    };
}

std::optional<double> formulaResonanceMHz(const antenna::Radiator& rod, double inductanceMicroHenry, double pi)
{
    const auto coil = [&](double f) {
        return antenna::loadingCoilMicroHenry(f, rod.lengthM, rod.coilHeightM, rod.diameterMm, pi);
    };
    // Below the frequency at which 0.95 lambda / 4 is h the formula asks for a coil
    // that grows without bound as the frequency falls; at it, for none.
    double hi = 0.95 * antenna::wavelengthM(1.0) / (4 * rod.lengthM);
    double lo = hi * 1e-6;
    if (!(rod.coilHeightM > 0 && rod.coilHeightM < rod.lengthM && inductanceMicroHenry > 0)) return std::nullopt;
    if (!(coil(lo) > inductanceMicroHenry)) return std::nullopt;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double middle = std::sqrt(lo * hi);
        const double l = coil(middle);
        if (!std::isfinite(l)) return std::nullopt;
        (l > inductanceMicroHenry ? lo : hi) = middle;
    }
    return std::sqrt(lo * hi);
}

std::string necAnswerLine(const NecQuestion& question, const antenna::NecReference& answer)
{
    if (answer.failure != antenna::NecFailure::None) return std::string(antenna::necFailureText(answer.failure));
    return question.kind == NecQuestion::Kind::LoadingCoil ? loadingCoilLine(question, answer)
                                                           : resonanceLine(question, answer);
}

} // namespace shell
