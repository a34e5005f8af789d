#include "calculators/antenna/antenna_forms.h"

#include <cmath>
#include <iterator>
#include <string>

#include "calculators/antenna/antenna.h"
#include "calculators/antenna/nec_reference.h"
#include "calculators/layout.h"
#include "core/accuracy.h"

namespace antenna {

using namespace core;
using calculators::buttonAtLeft;
using calculators::buttonAtRight;
using calculators::rowTop;

bool computeForm9(Fields& f, Module1& reg)
{
    const double freq = reg.freq.value(), h = reg.antlaenge.value(), b = reg.bmass.value(), d = reg.strahldm.value();
    if (!positiveGuard({freq, h, b, d})) return false;
    showUntruncated(f[5], quarterWaveShownM(freq));
    storeAndShow(reg.induk, f[6], loadingCoilMicroHenry(freq, h, b, d, reg.pi.value()), 3);
    return true;
}

bool computeForm10(Fields& f, Module1& reg)
{
    const double freq = reg.freq.value(), h = reg.antlaenge.value(), b = reg.bmass.value(), d = reg.strahldm.value(),
                 l = reg.induk.value();
    if (!positiveGuard({freq, h, b, d, l})) return false;
    showTruncated(f[6], electricalLengtheningM(freq, h, b, d, l, reg.pi.value()), 2);
    return true;
}

namespace {

// The inputs both windows share: frequency, length, coil height, radiator diameter.
struct RadiatorInputs {
    Expr f, h, b, d;
};
RadiatorInputs radiatorInputs(const Module1& reg)
{
    return {fieldOperand("f", 1, reg.freq.value()),
            fieldOperand("h", 2, reg.antlaenge.value(), "Länge des Strahlers vom Fußpunkt bis zur Spitze"),
            fieldOperand("B", 3, reg.bmass.value(), "Höhe der Spule über dem Fußpunkt, bis zu ihrem unteren Ende"),
            fieldOperand("d", 4, reg.strahldm.value(), "Durchmesser des Strahlers")};
}

} // namespace

namespace {

// A length in metres as the warnings write it: "5.03 m".
std::string metres(double x)
{
    return bandNumber(x, 2) + " m";
}

// Above 0.95 lambda / 4 the radiator is longer than the resonant rod the formula
// assumes, and c1 < c2 gives a negative inductance. A thin rod resonates only at
// 0.96 to 0.97 lambda / 4 (NEC-2), so up to there it still needs a small coil.
std::string longRadiatorWarning(double f, double h, double inductance)
{
    const double resonant = (0.95 * wavelengthM(f)) / 4;
    if (!(h > resonant)) return {};
    const auto& rods = kBareRodResonances;
    return "Der Strahler ist länger als 0.95 · λ / 4 = " + metres(resonant) +
           ", die Länge, die die Formel als resonant annimmt; für ihn gilt sie nicht" +
           (inductance < 0 ? " (eine negative Induktivität ist keine Spule)" : "") +
           ". Ein dünner Stab ist nach NEC-2 erst bei " + bandNumber(rods[1].quarterWaves, 2) + " bis " +
           bandNumber(rods[std::size(rods) - 1].quarterWaves, 2) +
           " · λ / 4 resonant: bis dahin braucht er eine kleine Spule, ein längerer ist zu kürzen oder mit einem "
           "Kondensator in Reihe abzustimmen.";
}

// The principal arctangent puts the coil and the radiator above it back by half a
// wavelength once q exceeds the cotangent k: the section is then longer than lambda / 4, and the
// lengthening the coil gives is the formula's plus whole half wavelengths, the one
// that grows steadily from 0 with the coil.
std::string negativeBranchWarning(double f, double sectionAboveCoilM, double lengthening)
{
    if (!(lengthening < 0) || !std::isfinite(lengthening)) return {};
    const double half = wavelengthM(f) / 2;
    const double steps = std::ceil(-lengthening / half);
    const double real = lengthening + steps * half;
    const std::string more = steps == 1 ? "eine halbe Wellenlänge (λ / 2 = " + metres(half) + ")"
                                        : bandNumber(steps) + " halbe Wellenlängen";
    // Either the section above the coil is longer than lambda / 4 by itself (k <= 0),
    // or the coil makes it so (q > k).
    const std::string cause =
        sectionAboveCoilM > half / 2
            ? "Das Stück des Strahlers über der Spule ist schon ohne Spule länger als λ / 4 (k, der Kotangens, ist "
              "nicht positiv)"
            : "Die Spule ist für diesen Strahler so groß, dass q, ihr Blindwiderstand über Z, größer ist als k, der "
              "Kotangens des Strahlers über der Spule: das Stück ab der Spule ist dann elektrisch länger als λ / 4";
    return cause +
           ", und der Arkustangens der Formel gibt nur seinen Hauptwert. Die Verlängerung, die die Spule "
           "wirklich gibt, ist " +
           more + " mehr als die Formel: etwa " + metres(real) + ".";
}

// Form10 takes a radiator that the formula's resonant length, 0.95 lambda / 4, already
// exceeds without the coil: what a coil adds to it was never checked.
std::string longRadiatorWithoutCoilWarning(double f, double h)
{
    const double resonant = (0.95 * wavelengthM(f)) / 4;
    if (!(h > resonant)) return {};
    return "Der Strahler ist schon ohne Spule länger als 0.95 · λ / 4 = " + metres(resonant) +
           ", die Länge, die die Formel als resonant annimmt; was eine Spule ihn verlängert, ist für ihn nicht "
           "geprüft.";
}

std::string joined(const std::string& a, const std::string& b)
{
    return a.empty() ? b : b.empty() ? a : a + " " + b;
}

} // namespace

std::vector<ResultFormula> explainForm9(const Fields&, const Module1& reg)
{
    const auto [f, h, b, d] = radiatorInputs(reg);
    const Expr coil = loadingCoilMicroHenry(f, h, b, d, registerPi(reg));
    return {{.text = 5,
             .symbol = {.html = "λ / 4", .spoken = "Lambda Viertel", .meaning = "Viertel der Wellenlänge"},
             .formula = quarterWaveShownM(f)},
            {.text = 6,
             .symbol = {.html = "L", .spoken = "L", .meaning = "Induktivität der Verlängerungsspule"},
             .formula = coil,
             .decimals = 3,
             .approximation = loadingCoilApproximation(),
             .warning = longRadiatorWarning(f.value(), h.value(), coil.value())}};
}

std::vector<ResultFormula> explainForm10(const Fields&, const Module1& reg)
{
    const auto [f, h, b, d] = radiatorInputs(reg);
    const Expr l = fieldOperand("L", 5, reg.induk.value(), "Induktivität der Verlängerungsspule");
    const Expr lengthening = electricalLengtheningM(f, h, b, d, l, registerPi(reg));
    return {{.text = 6,
             .symbol = {.html = "Δh",
                        .spoken = "Delta h",
                        .meaning = "elektrische Verlängerung des Strahlers durch die Spule"},
             .formula = lengthening,
             .decimals = 2,
             .approximation = lengtheningApproximation(),
             .warning = joined(longRadiatorWithoutCoilWarning(f.value(), h.value()),
                               negativeBranchWarning(f.value(), h.value() - b.value(), lengthening.value()))}};
}

namespace {

// Six rows and the buttons inside the 3080 x 2780 that the fixed places leave.
constexpr int kFirstRow = 120;
constexpr int kPitch = 360;
constexpr int kButtonTop = 2310;
// Wide enough for the longest label, "Strahlerdurchm. [mm] :".
constexpr int kLabelLeft = 45;
constexpr int kFieldLeft = 2040;
constexpr int kFieldRight = calculators::FieldColumn{kFieldLeft}.right();

constexpr int row(int index)
{
    return rowTop(index, kFirstRow, kPitch);
}

} // namespace

const FormDescription& form9()
{
    static const FormDescription form{
        .name = "Form9",
        .caption = " L - Verlängerungsspule",
        .client = {3075, 2820},
        .labelLeft = kLabelLeft,
        .fieldLeft = kFieldLeft,
        .fields =
            {{.text = 1, .labelName = "Label1(0)", .label = "Frequenz [MHz] :", .top = row(0)},
             {.text = 2, .labelName = "Label1(1)", .label = "Länge [m] :", .top = row(1)},
             {.text = 3, .labelName = "Label1(2)", .label = "B [m] :", .top = row(2)},
             {.text = 4, .labelName = "Label1(3)", .label = "Strahlerdurchm. [mm] :", .top = row(3)},
             {.text = 5, .labelName = "Label1(4)", .label = "Lambda / 4 [m] :", .role = Role::Result, .top = row(4)},
             {.text = 6,
              .labelName = "Label1(5)",
              .label = "Induktivität [uH] :",
              .role = Role::Result,
              .top = row(5),
              .part = Part::Inductance}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::freq, 3},
                       {2, &Module1::antlaenge, kUntruncated},
                       {3, &Module1::bmass, 3},
                       {4, &Module1::strahldm, 1}},
        .compute = computeForm9,
        .explain = explainForm9,
    };
    return form;
}

