// The mains transformer window: three bands, the inputs, the power and core, the windings.
#include "calculators/further/further_forms.h"
#include "calculators/further/transformer.h"
#include "calculators/layout.h"
#include "core/numberrules.h"

namespace further {

using namespace core;
using calculators::rowTop;

bool computeForm16(Fields& f, Module1& reg)
{
    const double mains = parseField(f[1]);
    const std::array<Secondary<double>, 3> secondaries{{{parseField(f[2]), parseField(f[3])},
                                                        {parseField(f[4]), parseField(f[5])},
                                                        {parseField(f[6]), parseField(f[7])}}};
    if (!positiveGuard({mains})) return false;
    const double power = transformerPowerWatts(secondaries);
    if (!positiveGuard({power})) return false;

    showTruncated(f[8], power, 1);
    showUntruncated(f[9], recommendedCoreSquareCm(power));

    const double measured = parseField(f[18]);
    if (measured > 0) {
        const Windings<double> w = transformerWindings(mains, secondaries, power, measured, reg.pi.value());
        showUntruncated(f[10], w.primary.turns);
        showUntruncated(f[11], w.primary.wireMm);
        // A negative current has no wire diameter: that field keeps its text.
        for (int k = 0; k < 3; ++k) {
            showUntruncated(f[12 + 2 * k], w.secondaries[std::size_t(k)].turns);
            showUntruncated(f[13 + 2 * k], w.secondaries[std::size_t(k)].wireMm);
        }
    }
    return true; // the focus moves to the measured cross-section
}

namespace {

// A secondary's voltage or current, read from its field.
constexpr Symbol secondaryInput(std::string_view html, std::string_view spoken, int text, std::string_view meaning)
{
    return {.html = html, .spoken = spoken, .text = text, .meaning = meaning, .needed = Symbol::Needed::No};
}

// A secondary left empty is 0: it adds nothing and shows 0 turns and 0 mm.
constexpr std::array<Symbol, 3> kSecondaryVolts{
    {secondaryInput("U<sub>1</sub>", "U 1", 2, "Spannung der Sekundärwicklung 1"),
     secondaryInput("U<sub>2</sub>", "U 2", 4, "Spannung der Sekundärwicklung 2"),
     secondaryInput("U<sub>3</sub>", "U 3", 6, "Spannung der Sekundärwicklung 3")}};
constexpr std::array<Symbol, 3> kSecondaryAmperes{
    {secondaryInput("I<sub>1</sub>", "I 1", 3, "Strom der Sekundärwicklung 1"),
     secondaryInput("I<sub>2</sub>", "I 2", 5, "Strom der Sekundärwicklung 2"),
     secondaryInput("I<sub>3</sub>", "I 3", 7, "Strom der Sekundärwicklung 3")}};
constexpr std::array<Symbol, 3> kSecondaryTurns{
    {{.html = "N<sub>1</sub>", .spoken = "N 1", .meaning = "Windungszahl der Sekundärwicklung 1"},
     {.html = "N<sub>2</sub>", .spoken = "N 2", .meaning = "Windungszahl der Sekundärwicklung 2"},
     {.html = "N<sub>3</sub>", .spoken = "N 3", .meaning = "Windungszahl der Sekundärwicklung 3"}}};
constexpr std::array<Symbol, 3> kSecondaryWires{
    {{.html = "d<sub>1</sub>", .spoken = "d 1", .meaning = "Drahtdurchmesser der Sekundärwicklung 1"},
     {.html = "d<sub>2</sub>", .spoken = "d 2", .meaning = "Drahtdurchmesser der Sekundärwicklung 2"},
     {.html = "d<sub>3</sub>", .spoken = "d 3", .meaning = "Drahtdurchmesser der Sekundärwicklung 3"}}};

// The windings are computed only once the measured core is entered, the wires too.
ResultFormula winding(int text, const Symbol& symbol, const Expr& formula, std::string_view rule, const Expr& measured)
{
    return {.text = text, .symbol = symbol, .formula = formula, .approximation = rule, .alsoNeeds = {measured}};
}

std::vector<ResultFormula> explainForm16(const Fields& f, const Module1& reg)
{
    const Expr mains = Expr::operand({.html = "U<sub>N</sub>", .spoken = "U N", .text = 1}, parseField(f[1]));
    std::array<Secondary<Expr>, 3> secondaries;
    for (std::size_t k = 0; k < secondaries.size(); ++k)
        secondaries[k] = {Expr::operand(kSecondaryVolts[k], parseField(f[kSecondaryVolts[k].text])),
                          Expr::operand(kSecondaryAmperes[k], parseField(f[kSecondaryAmperes[k].text]))};
    const Symbol powerSymbol{.html = "P", .spoken = "P", .text = 8, .meaning = "Leistung, die der Trafo aufnimmt"};
    const Expr power = transformerPowerWatts(secondaries);
    const Expr measured = Expr::operand({.html = "A<sub>M</sub>",
                                         .spoken = "A M",
                                         .text = 18,
                                         .meaning = "gemessener Eisenquerschnitt des Kerns",
                                         .needed = Symbol::Needed::ByResult},
                                        parseField(f[18]));
    const Windings<Expr> w =
        transformerWindings(mains, secondaries, Expr::named(powerSymbol, power), measured, registerPi(reg));

    std::vector<ResultFormula> out{
        {.text = 8, .symbol = powerSymbol, .formula = power, .decimals = 1, .approximation = kEfficiencyRule},
        {.text = 9,
         .symbol = {.html = "A", .spoken = "A", .meaning = "empfohlener Eisenquerschnitt"},
         .formula = recommendedCoreSquareCm(Expr::named(powerSymbol, power)),
         .approximation = kCoreRule},
        winding(10, {.html = "N<sub>P</sub>", .spoken = "N P", .meaning = "Windungszahl der Primärwicklung"},
                w.primary.turns, kTurnsRule, measured),
        winding(11, {.html = "d<sub>P</sub>", .spoken = "d P", .meaning = "Drahtdurchmesser der Primärwicklung"},
                w.primary.wireMm, kWireRule, measured)};
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const int turnsText = 12 + 2 * int(k);
        out.push_back(winding(turnsText, kSecondaryTurns[k], w.secondaries[k].turns, kSecondaryTurnsRule, measured));
        out.push_back(winding(turnsText + 1, kSecondaryWires[k], w.secondaries[k].wireMm, kWireRule, measured));
    }
    return out;
}

} // namespace

