// The plate capacitor and the two decibel windows.
#include "calculators/further/further_forms.h"
#include "calculators/further/ratios.h"
#include "calculators/layout.h"
#include "core/numberrules.h"

namespace further {

using namespace core;
using calculators::buttonAtLeft;
using calculators::buttonAtRight;
using calculators::rowTop;

bool computeForm8(Fields& f, Module1& reg)
{
    const double area = parseField(f[1]);
    const double distance = parseField(f[2]);
    if (!positiveGuard({area, distance})) return false;
    // kept in pF, untruncated, although other windows keep nF in this slot
    storeAndShow(reg.kapaz, f[3], plateCapacitancePicoFarad(area, distance), 3);
    return true;
}

namespace {

std::vector<ResultFormula> explainForm8(const Fields& f, const Module1&)
{
    const Expr area =
        Expr::operand({.html = "A", .spoken = "A", .text = 1, .meaning = "Fläche einer Platte"}, parseField(f[1]));
    const Expr distance =
        Expr::operand({.html = "d", .spoken = "d", .text = 2, .meaning = "Abstand der Platten"}, parseField(f[2]));
    return {{.text = 3,
             .symbol = {.html = "C", .spoken = "C", .meaning = "Kapazität des Plattenkondensators"},
             .formula = plateCapacitancePicoFarad(area, distance),
             .decimals = 3}};
}

} // namespace

namespace {

bool showGain(Fields& f, double (*gain)(const double&))
{
    const double ratio = parseField(f[1]);
    if (!positiveGuard({ratio})) return false;
    showTruncated(f[2], gain(ratio), 1);
    return true;
}

// The labels are wider than in the resonance windows: the field column moves right.
constexpr int kRatioFieldLeft = 2040;
constexpr int kRatioButtonTop = 1260;

} // namespace

bool computeForm14(Fields& f, Module1&)
{
    return showGain(f, voltageGainDb<double>);
}

bool computeForm15(Fields& f, Module1&)
{
    return showGain(f, powerGainDb<double>);
}

namespace {

// The gain in decibels of the ratio in Text1; textbooks write it decibelsPerDecade · lg r.
std::vector<ResultFormula> explainGain(const Fields& f, Expr (*gain)(const Expr&), double decibelsPerDecade,
                                       std::string_view ratioMeaning, std::string_view gainMeaning)
{
    const Expr ratio =
        Expr::operand({.html = "r", .spoken = "r", .text = 1, .meaning = ratioMeaning}, parseField(f[1]));
    return {{.text = 2,
             .symbol = {.html = "g", .spoken = "g", .meaning = gainMeaning},
             .formula = gain(ratio),
             .decimals = 1,
             .textbook = decibelsPerDecade * fx::lg(ratio)}};
}

std::vector<ResultFormula> explainForm14(const Fields& f, const Module1&)
{
    return explainGain(f, voltageGainDb<Expr>, 20, "Spannungsverhältnis U<sub>1</sub> / U<sub>2</sub>",
                       "Spannungsverstärkung");
}

std::vector<ResultFormula> explainForm15(const Fields& f, const Module1&)
{
    return explainGain(f, powerGainDb<Expr>, 10, "Leistungsverhältnis P<sub>1</sub> / P<sub>2</sub>",
                       "Leistungsverstärkung");
}

} // namespace

const FormDescription& form8()
{
    static const FormDescription form{
        .name = "Form8",
        .caption = "Platten-Kondensator",
        .client = {3045, 2130},
        .fields = {{.text = 1, .labelName = "Label1", .label = "Fläche [qcm] :", .top = rowTop(0)},
                   {.text = 2, .labelName = "Label2", .label = "Abstand [cm] :", .top = rowTop(1)},
                   {.text = 3,
                    .labelName = "Label3",
                    .label = "Kapazität [pF] :",
                    .role = Role::Result,
                    .top = rowTop(2),
                    .part = Part::Capacitance}},
        .buttons = {buttonAtRight("Command1", "Rechnen", Action::Compute, 1500, calculators::FieldColumn{}.right())},
        .compute = computeForm8,
        .explain = explainForm8,
    };
    return form;
}

const FormDescription& form14()
{
    static const FormDescription form{
        .name = "Form14",
        .caption = "Spannungsverstärkung",
        .client = {3045, 2130},
        .fieldLeft = kRatioFieldLeft,
        .fields =
            {{.text = 1, .labelName = "Label1", .label = "U1 / U2 - Verhältnis :", .top = rowTop(0)},
             {.text = 2, .labelName = "Label2", .label = "Verstärkung [db] :", .role = Role::Result, .top = rowTop(1)}},
        .buttons = {buttonAtLeft("Command1", "Rechnen", Action::Compute, kRatioButtonTop)},
        .compute = computeForm14,
        .explain = explainForm14,
    };
    return form;
}

const FormDescription& form15()
{
    static const FormDescription form{
        .name = "Form15",
        .caption = "Leistungsverstärkung (db)",
        .client = {3045, 2130},
        .fieldLeft = kRatioFieldLeft,
        .fields =
            {{.text = 1, .labelName = "Label1", .label = "P1 / P2 - Verhältnis : ", .top = rowTop(0)},
             {.text = 2, .labelName = "Label2", .label = "Verstärkung [db] :", .role = Role::Result, .top = rowTop(1)}},
        .buttons = {buttonAtLeft("Command1", "Rechnen", Action::Compute, kRatioButtonTop)},
        .compute = computeForm15,
        .explain = explainForm15,
    };
    return form;
}

} // namespace further
