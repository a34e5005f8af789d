#include "calculators/antenna/nec_reference.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace antenna {
namespace {

constexpr double kLightSpeedMegaMetresPerSecond = 299.792458; // lambda in m = this / f in MHz

// A number for a card: C locale whatever the program's locale, nine significant digits.
std::string number(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 9);
    return std::string(buffer, result.ptr);
}

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) result.push_back(line.substr(start, i - start));
    }
    return result;
}

std::optional<double> toDouble(std::string_view word)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string_view> lineAfter(std::string_view text, std::size_t& position)
{
    if (position >= text.size()) return std::nullopt;
    const std::size_t end = text.find('\n', position);
    const std::string_view line = text.substr(position, end == std::string_view::npos ? text.npos : end - position);
    position = end == std::string_view::npos ? text.size() : end + 1;
    return line;
}

// Regula falsi with the Illinois modification on a bracket g(lo) < 0 < g(hi).
template <class Reactance>
std::optional<double> refine(const Reactance& reactance, double lo, double gLo, double hi, double gHi, int& evaluations)
{
    int side = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo * gHi - hi * gLo) / (gHi - gLo);
        if (std::abs(hi - lo) <= 1e-5 * std::abs(x)) return x;
        const std::optional<double> g = reactance(x);
        ++evaluations;
        if (!g) return std::nullopt;
        if (*g == 0.0) return x;
        if (*g < 0) {
            lo = x, gLo = *g;
            if (side == -1) gHi /= 2;
            side = -1;
        } else {
            hi = x, gHi = *g;
            if (side == 1) gLo /= 2;
            side = 1;
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

std::optional<Segmentation> layout(const Radiator& rod, double frequencyMHz, int refinement)
{
    const double h = rod.lengthM, b = rod.coilHeightM, radius = rod.diameterMm / 2000.0;
    if (!(frequencyMHz > 0 && h > 0 && radius > 0 && b > 0 && b < h && refinement >= 1 && refinement <= 2))
        return std::nullopt;
    const double lambda = kLightSpeedMegaMetresPerSecond / frequencyMHz;
    // the base segmentation's length, kept at 4 radii or more so that the doubled one keeps 2
    const double target = std::max(std::min(lambda / 20, h / 20), 4 * radius) / refinement;
    Segmentation s;
    // the count whose length comes nearest the target, but none much shorter
    s.belowCoil = std::max(1, int(std::lround(b / target + 0.5)));
    while (s.belowCoil > 1 && b / (s.belowCoil - 0.5) < std::max(target / 1.5, 2 * radius))
        --s.belowCoil;
    s.belowLengthM = b / (s.belowCoil - 0.5); // the coil's segment is centred on B
    const double rest = h - s.belowCoil * s.belowLengthM;
    if (rest < s.belowLengthM / 3) return std::nullopt; // the coil too near the tip
    s.aboveCoil = std::max(1, int(std::lround(rest / std::max(s.belowLengthM, target))));
    s.aboveLengthM = rest / s.aboveCoil;
    const double shortest = std::min(s.belowLengthM, s.aboveLengthM);
    const double longest = std::max(s.belowLengthM, s.aboveLengthM);
    // no abrupt change of segment length where the two wires meet
    if (shortest < 2 * radius || longest > lambda / 10 || longest > 5 * shortest || s.belowCoil + s.aboveCoil > 400)
        return std::nullopt;
    return s;
}

} // namespace

std::optional<Segmentation> necSegmentation(const Radiator& rod, double frequencyMHz, int refinement)
{
    std::optional<Segmentation> s = layout(rod, frequencyMHz, refinement);
    const std::optional<Segmentation> finer = layout(rod, frequencyMHz, 2);
    if (!s || !finer) return std::nullopt;
    // the kernel is the one the finer segmentation needs, so doubling changes nothing else
    s->extendedKernel = std::min(finer->belowLengthM, finer->aboveLengthM) < 8 * rod.diameterMm / 2000.0;
    return s;
}

