#include "calculators/copyable/copyable_forms.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "calculators/copyable/coax_reference.h"
#include "calculators/copyable/coax_skin.h"
#include "calculators/copyable/skin_reference.h"
#include "calculators/copyable/wire_resistor_power.h"
#include "calculators/layout.h"
#include "core/accuracy.h"
#include "core/numberrules.h"

namespace copyable {

using namespace core;

bool computeForm12(Fields& f, Module1&)
{
    const double outer = parseField(f[1]);
    const double inner = parseField(f[2]);
    if (!positiveGuard({outer, inner})) return false;
    showTruncated(f[3], coaxImpedance(outer, inner), 1);
    return true;
}

bool computeForm13(Fields& f, Module1& reg)
{
    // Both inputs go into the register whatever they are, before the guard.
    reg.freq.store(parseField(f[1]));
    reg.durchm.store(parseField(f[2]));
    const double frequency = reg.freq.value();
    const double diameter = reg.durchm.value();
    if (!positiveGuard({frequency, diameter})) return false;

    const double factor = skinFactor(skinParameter(frequency, diameter));
    const double dc = copperResistancePerMetre(diameter, reg.pi.value());
    const double skin = copperResistancePerMetre(diameter, reg.pi.value()) * factor;
    showTruncated(f[3], dc, 3);
    showTruncated(f[4], skin, 3);
    showUntruncated(f[5], resistanceRatio(skin, dc));
    return true;
}

bool computeForm21(Fields& f, Module1& reg)
{
    const double density = parseField(f[1]);
    reg.durchm.store(parseField(f[2])); // stored whatever it is, before the guard
    const double diameter = reg.durchm.value();
    if (!positiveGuard({diameter, density})) return false;

    const double area = wireCrossSection(diameter, reg.pi.value());
    showTruncated(f[3], area, 2);
    showTruncated(f[4], density * area, 2); // from the full cross-section, not the one shown
    return true;
}

bool computeForm22(Fields& f, Module1&)
{
    std::array<Slot, 5> r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = takeOrClear(f[int(i) + 1]);
    if (r[0].empty() || r[1].empty()) return false;

    // Only an unbroken run from R1 counts: a value after an empty field takes no part.
    std::array<double, 5> values{};
    std::size_t count = 0;
    while (count < r.size() && !r[count].empty()) {
        values[count] = r[count].value();
        ++count;
    }
    // Each shorter run's result would be overwritten at once; only the full run is shown,
    // so that a run that overflows never leaves a shorter run's result standing.
    showTruncated(f[6], parallelResistance(std::span<const double>(values.data(), count)), 3);
    return true;
}

bool computeForm25(Fields& f, Module1&)
{
    const double load = parseField(f[1]);
    const double peakToPeak = parseField(f[2]);
    if (!positiveGuard({load, peakToPeak})) return false;

    const double effective = effectiveVoltage(peakToPeak);
    showTruncated(f[3], loadPower(effective, load), 2);
    showTruncated(f[4], effective, 2);
    return true;
}

// The formula of each result field, built from the same templates as "Rechnen".
namespace {

const std::string& coaxApproximation()
{
    static const std::string text =
        "Für runde, konzentrische Leiter ohne Verluste, das Dielektrikum ganz aus Polyethylen (ε<sub>r</sub> = 2.28). "
        "D ist der Außendurchmesser des Dielektrikums, also der Innendurchmesser des Schirms, nicht der "
        "Außendurchmesser des Mantels. Gegen die exakte Formel " +
        significant(kWaveImpedanceOverTwoPi) + " · ln(D / d) / √ε<sub>r</sub> liegt die 60 des Fensters " +
        bandText(kCoaxBand) + ", geprüft für D / d von " + bandNumber(kCoaxBand.from) + " bis " +
        bandNumber(kCoaxBand.to) + ".";
    return text;
}

std::vector<ResultFormula> explainForm12(const Fields& f, const Module1&)
{
    // D is the bore of the screen, the dielectric's diameter, not the jacket's.
    const Expr outer = Expr::operand({.html = "D",
                                      .spoken = "D",
                                      .text = 1,
                                      .meaning = "Innendurchmesser des Schirms (Durchmesser des Dielektrikums)"},
                                     parseField(f[1]));
    const Expr inner = Expr::operand({.html = "d", .spoken = "d", .text = 2, .meaning = "Durchmesser des Innenleiters"},
                                     parseField(f[2]));
    ResultFormula r{.text = 3,
                    .symbol = {.html = "Z", .spoken = "Z", .meaning = "Wellenwiderstand der Leitung"},
                    .formula = coaxImpedance(outer, inner),
                    .decimals = 1,
                    .approximation = coaxApproximation()};
    const double exact = exactCoaxImpedance(outer.value(), inner.value(), 2.28);
    if (outer.value() > 0 && inner.value() > 0 && exact != 0 && std::isfinite(exact))
        r.accuracy = "Die exakte Formel ergibt " + significant(exact) + " Ω; das Fenster liegt hier " +
                     deviationText(deviationPercent(r.formula.value(), exact), kCoaxBand.decimals) + ".";
    return {r};
}

constexpr Symbol kDcResistance{
    .html = "R<sub>0</sub>", .spoken = "R 0", .text = 3, .meaning = "Gleichstromwiderstand je Meter Draht"};
constexpr Symbol kSkinResistance{
    .html = "R<sub>s</sub>", .spoken = "R s", .text = 4, .meaning = "Widerstand je Meter Draht mit Skin-Effekt"};
constexpr std::string_view kWireDiameter = "Durchmesser des Drahts";

std::vector<ResultFormula> explainForm13(const Fields& f, const Module1& reg)
{
    const Expr frequency = Expr::operand({.html = "f", .spoken = "f", .text = 1}, parseField(f[1]));
    const Expr diameter =
        Expr::operand({.html = "d", .spoken = "d", .text = 2, .meaning = kWireDiameter}, parseField(f[2]));
    const Expr pi = registerPi(reg);
    const Expr dc = copperResistancePerMetre(diameter, pi);
    const Expr factor =
        Expr::named(kSkinFactor, skinFactor(Expr::named(kSkinParameter, skinParameter(frequency, diameter))));
    // Rs multiplies a second R0 formed by the same expression: the same number.
    const Expr skin = Expr::named(kDcResistance, dc) * factor;
    ResultFormula rs{
        .text = 4, .symbol = kSkinResistance, .formula = skin, .decimals = 3, .approximation = skinFactorAccuracy()};
    const double fv = frequency.value(), dv = diameter.value();
    if (fv > 0 && dv > 0 && std::isfinite(skin.value())) {
        // Against the exact factor twice: at the window's own x, which is the formula's
        // error alone, and at real copper's x, which is what the wire has.
        const double x = skinParameter(fv, dv), sameX = exactSkinFactor(x);
        const double copperX = copperSkinParameter(fv, dv), copper = exactSkinFactor(copperX);
        const double window = factor.value();
        rs.accuracy = "Für wirkliches Kupfer (κ = 57 m/(Ω·mm²), x = (r / δ)² = " + significant(copperX) +
                      ") ergibt die exakte Lösung mit Kelvin-Funktionen den Faktor " + significant(copper) +
                      ", also R-Skin = " + significant(dc.value() * copper) + " Ω/m: das Fenster liegt hier " +
                      deviationText(deviationPercent(window, copper)) + ". Beim x des Fensters (" + significant(x) +
                      ") ergibt sie " + significant(sameX) + ": die Näherung allein liegt " +
                      deviationText(deviationPercent(window, sameX)) + ".";
    }
    return {{.text = 3, .symbol = kDcResistance, .formula = dc, .decimals = 3},
            rs,
            {.text = 5,
             .symbol = {.html = "F", .spoken = "F", .meaning = "Verhältnis R<sub>s</sub> / R<sub>0</sub>"},
             .formula = resistanceRatio(Expr::named(kSkinResistance, skin), Expr::named(kDcResistance, dc))}};
}

std::vector<ResultFormula> explainForm21(const Fields& f, const Module1& reg)
{
    const Expr density = Expr::operand({.html = "J", .spoken = "J", .text = 1}, parseField(f[1]));
    const Expr diameter =
        Expr::operand({.html = "d", .spoken = "d", .text = 2, .meaning = kWireDiameter}, parseField(f[2]));
    const Symbol area{.html = "A", .spoken = "A", .text = 3, .meaning = "Querschnitt des Drahts"};
    const Expr cross = wireCrossSection(diameter, registerPi(reg));
    return {{.text = 3, .symbol = area, .formula = cross, .decimals = 2},
            {.text = 4,
             .symbol = {.html = "I", .spoken = "I"},
             .formula = density * Expr::named(area, cross),
             .decimals = 2}};
}

// The fields take ohms or kilohms, all alike; the result is in the same unit.
constexpr std::array<Symbol, 5> kResistors{
    {{.html = "R<sub>1</sub>", .spoken = "R 1", .text = 1, .meaning = "Widerstand 1"},
     {.html = "R<sub>2</sub>", .spoken = "R 2", .text = 2, .meaning = "Widerstand 2"},
     {.html = "R<sub>3</sub>", .spoken = "R 3", .text = 3, .meaning = "Widerstand 3"},
     {.html = "R<sub>4</sub>", .spoken = "R 4", .text = 4, .meaning = "Widerstand 4"},
     {.html = "R<sub>5</sub>", .spoken = "R 5", .text = 5, .meaning = "Widerstand 5"}}};

std::vector<ResultFormula> explainForm22(const Fields& f, const Module1&)
{
    // The unbroken run from R1 that "Rechnen" takes, R1 and R2 always.
    std::vector<Expr> run;
    bool unbroken = true;
    for (std::size_t i = 0; i < kResistors.size(); ++i) {
        const double value = parseField(f[int(i) + 1]);
        unbroken = unbroken && value > 0;
        if (i >= 2 && !unbroken) break;
        run.push_back(Expr::operand(kResistors[i], value));
    }
    return {{.text = 6,
             .symbol = {.html = "R<sub>p</sub>", .spoken = "R p", .meaning = "Widerstand der Parallelschaltung"},
             .formula = parallelResistance(std::span<const Expr>(run)),
             .decimals = 3}};
}

// The peak-to-peak voltage gives the rms value only for a known wave form.
constexpr std::string_view kSineOnly =
    "U<sub>eff</sub> = U<sub>ss</sub> / 2 / √2 gilt nur für eine Sinusspannung. Für andere Kurvenformen ist der "
    "Effektivwert ein anderer: ein symmetrisches Rechteck hat U<sub>ss</sub> / 2, ein Dreieck U<sub>ss</sub> / 2 / "
    "√3; Leistung und Effektivwert sind dann neu zu rechnen.";

std::vector<ResultFormula> explainForm25(const Fields& f, const Module1&)
{
    const Expr load = Expr::operand({.html = "R", .spoken = "R", .text = 1}, parseField(f[1]));
    const Expr peakToPeak = Expr::operand({.html = "U<sub>ss</sub>",
                                           .spoken = "U s s",
                                           .text = 2,
                                           .meaning = "Spannung von Spitze zu Spitze",
                                           .unit = "V"},
                                          parseField(f[2]));
    const Symbol effective{.html = "U<sub>eff</sub>",
                           .spoken = "U eff",
                           .text = 4,
                           .meaning = "Effektivwert der Spannung, bei Sinusform",
                           .unit = "V"};
    const Expr veff = effectiveVoltage(peakToPeak);
    return {{.text = 4, .symbol = effective, .formula = veff, .decimals = 2, .approximation = kSineOnly},
            {.text = 3,
             .symbol = {.html = "P", .spoken = "P", .meaning = "Leistung im Lastwiderstand"},
             .formula = loadPower(Expr::named(effective, veff), load),
             .decimals = 2,
             .approximation = "Mit U<sub>eff</sub> wie oben, also nur für eine Sinusspannung, an einem rein ohmschen "
                              "Widerstand."}};
}

} // namespace

namespace {

constexpr int kCopyButtonHeight = 285;

// The field columns, which the "Kopie" button lines up with.
constexpr calculators::FieldColumn kCoaxColumn{2100, 780};
constexpr calculators::FieldColumn kSkinColumn{2340, 840};
constexpr calculators::FieldColumn kWireColumn{2220, 900};
constexpr calculators::FieldColumn kParallelColumn{2040, 750};
constexpr calculators::FieldColumn kPowerColumn{2160, 1005};

// "Rechnen" under the label column, "Kopie" flush with the right edge of the fields.
std::vector<ButtonSpec> computeAndCopyButtons(int top, int fieldRight)
{
    return {calculators::buttonAtLeft("Command1", "Rechnen", Action::Compute, top, 1000, kCopyButtonHeight),
            calculators::buttonAtRight("Command2", "Kopie", Action::Copy, top, fieldRight, 585, kCopyButtonHeight)};
}

} // namespace

const FormDescription& form12()
{
    static const FormDescription form{
        .name = "Form12",
        .caption = "Koax - Impedanz",
        .client = {3015, 2100},
        .frame = Frame::NoClose,
        .fieldLeft = kCoaxColumn.left,
        .fieldWidth = kCoaxColumn.width,
        .fields =
            {{.text = 1, .labelName = "Label1(0)", .label = "Durchm. außen [mm] :", .top = 240},
             {.text = 2, .labelName = "Label1(1)", .label = "Durchm. innen [mm] :", .top = 660},
             {.text = 3, .labelName = "Label1(2)", .label = "Impedanz [Ohm] :", .role = Role::Result, .top = 1080}},
        .buttons = computeAndCopyButtons(1560, kCoaxColumn.right()),
        .compute = computeForm12,
        .explain = explainForm12,
        .copyCounter = &Module1::kopien_koax,
    };
    return form;
}

namespace {

// The divider "Kupfer" between inputs and results: a caption between two short lines
// drawn through its middle.
constexpr int kDividerTop = 840;
constexpr int kDividerHeight = 240;
constexpr int kDividerMiddle = kDividerTop + kDividerHeight / 2;

} // namespace

const FormDescription& form13()
{
    static const FormDescription form{
        .name = "Form13",
        .caption = "Skin - Effekt",
        .client = {3285, 2700},
        .frame = Frame::NoClose,
        .fieldLeft = kSkinColumn.left,
        .fieldWidth = kSkinColumn.width,
        .fields =
            {{.text = 1, .labelName = "Label1(0)", .label = "Frequenz [MHz] :", .top = 120},
             {.text = 2, .labelName = "Label1(1)", .label = "Durchmesser [mm] :", .top = 480},
             {.text = 3, .labelName = "Label1(2)", .label = "R (0MHz/DC) [Ohm/m] :", .role = Role::Result, .top = 1200},
             {.text = 4, .labelName = "Label1(3)", .label = "R - Skin  [Ohm/m] :", .role = Role::Result, .top = 1560},
             {.text = 5,
              .labelName = "Label1(4)",
              .label = "Faktor               :",
              .role = Role::Result,
              .top = 1920}},
        .buttons = computeAndCopyButtons(2340, kSkinColumn.right()),
        .labels =
            {{.name = "Label2", .text = "Kupfer", .rect = {1320, kDividerTop, 720, kDividerHeight}, .centred = true}},
        .lines = {{"Line1", 540, kDividerMiddle, 960, kDividerMiddle},
                  {"Line2", 2400, kDividerMiddle, 2940, kDividerMiddle}},
        .compute = computeForm13,
        .explain = explainForm13,
        .copyCounter = &Module1::kopien_skin,
    };
    return form;
}

const FormDescription& form21()
{
    static const FormDescription form{
        .name = "Form21",
        .caption = "Drahtquerschnitt / zul. Strom [A] ",
        .client = {3240, 2550},
        .frame = Frame::NoClose,
        .fieldLeft = kWireColumn.left,
        .fieldWidth = kWireColumn.width,
        .fields =
            {{.text = 1,
              .labelName = "Label1(0)",
              .label = "Stromdichte [A/qmm] :",
              .top = 240,
              .tabStop = Choice::No,
              .initialText = "3"},
             {.text = 2, .labelName = "Label1(1)", .label = "Durchmesser [mm] :", .top = 660},
             {.text = 3, .labelName = "Label1(2)", .label = "Querschnitt [qmm] :", .role = Role::Result, .top = 1080},
             {.text = 4,
              .labelName = "Label1(3)",
              .label = "zulässiger Strom [A] :",
              .role = Role::Result,
              .top = 1500}},
        .buttons = computeAndCopyButtons(1980, kWireColumn.right()),
        .compute = computeForm21,
        .explain = explainForm21,
        .copyCounter = &Module1::kopien_draht,
    };
    return form;
}

namespace {

// Five input rows close together, the result row apart under a wider gap.
constexpr int kResistorPitch = 360;
constexpr int resistorRow(int row)
{
    return 120 + row * kResistorPitch;
}

} // namespace

const FormDescription& form22()
{
    static const FormDescription form{
        .name = "Form22",
        .caption = "Widerstand parallel",
        .client = {2880, 2985},
        .frame = Frame::NoClose,
        .fieldLeft = kParallelColumn.left,
        .fieldWidth = kParallelColumn.width,
        .fields = {{.text = 1, .labelName = "Label1(0)", .label = "R1 [ (k)Ohm ] :", .top = resistorRow(0)},
                   {.text = 2, .labelName = "Label1(1)", .label = "R2 [ (k)Ohm ] :", .top = resistorRow(1)},
                   {.text = 3, .labelName = "Label1(2)", .label = "R3 [ (k)Ohm ] :", .top = resistorRow(2)},
                   {.text = 4, .labelName = "Label1(3)", .label = "R4 [ (k)Ohm ] :", .top = resistorRow(3)},
                   {.text = 5, .labelName = "Label1(4)", .label = "R5 [ (k)Ohm ] :", .top = resistorRow(4)},
                   {.text = 6,
                    .labelName = "Label1(5)",
                    .label = "R parallel [ (k)Ohm]:",
                    .role = Role::Result,
                    .top = resistorRow(4) + 600,
                    .part = Part::Resistance}},
        .buttons = computeAndCopyButtons(2580, kParallelColumn.right()),
        .compute = computeForm22,
        .explain = explainForm22,
        .copyCounter = &Module1::kopien_widpara,
    };
    return form;
}

const FormDescription& form25()
{
    static const FormDescription form{
        .name = "Form25",
        .caption = "Leistung ( Vpp )",
        .client = {3285, 2430},
        .frame = Frame::NoClose,
        .fieldLeft = kPowerColumn.left,
        .fieldWidth = kPowerColumn.width,
        .fields =
            {{.text = 1, .labelName = "Label1(0)", .label = "Lastwiderstand [Ohm] :", .top = 240},
             {.text = 2, .labelName = "Label1(1)", .label = "Spannung  [ Vpp ] :", .top = 660},
             // Veff is the upper result row although its field is Text4.
             {.text = 4, .labelName = "Label1(2)", .label = "Spannung [ Veff ] :", .role = Role::Result, .top = 1080},
             {.text = 3, .labelName = "Label1(3)", .label = "Leistung [ W ] :", .role = Role::Result, .top = 1500}},
        .buttons = computeAndCopyButtons(1980, kPowerColumn.right()),
        .compute = computeForm25,
        .explain = explainForm25,
        .copyCounter = &Module1::kopien_leistung,
    };
    return form;
}

} // namespace copyable
