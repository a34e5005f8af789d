// The plate capacitor and the two decibel windows.
#include <cmath>
#include <numbers>
#include <string>

#include "calculators/further/further_forms.h"
#include "calculators/further/platecap_reference.h"
#include "calculators/further/ratios.h"
#include "calculators/layout.h"
#include "core/accuracy.h"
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

// The plates taken as circles of radius R, and the band in d / R from the exact solution.
const std::string& plateApproximation()
{
    const AccuracyBand& band = kPlateCapacitorBand;
    static const std::string text =
        "C = ε<sub>0</sub> · A / d rechnet nur das Feld zwischen den Platten, in Luft; das Randfeld fehlt, und die "
        "Platten haben immer mehr Kapazität. Gegen die exakte Lösung für zwei gleiche kreisförmige Platten vom "
        "Radius R (E. R. Love, 1949) liegt die Formel für d von " +
        bandNumber(band.from) + " R bis " + bandNumber(band.to) + " R " + bandText(band) +
        ": 100 cm² in 1 cm Abstand "
        "haben " +
        bandNumber(kPlateHundredAtOneRatio, 2) +
        "-mal ihren Wert. „Genauigkeit hier“ rechnet mit "
        "Kirchhoffs Formel für kreisförmige Platten, die das Randfeld enthält und über denselben Bereich selbst " +
        bandText(kKirchhoffBand) + " liegt.";
    return text;
}

// Kirchhoff's capacitance at the window's numbers, where d is no more than R.
void compareWithKirchhoff(ResultFormula& r, double area, double distance)
{
    if (!(area > 0 && distance > 0) || !std::isfinite(r.formula.value())) return;
    const double radius = std::sqrt(area / std::numbers::pi), relative = distance / radius;
    if (relative > kPlateCapacitorBand.to) {
        r.warning = "Die Platten stehen weiter auseinander als ihr Radius (d = " + significant(relative, 2) +
                    " R bei kreisförmigen Platten): die Formel liegt dort um mehr als " +
                    bandNumber(-kPlateCapacitorBand.lowPercent, 0) +
                    " % zu niedrig, und auch Kirchhoffs Formel für das Randfeld gilt nicht mehr.";
        return;
    }
    const double kirchhoff = kirchhoffPlateCapacitancePicoFarad(area, distance);
    r.accuracy = "Mit dem Randfeld nach Kirchhoff haben kreisförmige Platten (R = " + significant(radius, 3) +
                 " cm, d = " + significant(relative, 2) + " R) " + significant(kirchhoff) +
                 " pF; das Fenster liegt hier " + deviationText(deviationPercent(r.formula.value(), kirchhoff)) + ".";
}

std::vector<ResultFormula> explainForm8(const Fields& f, const Module1&)
{
    const Expr area =
        Expr::operand({.html = "A", .spoken = "A", .text = 1, .meaning = "Fläche einer Platte"}, parseField(f[1]));
    const Expr distance =
        Expr::operand({.html = "d", .spoken = "d", .text = 2, .meaning = "Abstand der Platten"}, parseField(f[2]));
    ResultFormula r{.text = 3,
                    .symbol = {.html = "C", .spoken = "C", .meaning = "Kapazität des Plattenkondensators"},
                    .formula = plateCapacitancePicoFarad(area, distance),
                    .decimals = 3,
                    .approximation = plateApproximation()};
    compareWithKirchhoff(r, area.value(), distance.value());
    return {r};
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