std::string necDeck(const Radiator& rod, const Segmentation& s, double frequencyMHz, double inductanceMicroHenry)
{
    const std::string radius = number(rod.diameterMm / 2000.0);
    const std::string joint = number(s.belowCoil * s.belowLengthM);
    std::string deck = "CM vertical rod on perfect ground, series coil at height B, fed at the base\nCE\n";
    deck += "GW 1 " + std::to_string(s.belowCoil) + " 0 0 0 0 0 " + joint + " " + radius + "\n";
    deck +=
        "GW 2 " + std::to_string(s.aboveCoil) + " 0 0 " + joint + " 0 0 " + number(rod.lengthM) + " " + radius + "\n";
    deck += "GE 1\nGN 1\n";
    if (s.extendedKernel) deck += "EK\n";
    const std::string coil = std::to_string(s.belowCoil);
    deck += "LD 0 1 " + coil + " " + coil + " 0 " + number(inductanceMicroHenry * 1e-6) + " 0\n";
    deck += "EX 0 1 1 0 1 0\n";
    deck += "FR 0 1 0 0 " + number(frequencyMHz) + " 0\n";
    deck += "XQ\nEN\n";
    return deck;
}

std::optional<std::complex<double>> parseNecInputImpedance(std::string_view output, double frequencyMHz)
{
    std::optional<double> frequency;
    std::optional<std::complex<double>> impedance;
    std::size_t position = 0;
    while (const auto line = lineAfter(output, position)) {
        const std::vector<std::string_view> w = words(*line);
        // "FREQUENCY : 1.4170E+01 MHz"
        if (w.size() == 4 && w[0] == "FREQUENCY" && w[1] == ":" && w[3] == "MHz") {
            if (frequency) return std::nullopt; // more than one run
            frequency = toDouble(w[2]);
            if (!frequency) return std::nullopt;
        }
        if (line->find("ANTENNA INPUT PARAMETERS") == std::string_view::npos) continue;
        if (impedance || !lineAfter(output, position) || !lineAfter(output, position)) return std::nullopt;
        const auto data = lineAfter(output, position);
        if (!data) return std::nullopt;
        // TAG SEG, voltage, current, impedance, admittance (each real and imaginary), power
        const std::vector<std::string_view> v = words(*data);
        if (v.size() != 11 || v[0] != "1" || v[1] != "1") return std::nullopt;
        for (const std::string_view word : v)
            if (!toDouble(word)) return std::nullopt;
        impedance = std::complex<double>(*toDouble(v[6]), *toDouble(v[7]));
    }
    // nec2c prints the frequency to five digits
    if (!frequency || !impedance || std::abs(*frequency / frequencyMHz - 1) > 1e-4) return std::nullopt;
    return impedance;
}

namespace {

// From x where g(x) < 0, steps on until g turns positive and refines the crossing.
// By Foster's reactance theorem the input reactance rises with the coil's reactance
// and with frequency everywhere but at an anti-resonance, where it jumps from +inf to
// -inf. A step that lands lower than it started has crossed such a jump: the first
// resonance lies before it, and halving the step finds it.
template <class Reactance, class Step>
NecSearch firstRise(const Reactance& g, double x, double gx, const Step& step, int evaluations)
{
    NecSearch search{.evaluations = evaluations};
    const auto finish = [&](std::optional<double> root) {
        if (root)
            search.value = *root;
        else
            search.failure = NecFailure::Engine;
        return search;
    };
    for (int i = 0; i < 80; ++i) {
        const double next = step(x);
        if (next == x) break; // at the end of the range and still capacitive
        const std::optional<double> gn = g(next);
        ++search.evaluations;
        if (!gn) return finish(std::nullopt);
        if (*gn > 0) return finish(refine(g, x, gx, next, *gn, search.evaluations));
        if (*gn < gx) {
            // Beyond the jump the reactance stays below gn, before it above gx.
            for (double beyond = next; search.evaluations < 200;) {
                const double middle = (x + beyond) / 2;
                const std::optional<double> gm = g(middle);
                ++search.evaluations;
                if (!gm) return finish(std::nullopt);
                if (*gm > 0) return finish(refine(g, x, gx, middle, *gm, search.evaluations));
                if (*gm >= gx)
                    x = middle, gx = *gm;
                else
                    beyond = middle;
            }
            break;
        }
        x = next, gx = *gn;
    }
    search.failure = NecFailure::NoResonance;
    return search;
}

} // namespace

