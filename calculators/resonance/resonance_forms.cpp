#include "calculators/resonance/resonance_forms.h"

#include "calculators/layout.h"
#include "calculators/resonance/resonance.h"

namespace resonance {

using namespace core;
using calculators::buttonAtLeft;
using calculators::buttonAtRight;
using calculators::rowTop;

bool computeForm1(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.induk.value(), reg.kapaz.value()})) return false;
    storeAndShow(reg.freq, f[3], frequencyMHz(reg.induk.value(), reg.kapaz.value(), reg.pi.value()), 3);
    return true;
}

namespace {
constexpr std::string_view kResonance = "Resonanzfrequenz";
} // namespace

std::vector<ResultFormula> explainForm1(const Fields&, const Module1& reg)
{
    const Expr l = fieldOperand("L", 1, reg.induk.value()), c = fieldOperand("C", 2, reg.kapaz.value());
    const Expr pi = registerPi(reg);
    return {{.text = 3,
             .symbol = {.html = "f", .spoken = "f", .meaning = kResonance},
             .formula = frequencyMHz(l, c, pi),
             .decimals = 3,
             .textbook = textbookFrequencyMHz(l, c, pi)}};
}

std::vector<ResultFormula> explainForm7(const Fields&, const Module1& reg)
{
    const Expr c = fieldOperand("C", 1, reg.kapaz.value()), f = fieldOperand("f", 2, reg.freq.value(), kResonance);
    return {{.text = 3, .symbol = {"L", "L"}, .formula = inductanceMicroHenry(c, f, registerPi(reg)), .decimals = 4}};
}

std::vector<ResultFormula> explainForm6(const Fields&, const Module1& reg)
{
    const Expr l = fieldOperand("L", 1, reg.induk.value()), f = fieldOperand("f", 2, reg.freq.value(), kResonance);
    return {{.text = 3, .symbol = {"C", "C"}, .formula = capacitanceNanoFarad(l, f, registerPi(reg)), .decimals = 3}};
}

bool computeForm7(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.kapaz.value(), reg.freq.value()})) return false;
    storeAndShow(reg.induk, f[3], inductanceMicroHenry(reg.kapaz.value(), reg.freq.value(), reg.pi.value()), 4);
    return true;
}

bool computeForm6(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.induk.value(), reg.freq.value()})) return false;
    storeAndShow(reg.kapaz, f[3], capacitanceNanoFarad(reg.induk.value(), reg.freq.value(), reg.pi.value()), 3);
    return true;
}

namespace {

constexpr int kButtonTop = 1500;
constexpr int kFieldRight = calculators::FieldColumn{}.right();

} // namespace

const FormDescription& form1()
{
    static const FormDescription form{
        .name = "Form1",
        .caption = "Resonanzfrequenz",
        .client = {3045, 2130},
        .fields =
            {{.text = 1, .labelName = "Label1", .label = "Induktivität [uH] :", .top = rowTop(0)},
             {.text = 2, .labelName = "Label2", .label = "Kapazität [nF] :", .top = rowTop(1)},
             {.text = 3, .labelName = "Label3", .label = "Frequenz [MHz] :", .role = Role::Result, .top = rowTop(2)}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::induk, 3}, {2, &Module1::kapaz, 3}},
        .compute = computeForm1,
        .explain = explainForm1,
    };
    return form;
}

const FormDescription& form7()
{
    static const FormDescription form{
        .name = "Form7",
        .caption = "Induktivität (Fres)",
        .client = {3015, 2100},
        .fields = {{.text = 1, .labelName = "Label1(0)", .label = "Kapazität [nF] :", .top = rowTop(0)},
                   {.text = 2, .labelName = "Label1(1)", .label = "Frequenz [MHz] :", .top = rowTop(1)},
                   {.text = 3,
                    .labelName = "Label1(2)",
                    .label = "Induktivität [uH] :",
                    .role = Role::Result,
                    .top = rowTop(2),
                    .part = Part::Inductance}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::kapaz, 3}, {2, &Module1::freq, 3}},
        .compute = computeForm7,
        .explain = explainForm7,
    };
    return form;
}

const FormDescription& form6()
{
    static const FormDescription form{
        .name = "Form6",
        .caption = "Kapazität (Fres)",
        .client = {3015, 2100},
        .fields = {{.text = 1, .labelName = "Label1(1)", .label = "Induktivität [uH] :", .top = rowTop(0)},
                   {.text = 2, .labelName = "Label1(2)", .label = "Frequenz [MHz] :", .top = rowTop(1)},
                   {.text = 3,
                    .labelName = "Label1(0)",
                    .label = "Kapazität [nF] :",
                    .role = Role::Result,
                    .top = rowTop(2),
                    .part = Part::Capacitance}},
        .buttons = {buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, kButtonTop),
                    buttonAtRight("Command1", "Rechnen", Action::Compute, kButtonTop, kFieldRight)},
        .slotInputs = {{1, &Module1::induk, 3}, {2, &Module1::freq, 3}},
        .compute = computeForm6,
        .explain = explainForm6,
    };
    return form;
}

} // namespace resonance
