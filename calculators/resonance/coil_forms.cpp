#include <cmath>

#include "calculators/layout.h"
#include "calculators/resonance/coil.h"
#include "calculators/resonance/coil_reference.h"
#include "calculators/resonance/resonance_forms.h"

namespace resonance {

using namespace core;
using calculators::buttonAtLeft;
using calculators::buttonAtRight;
using calculators::rowTop;

bool computeForm2(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.durchm.value(), reg.spullaenge.value(), reg.windg.value()})) return false;
    storeAndShow(reg.induk, f[4],
                 coilInductanceMicroHenry(reg.durchm.value(), reg.spullaenge.value(), reg.windg.value()), 3);
    return true;
}

bool computeForm5(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.durchm.value(), reg.spullaenge.value(), reg.induk.value()})) return false;
    const double turns = coilTurns(reg.durchm.value(), reg.spullaenge.value(), reg.induk.value());
    // The wire follows from the full-precision turns, not from the one decimal shown.
    if (storeAndShow(reg.windg, f[4], turns, 1)) showUntruncated(f[5], closeWoundWireMm(reg.spullaenge.value(), turns));
    return true;
}

namespace {

// The coil formula against the current sheet at the window's numbers: the line
// "Genauigkeit hier", and a warning where the coil lies outside the lengths the
// formula was checked over.
void compareWithCurrentSheet(ResultFormula& r, double d, double l, double window, double exact, std::string_view verb,
                             std::string_view unit)
{
    const bool usable = window > 0 && std::isfinite(window);
    r.accuracy = "Die Stromschicht nach Nagaoka " + std::string(verb) + " " + significant(exact) + std::string(unit) +
                 (usable ? "; die Formel liegt hier " + deviationText(deviationPercent(window, exact)) + "."
                         : "; die Formel ergibt hier keinen brauchbaren Wert.");
    if (!usable)
        r.warning = "Die Spule ist kürzer als D / 152, wo der Korrekturfaktor der Formel negativ wird.";
    else if (l / d < kCoilBand.from)
        r.warning = "Die Spule ist kürzer als " + bandNumber(kCoilBand.from) + " D (hier l = " + significant(l / d, 2) +
                    " D), wo die Formel nicht geprüft ist; siehe „Genauigkeit hier“.";
}

} // namespace

constexpr std::string_view kCoilDiameter = "Durchmesser der Spule";
constexpr std::string_view kCoilLength = "Länge der Wicklung";

std::vector<ResultFormula> explainForm2(const Fields&, const Module1& reg)
{
    const double dv = reg.durchm.value(), lv = reg.spullaenge.value(), nv = reg.windg.value();
    const Expr d = fieldOperand("D", 1, dv, kCoilDiameter), l = fieldOperand("l", 2, lv, kCoilLength),
               n = fieldOperand("N", 3, nv);
    ResultFormula r{.text = 4,
                    .symbol = {"L", "L"},
                    .formula = coilInductanceMicroHenry(d, l, n),
                    .decimals = 3,
                    .approximation = coilApproximation()};
    if (dv > 0 && lv > 0 && nv > 0) {
        const double window = coilInductanceMicroHenry(dv, lv, nv),
                     exact = currentSheetInductanceMicroHenry(dv, lv, nv);
        compareWithCurrentSheet(r, dv, lv, window, exact, "ergibt", " µH");
    }
    return {r};
}

// "Rechnen" writes the wire only once the turns are stored and shown.
bool turnsShown(const Module1& reg, double turns)
{
    auto slot = reg.windg;
    std::string text;
    return slot.store(turns) && showTruncated(text, turns, 1);
}