NecSearch necInductanceForResonance(const ImpedanceAt& impedance, double frequencyMHz)
{
    const auto reactance = [&](double microHenry) -> std::optional<double> {
        const auto z = impedance(frequencyMHz, microHenry);
        if (!z) return std::nullopt;
        return z->imag();
    };
    const std::optional<double> bare = reactance(0.0);
    if (!bare) return {.evaluations = 1, .failure = NecFailure::Engine};
    // resonant or inductive without a coil: no coil helps
    if (*bare >= 0) return {.evaluations = 1, .failure = NecFailure::NoResonance};
    // first the coil as if at the base, which is too little once it sits higher up
    const double atBase = -*bare / (2 * std::numbers::pi * frequencyMHz);
    return firstRise(
        reactance, 0.0, *bare, [atBase](double l) { return l == 0.0 ? atBase : l * 1.15; }, 1);
}

NecSearch necResonanceFrequency(const ImpedanceAt& impedance, double inductanceMicroHenry, double startMHz,
                                double highestMHz)
{
    const auto reactance = [&](double megaHertz) -> std::optional<double> {
        const auto z = impedance(megaHertz, inductanceMicroHenry);
        if (!z) return std::nullopt;
        return z->imag();
    };
    // down from the user's frequency to where the rod with its coil is capacitive
    double f = std::min(startMHz, highestMHz);
    int evaluations = 0;
    for (;;) {
        const std::optional<double> g = reactance(f);
        ++evaluations;
        if (!g) return {.evaluations = evaluations, .failure = NecFailure::Engine};
        if (*g < 0)
            return firstRise(
                reactance, f, *g, [highestMHz](double m) { return std::min(m * 1.1, highestMHz); }, evaluations);
        if (evaluations == 40) return {.evaluations = evaluations, .failure = NecFailure::NoResonance};
        f /= 1.5;
    }
}

namespace {

ImpedanceAt evaluator(const Radiator& rod, const Segmentation& segmentation, const NecRunner& run)
{
    return [rod, segmentation, &run](double megaHertz, double microHenry) -> std::optional<std::complex<double>> {
        const std::optional<std::string> output = run(necDeck(rod, segmentation, megaHertz, microHenry));
        if (!output) return std::nullopt;
        return parseNecInputImpedance(*output, megaHertz);
    };
}

template <class Search> NecReference bothSegmentations(const Search& search)
{
    NecReference reference;
    for (int refinement : {1, 2}) {
        const NecSearch result = search(refinement);
        if (result.failure != NecFailure::None) return {.failure = result.failure};
        (refinement == 1 ? reference.value : reference.doubled) = result.value;
    }
    return reference;
}

} // namespace

NecReference necLoadingCoil(const Radiator& rod, double frequencyMHz, const NecRunner& run)
{
    return bothSegmentations([&](int refinement) {
        const auto segmentation = necSegmentation(rod, frequencyMHz, refinement);
        if (!segmentation) return NecSearch{.failure = NecFailure::Geometry};
        return necInductanceForResonance(evaluator(rod, *segmentation, run), frequencyMHz);
    });
}

NecReference necResonance(const Radiator& rod, double frequencyMHz, double inductanceMicroHenry, const NecRunner& run)
{
    const double highest = std::max(frequencyMHz, kLightSpeedMegaMetresPerSecond / (4 * rod.lengthM));
    return bothSegmentations([&](int refinement) {
        const auto segmentation = necSegmentation(rod, highest, refinement);
        if (!segmentation) return NecSearch{.failure = NecFailure::Geometry};
        return necResonanceFrequency(evaluator(rod, *segmentation, run), inductanceMicroHenry, frequencyMHz, highest);
    });
}

std::string_view necFailureText(NecFailure failure)
{
    switch (failure) {
    case NecFailure::None:
        return "";
    case NecFailure::Geometry:
        return "NEC-2 rechnet diesen Strahler nicht: die Spule sitzt zu nahe am Fußpunkt oder an der Spitze, oder der "
               "Strahler ist für seine Dicke zu kurz.";
    case NecFailure::Engine:
        return "NEC-2 (nec2c) lief nicht oder lieferte kein lesbares Ergebnis.";
    case NecFailure::NoResonance:
        return "NEC-2 findet mit diesen Werten keine Resonanz.";
    }
    return "";
}

} // namespace antenna