namespace {

// Two columns of label and field; rows a little closer and fields a little narrower
// than elsewhere, as the window holds three bands and long bold labels.
constexpr int kLeftLabel = 120;
constexpr int kLeftField = 1980;
constexpr int kRightLabel = 2790;
constexpr int kRightField = 5190;
constexpr int kFieldWidth = 720;
constexpr int kPitch = 375;
constexpr int kBand1 = 90;
constexpr int kLine1 = kBand1 + 4 * kPitch - 15;
constexpr int kBand2 = kLine1 + 105;
constexpr int kLine2 = kBand2 + 2 * kPitch + 60;
constexpr int kBand3 = kLine2 + 105;
constexpr int kMeasuredTop = kBand2 + kPitch + 30;
constexpr int kMeasuredField = 3420;
constexpr int kButtonWidth = 1260;

enum class Column { Left, Right };

FieldSpec row(Column column, int text, std::string_view labelName, std::string_view label, Role role, int top)
{
    const bool left = column == Column::Left;
    return {.text = text,
            .labelName = labelName,
            .label = label,
            .role = role,
            .top = top,
            .labelLeft = left ? kLeftLabel : kRightLabel,
            .fieldLeft = left ? kLeftField : kRightField};
}

FieldSpec input(Column column, int text, std::string_view labelName, std::string_view label, int row1)
{
    return row(column, text, labelName, label, Role::Input, rowTop(row1, kBand1, kPitch));
}

// The windings' results, in the third band, with labels that are not bold. The four
// wire diameters share one label; their headers name the winding each belongs to.
FieldSpec winding(Column column, int text, std::string_view labelName, std::string_view label, int row3,
                  std::string_view header = {}, Part part = Part::None)
{
    FieldSpec spec = row(column, text, labelName, label, Role::Result, rowTop(row3, kBand3, kPitch));
    spec.bold = Choice::No;
    spec.header = header;
    spec.part = part;
    return spec;
}

} // namespace