std::vector<ResultFormula> explainForm5(const Fields&, const Module1& reg)
{
    const Expr d = fieldOperand("D", 1, reg.durchm.value(), kCoilDiameter),
               l = fieldOperand("l", 2, reg.spullaenge.value(), kCoilLength),
               inductance = fieldOperand("L", 3, reg.induk.value());
    const Symbol turns{.html = "N", .spoken = "N", .text = 4};
    const Expr n = Expr::named(turns, coilTurns(d, l, inductance));
    ResultFormula r{
        .text = 4, .symbol = turns, .formula = n.definition(), .decimals = 1, .approximation = coilApproximation()};
    const double dv = reg.durchm.value(), lv = reg.spullaenge.value(), lh = reg.induk.value();
    if (dv > 0 && lv > 0 && lh > 0) {
        // The current sheet's inductance grows with N^2: the turns it needs for L.
        const double window = coilTurns(dv, lv, lh),
                     exact = std::sqrt(lh / currentSheetInductanceMicroHenry(dv, lv, 1));
        compareWithCurrentSheet(r, dv, lv, window, exact, "braucht", " Windungen");
    }
    return {r,
            {.text = 5,
             .symbol = {.html = "d<sub>Draht</sub>",
                        .spoken = "d Draht",
                        .meaning = "Drahtdurchmesser, Windung an Windung gewickelt"},
             .formula = fx::definedIf(turnsShown(reg, n.value()), closeWoundWireMm(l, n))}};
}

namespace {

// Wide enough for the longest label, "Drahtdurchm. [mm]:" in bold.
constexpr int kLabelLeft = 60;
constexpr int kFieldLeft = 2010;
constexpr int kFieldRight = calculators::FieldColumn{kFieldLeft}.right();

} // namespace

const FormDescription& form2()
{
    constexpr int buttonTop = 1560;
    const auto row = [](int index) { return rowTop(index, 120, 360); };
    static const FormDescription form{
        .name = "Form2",
        .caption = "Einlagige Spule ( L )",
        .client = {3045, 2130},
        .labelLeft = kLabelLeft,
        .fieldLeft = kFieldLeft,
        .fields = {{.text = 1, .labelName = "Label1(2)", .label = "Durchmesser [cm] :", .top = row(0)},
                   {.text = 2, .labelName = "Label1(1)", .label = "Länge [cm] :", .top = row(1)},
                   {.text = 3, .labelName = "Label1(0)", .label = "Windungszahl :", .top = row(2)},
                   {.text = 4,
                    .labelName = "Label1(3)",
                    .label = "Induktivität [uH] :",
                    .role = Role::Result,
                    .top = row(3),
                    .part = Part::Inductance}},
        .buttons = {buttonAtLeft("Command1", "Übernehmen", Action::TakeOver, buttonTop),
                    buttonAtRight("Command2", "Rechnen", Action::Compute, buttonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::durchm, 1}, {2, &Module1::spullaenge, 1}, {3, &Module1::windg, 1}},
        .compute = computeForm2,
        .explain = explainForm2,
    };
    return form;
}

const FormDescription& form5()
{
    // Five rows and the buttons inside the 3080 x 1980 that the groups leave.
    constexpr int buttonTop = 1650, buttonHeight = 315;
    const auto row = [](int index) { return rowTop(index, 60, 315); };
    static const FormDescription form{
        .name = "Form5",
        .caption = "Einlagige Spule ( Wdg )",
        .client = {3045, 2130},
        .labelLeft = kLabelLeft,
        .fieldLeft = kFieldLeft,
        .fields =
            {{.text = 1, .labelName = "Label1(1)", .label = "Durchmesser [cm] :", .top = row(0)},
             {.text = 2, .labelName = "Label1(2)", .label = "Länge [cm] :", .top = row(1)},
             {.text = 3, .labelName = "Label1(3)", .label = "Induktivität [uH] :", .top = row(2)},
             {.text = 4, .labelName = "Label1(4)", .label = "Windungszahl :", .role = Role::Result, .top = row(3)},
             {.text = 5,
              .labelName = "Label1(0)",
              .label = "Drahtdurchm. [mm]:",
              .role = Role::Result,
              .top = row(4),
              .part = Part::WireDiameter}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, buttonTop, calculators::kTakeOverWidth,
                                 buttonHeight),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, buttonTop, kFieldRight,
                                  calculators::kTakeOverWidth, buttonHeight)},
        .slotInputs = {{1, &Module1::durchm, 1}, {2, &Module1::spullaenge, 1}, {3, &Module1::induk, 3}},
        .compute = computeForm5,
        .explain = explainForm5,
    };
    return form;
}

} // namespace resonance
