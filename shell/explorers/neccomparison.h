// What the Formel window of the loading-coil windows says beside their formulas:
// NEC-2's answer at the user's numbers, in one German line. Plain C++; running nec2c
// is necjob.h's part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculators/antenna/nec_reference.h"
#include "core/formdescription.h"

namespace shell {

// What NEC-2 is asked for one calculation of the loading coil or the lengthening.
struct NecQuestion {
    enum class Kind { LoadingCoil, Resonance };
    Kind kind = Kind::LoadingCoil;
    antenna::Radiator rod;
    double frequencyMHz = 0.0;
    double inductanceMicroHenry = 0.0; // the window's coil (loading coil) or the user's (resonance)
    double pi = 0.0;                   // the register's, which the window's formulas use
    int resultText = 0;                // the result field whose accuracy the answer belongs to

    bool operator==(const NecQuestion& other) const
    {
        return kind == other.kind && rod.lengthM == other.rod.lengthM && rod.coilHeightM == other.rod.coilHeightM &&
               rod.diameterMm == other.rod.diameterMm && frequencyMHz == other.frequencyMHz &&
               inductanceMicroHenry == other.inductanceMicroHenry && pi == other.pi && resultText == other.resultText;
    }
};

// The question for a calculation that passed its guard in one of the two windows;
// empty for every other window and for a calculation that did not run. Works on copies.
std::optional<NecQuestion> necQuestion(const core::FormDescription& form, const core::Fields& fields,
                                       const core::Module1& reg);

// The frequency in MHz at which the window's formulas take the rod with this coil for
// resonant: where the loading-coil formula asks for exactly this coil, which is where
// the lengthening makes h + Δh = 0.95 λ / 4. Empty if there is none below the
// frequency at which 0.95 λ / 4 is h.
std::optional<double> formulaResonanceMHz(const antenna::Radiator& rod, double inductanceMicroHenry, double pi);

// The line while nec2c runs, when it is missing, and when a job overran its time.
extern const std::string_view kNecRunning;
extern const std::string_view kNecMissing;
extern const std::string_view kNecTooSlow;

// NEC-2's answer beside the window's, or the failure in words.
std::string necAnswerLine(const NecQuestion& question, const antenna::NecReference& answer);

} // namespace shell
