// The 12 and 18 dB/octave crossover windows, each with the schematic of its two networks.
#include <cmath>
#include <string>

#include "calculators/further/crossover.h"
#include "calculators/further/crossover_reference.h"
#include "calculators/further/further_forms.h"
#include "calculators/layout.h"
#include "core/accuracy.h"
#include "core/numberrules.h"

namespace further {

using namespace core;
using calculators::buttonAtLeft;
using calculators::rowTop;

namespace {

// Both windows keep the crossover frequency in Hz in the register before anything
// is checked; the frequency used is what the register then holds.
bool readCrossoverInputs(Fields& f, Module1& reg, double& ohms)
{
    ohms = parseField(f[1]);
    reg.freq.store(parseField(f[2]));
    return positiveGuard({ohms, reg.freq.value()});
}

} // namespace

bool computeForm23(Fields& f, Module1& reg)
{
    double ohms = 0;
    if (!readCrossoverInputs(f, reg, ohms)) return false;
    const SecondOrder<double> values = secondOrderCrossover(ohms, reg.freq.value(), reg.pi.value());
    showTruncated(f[3], values.l, 2);
    showTruncated(f[4], values.c, 2);
    return true;
}

bool computeForm24(Fields& f, Module1& reg)
{
    double ohms = 0;
    if (!readCrossoverInputs(f, reg, ohms)) return false;
    const ThirdOrder<double> values = thirdOrderCrossover(ohms, reg.freq.value(), reg.pi.value());
    showTruncated(f[3], values.l1, 2);
    showTruncated(f[4], values.l2, 2);
    showTruncated(f[5], values.c, 2);
    showTruncated(f[6], values.c1, 2);
    showTruncated(f[7], values.c2, 2);
    showTruncated(f[8], values.l, 2);
    return true;
}

namespace {

// The impedance and the frequency as "Rechnen" reads them; the frequency goes through
// the register unchanged.
struct CrossoverOperands {
    Expr r, f, pi;
};

CrossoverOperands crossoverOperands(const Fields& f, const Module1& reg)
{
    return {Expr::operand({.html = "R", .spoken = "R", .text = 1, .meaning = "Nennimpedanz des Lautsprechers"},
                          parseField(f[1])),
            Expr::operand({.html = "f", .spoken = "f", .text = 2}, parseField(f[2])), registerPi(reg)};
}

// "3.01": the attenuation of a Butterworth branch at its corner, as the sentences write it.
std::string cornerDb(double db, int decimals)
{
    return bandNumber(std::fabs(db), decimals);
}

const std::string& crossoverApproximation()
{
    static const std::string text =
        "Butterworth-Weiche für einen rein ohmschen Lastwiderstand R: jeder Zweig dämpft bei der Trennfrequenz f um " +
        cornerDb(kButterworthCornerDb, 2) +
        " dB, nicht um 6 dB wie eine Linkwitz-Riley-Weiche, und die Leistungen beider Zweige ergänzen sich bei jeder "
        "Frequenz zu 100 %. Ein Lautsprecher ist kein reiner Widerstand: sein Scheinwiderstand steigt mit der "
        "Frequenz und hat eine Resonanz; ohne Impedanzkorrektur am Chassis verschiebt sich die Trennfrequenz.";
    return text;
}

ResultFormula component(int text, std::string_view html, std::string_view spoken, std::string_view meaning,
                        const Expr& formula)
{
    return {.text = text,
            .symbol = {.html = html, .spoken = spoken, .meaning = meaning},
            .formula = formula,
            .decimals = 2};
}

// Both branches built from the window's full-precision parts, at f into R; with the
// sentence on Butterworth, once for the window, on its first result.
void compareWithButterworth(ResultFormula& first, double ohms, double hertz, double lowPassDb, double highPassDb)
{
    first.approximation = crossoverApproximation();
    if (!(ohms > 0 && hertz > 0) || !std::isfinite(lowPassDb) || !std::isfinite(highPassDb)) return;
    first.accuracy = "Mit diesen Bauteilen an " + significant(ohms) + " Ω dämpfen bei " + significant(hertz, 6) +
                     " Hz der Tiefpass um " + cornerDb(lowPassDb, 3) + " dB und der Hochpass um " +
                     cornerDb(highPassDb, 3) + " dB; Butterworth verlangt " + cornerDb(kButterworthCornerDb, 3) +
                     " dB.";
}

std::vector<ResultFormula> explainForm23(const Fields& f, const Module1& reg)
{
    const auto [r, frequency, pi] = crossoverOperands(f, reg);
    const SecondOrder<Expr> values = secondOrderCrossover(r, frequency, pi);
    std::vector<ResultFormula> out{
        component(3, "L", "L", "Induktivität der Spule, in Hoch- und Tiefpass gleich", values.l),
        component(4, "C", "C", "Kapazität des Kondensators, in Hoch- und Tiefpass gleich", values.c)};
    const double ohms = r.value(), hertz = frequency.value(), l = values.l.value(), c = values.c.value();
    compareWithButterworth(out.front(), ohms, hertz, secondOrderLowPassDb(ohms, l, c, hertz),
                           secondOrderHighPassDb(ohms, l, c, hertz));
    return out;
}

std::vector<ResultFormula> explainForm24(const Fields& f, const Module1& reg)
{
    const auto [r, frequency, pi] = crossoverOperands(f, reg);
    const ThirdOrder<Expr> values = thirdOrderCrossover(r, frequency, pi);
    std::vector<ResultFormula> out{
        component(6, "C<sub>1</sub>", "C 1", "Hochpass: Längskondensator auf der Seite des Eingangs", values.c1),
        component(7, "C<sub>2</sub>", "C 2", "Hochpass: Längskondensator auf der Seite des Lautsprechers", values.c2),
        component(8, "L", "L", "Hochpass: Querspule", values.l),
        component(3, "L<sub>1</sub>", "L 1", "Tiefpass: Längsspule auf der Seite des Eingangs", values.l1),
        component(4, "L<sub>2</sub>", "L 2", "Tiefpass: Längsspule auf der Seite des Lautsprechers", values.l2),
        component(5, "C", "C", "Tiefpass: Querkondensator", values.c)};
    const double ohms = r.value(), hertz = frequency.value();
    compareWithButterworth(out.front(), ohms, hertz,
                           thirdOrderLowPassDb(ohms, values.l1.value(), values.c.value(), values.l2.value(), hertz),
                           thirdOrderHighPassDb(ohms, values.c1.value(), values.l.value(), values.c2.value(), hertz));
    return out;
}

} // namespace

namespace {

// Schematic symbols, in the picture's twips. Terminals and junctions are small
// filled circles, a capacitor two thin bars, an inductor a filled block, ground a
// short thick bar.
constexpr int kTerminal = 45;
constexpr int kJunction = 38;
constexpr int kPlate = 30; // thickness of a capacitor plate
constexpr int kPlateGap = 60;
constexpr int kCoilThick = 90;
constexpr Font kPartFont{{}, 8, true};
constexpr Font kOutputFont{{}, 7, false};

// Form23: tweeter high-pass on top (C in series, L across), woofer low-pass below
// (L in series, C across).
constexpr int kW23 = 2325;
constexpr int kTop23 = 480;
constexpr int kBottom23 = 1680;
constexpr int kIn = 150;
constexpr int kOut23 = 2160;
constexpr int kJunction23 = 1200;

constexpr Shape kSchematic12[] = {
    // tweeter: input, series C, junction with shunt L, output
    filledCircle(kIn, kTop23, kTerminal),
    line(kIn, kTop23, 540, kTop23),
    filledRect(540, kTop23 - 150, kPlate, 300),
    filledRect(540 + kPlate + kPlateGap, kTop23 - 150, kPlate, 300),
    line(540 + 2 * kPlate + kPlateGap, kTop23, kOut23, kTop23),
    text("C", 555, kTop23 - 390, 300, 210, kPartFont),
    filledCircle(kJunction23, kTop23, kJunction),
    line(kJunction23, kTop23, kJunction23, kTop23 + 180),
    filledRect(kJunction23 - kCoilThick / 2, kTop23 + 180, kCoilThick, 420),
    line(kJunction23, kTop23 + 600, kJunction23, kTop23 + 720),
    filledRect(kJunction23 - 120, kTop23 + 720, 240, 45),
    text("L", kJunction23 + 120, kTop23 + 280, 300, 210, kPartFont),
    filledCircle(kOut23, kTop23, kTerminal),
    text("HT - LP", kOut23 - 570, kTop23 + 75, 600, 180, kOutputFont),

    // woofer: input, series L, junction with shunt C, output
    filledCircle(kIn, kBottom23, kTerminal),
    line(kIn, kBottom23, 420, kBottom23),
    filledRect(420, kBottom23 - kCoilThick / 2, 420, kCoilThick),
    line(840, kBottom23, kOut23, kBottom23),
    text("L", 585, kBottom23 - 345, 300, 210, kPartFont),
    filledCircle(kJunction23, kBottom23, kJunction),
    line(kJunction23, kBottom23, kJunction23, kBottom23 + 210),
    filledRect(kJunction23 - 135, kBottom23 + 210, 270, kPlate),
    filledRect(kJunction23 - 135, kBottom23 + 210 + kPlate + kPlateGap, 270, kPlate),
    line(kJunction23, kBottom23 + 210 + 2 * kPlate + kPlateGap, kJunction23, kBottom23 + 510),
    filledRect(kJunction23 - 120, kBottom23 + 510, 240, 45),
    text("C", kJunction23 + 180, kBottom23 + 180, 300, 210, kPartFont),
    filledCircle(kOut23, kBottom23, kTerminal),
    text("TT - LP", kOut23 - 570, kBottom23 + 75, 600, 180, kOutputFont),
};

// Form24: tweeter high-pass on top (C1 in series, L across, C2 in series), woofer
// low-pass below (L1 in series, C across, L2 in series).
constexpr int kTop24 = 780;
constexpr int kBottom24 = 2460;
constexpr int kOut24 = 2460;
constexpr int kJunction24 = 1080;
constexpr int kC1 = 450;  // left plate of C1
constexpr int kC2 = 1530; // left plate of C2
constexpr int kL1 = 330;  // left end of L1
constexpr int kL2 = 1440; // left end of L2
constexpr int kCoilLong = 420;

constexpr Shape kSchematic18[] = {
    // tweeter
    filledCircle(kIn, kTop24, kTerminal),
    line(kIn, kTop24, kC1, kTop24),
    filledRect(kC1, kTop24 - 150, kPlate, 300),
    filledRect(kC1 + kPlate + kPlateGap, kTop24 - 150, kPlate, 300),
    line(kC1 + 2 * kPlate + kPlateGap, kTop24, kC2, kTop24),
    text("C1", kC1 - 30, kTop24 - 390, 400, 210, kPartFont),
    filledCircle(kJunction24, kTop24, kJunction),
    line(kJunction24, kTop24, kJunction24, kTop24 + 180),
    filledRect(kJunction24 - kCoilThick / 2, kTop24 + 180, kCoilThick, kCoilLong),
    line(kJunction24, kTop24 + 180 + kCoilLong, kJunction24, kTop24 + 750),
    filledRect(kJunction24 - 120, kTop24 + 750, 240, 45),
    text("L", kJunction24 + 120, kTop24 + 280, 300, 210, kPartFont),
    filledRect(kC2, kTop24 - 150, kPlate, 300),
    filledRect(kC2 + kPlate + kPlateGap, kTop24 - 150, kPlate, 300),
    line(kC2 + 2 * kPlate + kPlateGap, kTop24, kOut24, kTop24),
    text("C2", kC2 - 30, kTop24 - 390, 400, 210, kPartFont),
    filledCircle(kOut24, kTop24, kTerminal),
    text("HT - LP", kOut24 - 570, kTop24 + 75, 600, 180, kOutputFont),

    // woofer
    filledCircle(kIn, kBottom24, kTerminal),
    line(kIn, kBottom24, kL1, kBottom24),
    filledRect(kL1, kBottom24 - kCoilThick / 2, kCoilLong, kCoilThick),
    line(kL1 + kCoilLong, kBottom24, kL2, kBottom24),
    text("L1", kL1 + 120, kBottom24 - 345, 400, 210, kPartFont),
    filledCircle(kJunction24, kBottom24, kJunction),
    line(kJunction24, kBottom24, kJunction24, kBottom24 + 210),
    filledRect(kJunction24 - 135, kBottom24 + 210, 270, kPlate),
    filledRect(kJunction24 - 135, kBottom24 + 210 + kPlate + kPlateGap, 270, kPlate),
    line(kJunction24, kBottom24 + 210 + 2 * kPlate + kPlateGap, kJunction24, kBottom24 + 510),
    filledRect(kJunction24 - 120, kBottom24 + 510, 240, 45),
    text("C", kJunction24 + 180, kBottom24 + 180, 300, 210, kPartFont),
    filledRect(kL2, kBottom24 - kCoilThick / 2, kCoilLong, kCoilThick),
    line(kL2 + kCoilLong, kBottom24, kOut24, kBottom24),
    text("L2", kL2 + 120, kBottom24 - 345, 400, 210, kPartFont),
    filledCircle(kOut24, kBottom24, kTerminal),
    text("TT - LP", kOut24 - 570, kBottom24 + 75, 600, 180, kOutputFont),
};

constexpr std::string_view kInputLabel1 = "Lautsprecher [Ohm] :";
constexpr std::string_view kInputLabel2 = "Trennfrequenz [Hz] :";

} // namespace

const FormDescription& form23()
{
    static const FormDescription form{
        .name = "Form23",
        .caption = "Weiche 12 db/Okt (Butterworth)",
        .client = {5445, 2685},
        .fields = {{.text = 1, .labelName = "Label1", .label = kInputLabel1, .top = 240},
                   {.text = 2, .labelName = "Label2", .label = kInputLabel2, .top = 660},
                   {.text = 3,
                    .labelName = "Label3",
                    .label = "L [mH] :",
                    .role = Role::Result,
                    .top = 1200,
                    .part = Part::Inductance},
                   {.text = 4,
                    .labelName = "Label4",
                    .label = "C [uF] :",
                    .role = Role::Result,
                    .top = 1620,
                    .part = Part::Capacitance}},
        .buttons = {buttonAtLeft("Command1", "Rechnen", Action::Compute, 2160)},
        .pictures = {{.name = "Picture2",
                      .rect = {3000, 120, kW23, 2445},
                      .shapes = kSchematic12,
                      .description = "Schaltbild der Weiche 12 db/Okt: oben der Hochpass zum Hochtöner (HT - LP), "
                                     "C in Reihe und L gegen Masse; unten der Tiefpass zum Tieftöner (TT - LP), "
                                     "L in Reihe und C gegen Masse"}},
        .compute = computeForm23,
        .explain = explainForm23,
    };
    return form;
}

const FormDescription& form24()
{
    constexpr int top = 150;
    constexpr int pitch = 375;
    auto result = [](int text, std::string_view labelName, std::string_view label, int row, Part part) {
        return FieldSpec{.text = text,
                         .labelName = labelName,
                         .label = label,
                         .role = Role::Result,
                         .top = rowTop(row, top + 135, pitch),
                         .bold = Choice::No,
                         .part = part};
    };
    static const FormDescription form{
        .name = "Form24",
        .caption = "Weiche 18 db/Okt (Butterworth)",
        .client = {5745, 3795},
        .fields = {{.text = 1, .labelName = "Label1", .label = kInputLabel1, .top = top},
                   {.text = 2, .labelName = "Label2", .label = kInputLabel2, .top = top + pitch},
                   result(6, "Label6", "C1 [uF] :", 2, Part::Capacitance),
                   result(7, "Label7", "C2 [uF] :", 3, Part::Capacitance),
                   result(8, "Label8", "L [mH] :", 4, Part::Inductance),
                   result(3, "Label3", "L1 [mH] :", 5, Part::Inductance),
                   result(4, "Label4", "L2 [mH] :", 6, Part::Inductance),
                   result(5, "Label5", "C [uF] :", 7, Part::Capacitance)},
        .buttons = {buttonAtLeft("Command1", "Rechnen", Action::Compute, 3270)},
        .pictures = {{.name = "Picture2",
                      .rect = {3000, 120, 2625, 3555},
                      .shapes = kSchematic18,
                      .description = "Schaltbild der Weiche 18 db/Okt: oben der Hochpass zum Hochtöner (HT - LP), "
                                     "C1 in Reihe, L gegen Masse, C2 in Reihe; unten der Tiefpass zum Tieftöner "
                                     "(TT - LP), L1 in Reihe, C gegen Masse, L2 in Reihe"}},
        .compute = computeForm24,
        .explain = explainForm24,
    };
    return form;
}

} // namespace further