const FormDescription& form10()
{
    static const FormDescription form{
        .name = "Form10",
        .caption = "Elektrische Verlängerung",
        .client = {3105, 2850},
        .labelLeft = kLabelLeft,
        .fieldLeft = kFieldLeft,
        .fields =
            {{.text = 1, .labelName = "Label1(0)", .label = "Frequenz [MHz] :", .top = row(0)},
             {.text = 2, .labelName = "Label1(1)", .label = "Länge [m] :", .top = row(1)},
             {.text = 3, .labelName = "Label1(2)", .label = "B [m] :", .top = row(2)},
             {.text = 4, .labelName = "Label1(3)", .label = "Strahlerdurchm. [mm] :", .top = row(3)},
             {.text = 5, .labelName = "Label1(4)", .label = "Induktivität [uH] :", .top = row(4)},
             {.text = 6, .labelName = "Label1(5)", .label = "Verlängerung [m] :", .role = Role::Result, .top = row(5)}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::freq, 3},
                       {2, &Module1::antlaenge, kUntruncated},
                       {3, &Module1::bmass, 2},
                       {4, &Module1::strahldm, 1},
                       {5, &Module1::induk, 3}},
        .compute = computeForm10,
        .explain = explainForm10,
    };
    return form;
}

namespace {

// The antenna in the drawing's own twips: radiator with the loading coil, the
// base at ground, and the dimension lines of the length and of B with their
// arrowheads.
constexpr Shape kSketch[] = {
    line(450, 2940, 450, 90),                                      // radiator
    filledRect(390, 2070, 135, 495),                               // loading coil
    filledRect(300, 2940, 345, 60),                                // base at ground
    text("L", 630, 2190, 225, 255),                                // names the coil
    line(840, 2970, 2160, 2970),                                   // ground line of the dimensions
    line(1860, 90, 1860, 2970),                                    // dimension line of the length
    line(1860, 90, 1800, 210),                                     // its arrowhead at the top
    line(1860, 90, 1920, 210),       line(1860, 2970, 1800, 2850), // its arrowhead at the bottom
    line(1860, 2970, 1920, 2850),    text("Länge", 1980, 1650, 525, 225),
    line(870, 2550, 1290, 2550),                                   // extension line at the coil's lower end
    line(1170, 2580, 1170, 2970),                                  // dimension line of B
    line(1170, 2550, 1110, 2670),                                  // its arrowhead at the top
    line(1170, 2550, 1230, 2670),    line(1170, 2970, 1110, 2850), // its arrowhead at the bottom
    line(1170, 2970, 1230, 2850),    text("B", 1290, 2670, 225, 195),
};

constexpr Colour kSketchBackground{{}, SystemColour::Highlight3D};
constexpr Colour kLabelBackground{{}, SystemColour::TitleBarText};

LabelSpec sketchLabel(std::string_view name, std::string_view text, TwipsRect rect, bool bold = false)
{
    return {.name = name,
            .text = text,
            .rect = rect,
            .font = {.bold = bold},
            .ownBackground = true,
            .background = kLabelBackground};
}

} // namespace

const FormDescription& form11()
{
    static const FormDescription form{
        .name = "Form11",
        .caption = "",
        .client = {3030, 4770},
        .background = kSketchBackground,
        // The title is wider than designed so that it shows whole in the desktop's font.
        .labels = {sketchLabel("Label2", "Kurze Antenne ( Lambda/4 )", {330, 60, 2655, 255}, true),
                   sketchLabel("Label3", "Frequenz - Bereiche :", {510, 3510, 2025, 225}, true),
                   sketchLabel("Label4", "    1 - 30 MHz", {840, 3780, 1305, 225}),
                   sketchLabel("Label5", "144 - 146 MHz", {840, 4050, 1305, 225}),
                   sketchLabel("Label6", "430 - 440 MHz", {840, 4320, 1305, 225})},
        .pictures = {{.name = "Picture1",
                      .rect = {300, 330, 2595, 3135},
                      .background = kLabelBackground,
                      .shapes = kSketch,
                      .description = "Kurze Antenne: senkrechter Strahler auf Grund mit der Verlängerungsspule L; "
                                     "Länge vom Fußpunkt bis zur Spitze, B vom Fußpunkt bis zum unteren Ende der "
                                     "Spule"}},
    };
    return form;
}

} // namespace antenna
