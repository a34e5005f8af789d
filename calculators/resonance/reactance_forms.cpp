#include "calculators/layout.h"
#include "calculators/resonance/reactance.h"
#include "calculators/resonance/resonance_forms.h"

namespace resonance {

using namespace core;
using calculators::buttonAtLeft;
using calculators::buttonAtRight;
using calculators::rowTop;

// The reactance is shown only; it has no slot.
bool computeForm3(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.induk.value(), reg.freq.value()})) return false;
    showTruncated(f[3], inductiveReactanceOhm(reg.induk.value(), reg.freq.value(), reg.pi.value()), 1);
    return true;
}

bool computeForm4(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.kapaz.value(), reg.freq.value()})) return false;
    showTruncated(f[3], capacitiveReactanceOhm(reg.kapaz.value(), reg.freq.value(), reg.pi.value()), 1);
    return true;
}

std::vector<ResultFormula> explainForm3(const Fields&, const Module1& reg)
{
    const Expr l = fieldOperand("L", 1, reg.induk.value()), f = fieldOperand("f", 2, reg.freq.value());
    return {{.text = 3,
             // The label says "Impedanz"; the coil's is a reactance, without resistance.
             .symbol = {.html = "X<sub>L</sub>", .spoken = "X L", .meaning = "induktiver Blindwiderstand der Spule"},
             .formula = inductiveReactanceOhm(l, f, registerPi(reg)),
             .decimals = 1}};
}

std::vector<ResultFormula> explainForm4(const Fields&, const Module1& reg)
{
    const Expr c = fieldOperand("C", 1, reg.kapaz.value()), f = fieldOperand("f", 2, reg.freq.value());
    return {{.text = 3,
             .symbol = {.html = "X<sub>C</sub>",
                        .spoken = "X C",
                        .meaning = "kapazitiver Blindwiderstand des Kondensators"},
             .formula = capacitiveReactanceOhm(c, f, registerPi(reg)),
             .decimals = 1}};
}

namespace {

constexpr int kLabelLeft = 60;
constexpr int kFieldLeft = 2010;
constexpr int kFieldRight = calculators::FieldColumn{kFieldLeft}.right();
constexpr int kButtonTop = 1500;

} // namespace

const FormDescription& form3()
{
    static const FormDescription form{
        .name = "Form3",
        .caption = " XL - Impedanz",
        .client = {3015, 2100},
        .labelLeft = kLabelLeft,
        .fieldLeft = kFieldLeft,
        .fields = {{.text = 1, .labelName = "Label1(0)", .label = "Induktivität [uH] :", .top = rowTop(0)},
                   {.text = 2, .labelName = "Label1(1)", .label = "Frequenz [MHz] :", .top = rowTop(1)},
                   {.text = 3,
                    .labelName = "Label1(2)",
                    .label = "Impedanz [Ohm] :",
                    .role = Role::Result,
                    .top = rowTop(2)}},
        .buttons = {buttonAtLeft("Command1", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command2", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::induk, 3}, {2, &Module1::freq, 3}},
        .compute = computeForm3,
        .explain = explainForm3,
    };
    return form;
}

const FormDescription& form4()
{
    static const FormDescription form{
        .name = "Form4",
        .caption = " XC - Impedanz",
        .client = {3015, 2100},
        .labelLeft = kLabelLeft,
        .fieldLeft = kFieldLeft,
        .fields = {{.text = 1, .labelName = "Label1(0)", .label = "Kapazität [nF] :", .top = rowTop(0)},
                   {.text = 2, .labelName = "Label1(1)", .label = "Frequenz [MHz] :", .top = rowTop(1)},
                   {.text = 3,
                    .labelName = "Label1(2)",
                    .label = "Impedanz [Ohm] :",
                    .role = Role::Result,
                    .top = rowTop(2)}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::kapaz, 3}, {2, &Module1::freq, 3}},
        .compute = computeForm4,
        .explain = explainForm4,
    };
    return form;
}

} // namespace resonance