const FormDescription& form16()
{
    static const FormDescription form{
        .name = "Form16",
        .caption = "Netztransformator",
        .client = {6030, 4185},
        .fieldWidth = kFieldWidth,
        .fields =
            {
                input(Column::Left, 1, "Label1(0)", "Netzspannung [V] :", 0),
                input(Column::Left, 2, "Label1(1)", "Spannung-sek. 1 [V] :", 1),
                input(Column::Right, 3, "Label1(2)", "Strom-sek. 1 [A] :", 1),
                input(Column::Left, 4, "Label1(3)", "Spannung-sek. 2 [V] :", 2),
                input(Column::Right, 5, "Label1(4)", "Strom-sek. 2 [A] :", 2),
                input(Column::Left, 6, "Label1(5)", "Spannung-sek. 3 [V] :", 3),
                input(Column::Right, 7, "Label1(6)", "Strom-sek. 3 [A] :", 3),

                row(Column::Left, 8, "Label1(7)", "Leistung P [W] :", Role::Result, kBand2),
                row(Column::Right, 9, "Label1(8)", "Eisenquerschnitt [qcm] :", Role::Result, kBand2),
                {.text = 18,
                 .labelName = "Label1(9)",
                 .label = "gemess. Eisenquerschnitt [qcm]:",
                 .role = Role::Input,
                 .top = kMeasuredTop,
                 .bold = Choice::Yes,
                 .tabStop = Choice::No, // reached by the mouse or by the focus move after "Rechnen"
                 .labelLeft = kLeftLabel,
                 .fieldLeft = kMeasuredField},

                winding(Column::Left, 10, "Label1(10)", "Prim. Windungszahl :", 0),
                winding(Column::Right, 11, "Label1(11)", "Drahtdurchm. [mm] :", 0, "Drahtdurchm. prim. [mm]",
                        Part::WireDiameter),
                winding(Column::Left, 12, "Label1(12)", "Sek. Windungszahl 1 :", 1),
                winding(Column::Right, 13, "Label1(13)", "Drahtdurchm. [mm] :", 1, "Drahtdurchm. sek. 1 [mm]",
                        Part::WireDiameter),
                winding(Column::Left, 14, "Label1(14)", "Sek. Windungszahl 2 :", 2),
                winding(Column::Right, 15, "Label1(15)", "Drahtdurchm. [mm] :", 2, "Drahtdurchm. sek. 2 [mm]",
                        Part::WireDiameter),
                winding(Column::Left, 16, "Label1(16)", "Sek. Windungszahl 3 :", 3),
                winding(Column::Right, 17, "Label1(17)", "Drahtdurchm. [mm] :", 3, "Drahtdurchm. sek. 3 [mm]",
                        Part::WireDiameter),
            },
        // "Rechnen" beside the measured core, centred on its row
        .buttons = {{"Command1",
                     "Rechnen",
                     Action::Compute,
                     {kRightField + kFieldWidth - kButtonWidth, kMeasuredTop - 38, kButtonWidth,
                      calculators::kButtonHeight}}},
        .lines = {{"Line1", 0, kLine1, 6030, kLine1}, {"Line2", 0, kLine2, 6030, kLine2}},
        .compute = computeForm16,
        .explain = explainForm16,
        .focusAfterCompute = 18,
    };
    return form;
}

} // namespace further
