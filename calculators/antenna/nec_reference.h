// The loading coil and the lengthening against NEC-2, the moment-method engine of
// the antenna field (G. J. Burke, A. J. Poggio, "Numerical Electromagnetics Code
// (NEC) - Method of Moments", Lawrence Livermore National Laboratory, 1981), run as
// Debian's nec2c. This file builds its input from numbers only, reads its output
// defensively and searches for resonance; running the program is the caller's part,
// behind NecRunner, so that tests run it with POSIX calls and the shell with its own.
//
// The model: a vertical round rod of the window's length h and diameter d standing
// on perfect ground, fed at its base, the coil an ideal series inductance without
// length, losses or winding capacitance at height B, as the windows take it.
#pragma once

#include <complex>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace antenna {

// The radiator in the windows' units: f in MHz, h and B in m, d in mm.
struct Radiator {
    double lengthM = 0.0;
    double coilHeightM = 0.0;
    double diameterMm = 0.0;
};

// Two straight wires: tag 1 from the base to the top of the coil's segment, whose
// centre lies at exactly B, and tag 2 from there to the tip.
struct Segmentation {
    int belowCoil = 0;           // segments of tag 1; the coil sits on the last one
    double belowLengthM = 0.0;   // each of them
    int aboveCoil = 0;           // segments of tag 2
    double aboveLengthM = 0.0;   // each of them
    bool extendedKernel = false; // the EK card for thick wires
};

// NEC-2's rules for wires (the NEC-2 user's guide, "modeling guidelines"): a segment
// no longer than lambda / 20 here (lambda / 10 is the limit), and no shorter than 8
// radii for the thin-wire kernel or 2 radii with the extended thin-wire kernel, which
// is taken whenever the finer segmentation needs it, and no abrupt change of length
// from one segment to the next (here at most 5 times). A base segmentation of about 20
// segments over h, no shorter than 4 radii, so that its doubled one (refinement 2) still
// keeps these rules. Empty where the rod cannot be modelled so: B not inside the rod,
// the coil too close to the base or tip for a segment of at least 2 radii, a rod
// shorter than 8 radii.
std::optional<Segmentation> necSegmentation(const Radiator& radiator, double frequencyMHz, int refinement);

// The nec2c input deck (cards CM, CE, GW, GE, GN, EK, LD, EX, FR, XQ, EN): 1 V at the base
// segment, the inductance as a series load (LD type 0) on the coil's segment, one frequency.
std::string necDeck(const Radiator& radiator, const Segmentation& segmentation, double frequencyMHz,
                    double inductanceMicroHenry);

// The input impedance at the base from nec2c's printed output, or empty if the output
// is not that of exactly one run at this frequency with a finite impedance at tag 1,
// segment 1.
std::optional<std::complex<double>> parseNecInputImpedance(std::string_view output, double frequencyMHz);

// Runs nec2c on a deck and returns its printed output; empty when the program is
// missing, fails, or exceeds its time limit.
using NecRunner = std::function<std::optional<std::string>(const std::string& deck)>;

// The input impedance at (frequency in MHz, inductance in uH), or empty on failure.
using ImpedanceAt =
    std::function<std::optional<std::complex<double>>(double frequencyMHz, double inductanceMicroHenry)>;

enum class NecFailure { None, Geometry, Engine, NoResonance };

struct NecSearch {
    double value = 0.0; // uH or MHz
    int evaluations = 0;
    NecFailure failure = NecFailure::None;
};

// The inductance that makes the input reactance zero at the frequency: the smallest
// such coil, found by bracketing from no coil upwards and then by regula falsi (the
// Illinois variant) to 1e-5 relative. The reactance of a short rod rises with the coil
// until the rod's first anti-resonance, so the root below it is the loading coil.
NecSearch necInductanceForResonance(const ImpedanceAt& impedance, double frequencyMHz);

// A frequency at which the rod with the coil is resonant, up to `highestMHz`: from the
// user's frequency the search steps by 15 % down or up to the first sign change of the
// reactance from capacitive below to inductive above (a resonance, never the jump at an
// anti-resonance), then regula falsi as above.
NecSearch necResonanceFrequency(const ImpedanceAt& impedance, double inductanceMicroHenry, double startMHz,
                                double highestMHz);

// The two answers, with the base and the doubled segmentation: how far the second
// moves from the first is the reference's own accuracy.
struct NecReference {
    double value = 0.0;
    double doubled = 0.0;
    NecFailure failure = NecFailure::None;
    double movePercent() const { return 100.0 * (doubled / value - 1.0); }
};

// Form9: the inductance for resonance at the user's frequency.
NecReference necLoadingCoil(const Radiator& radiator, double frequencyMHz, const NecRunner& run);
// Form10: the resonance frequency with the user's coil, searched from the user's
// frequency. The segmentation is laid out for the higher of that frequency and the
// rod's quarter-wave frequency c / 4h, above which the search does not go.
NecReference necResonance(const Radiator& radiator, double frequencyMHz, double inductanceMicroHenry,
                          const NecRunner& run);

// The loading-coil formula against NEC-2 (at the doubled segmentation) over a grid of
// rods at 14 MHz: h of 0.1, 0.25, 0.5 and 0.75 lambda / 4, B of 0.1, 0.5 and 0.8 h, h / d
// of 100 and 1000. The window's coil is too large almost everywhere, the more so the
// higher the coil sits and the thicker the rod: from 1 % too small (a long thin rod with
// the coil low) to 58 % too large (a thick rod with the coil at 0.8 h). The doubled
// segmentation moves NEC-2's answer by up to 4 % where the coil sits high on a thick rod.
inline constexpr double kLoadingCoilBandLowPercent = -1.0;
inline constexpr double kLoadingCoilBandHighPercent = 58.0;
inline constexpr double kLoadingCoilGridMHz = 14.0;
inline constexpr double kLoadingCoilGridLengths[] = {0.1, 0.25, 0.5, 0.75}; // h in lambda / 4
inline constexpr double kLoadingCoilGridHeights[] = {0.1, 0.5, 0.8};        // B in h
inline constexpr double kLoadingCoilGridSlenderness[] = {100.0, 1000.0};    // h / d

// A bare rod on perfect ground (no coil) resonates at a length h of this many free-space
// quarter waves, which grows with its slenderness h / d: 0.948 at h = 120 d, so that the
// formula's 0.95 lambda / 4 is a thick rod's; 0.961 at 500 d and 0.971 at 3000 d.
struct BareRodResonance {
    double slenderness;
    double quarterWaves;
};
inline constexpr BareRodResonance kBareRodResonances[] = {{120.0, 0.948}, {500.0, 0.961}, {3000.0, 0.971}};

// One German line for a failure, for the Formel window.
std::string_view necFailureText(NecFailure failure);

} // namespace antenna
