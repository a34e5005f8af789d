// The RC low-pass and high-pass windows, each with its circuit and response sketch.
#include <cmath>
#include <string>

#include "calculators/further/further_forms.h"
#include "calculators/further/join_shapes.h"
#include "calculators/further/rcfilter.h"
#include "calculators/further/rcfilter_reference.h"
#include "calculators/layout.h"
#include "core/accuracy.h"
#include "core/numberrules.h"

namespace further {

using namespace core;
using calculators::buttonAtLeft;

namespace {

template <class T> using FrequencyFn = T (*)(const T& ohms, const T& nanoFarad, const T& amplitudeRatio, const T& pi);

// The capacitance is a slot input: an empty field computes with what an earlier
// window left in the register.
bool computeRcFilter(Fields& f, Module1& reg, FrequencyFn<double> frequency)
{
    const double ohms = takeOrClear(f[1]).value();
    const double attenuation = takeOrClear(f[3]).value();
    const double ratio = amplitudeRatio(attenuation);
    if (!positiveGuard({ohms, reg.kapaz.value(), attenuation})) return false;
    storeAndShow(reg.freq, f[4], frequency(ohms, reg.kapaz.value(), ratio, reg.pi.value()), 6);
    return true;
}

// Where the window's frequency stands against the exact RC network, over the attenuations
// the band was measured for.
std::string rcApproximation(const AccuracyBand& band)
{
    return "Die Formel ist für das RC-Glied an einer idealen Quelle und ohne Last am Ausgang exakt; mit der "
           "Korrektur k liegt das Ergebnis gegen die Frequenz, bei der das Glied genau D dB dämpft, für D von " +
           bandNumber(band.from) + " bis " + bandNumber(band.to) + " dB " + bandText(band) + ", bei 3 dB " +
           bandNumber(kRcThreeDbOverCornerPercent, band.decimals) + " % über der Grenzfrequenz 1 / (2π R C).";
}

// The same with the formula's operands: the capacitance as the register holds it once
// its field is taken.
std::vector<ResultFormula> explainRcFilter(const Fields& f, const Module1& reg, FrequencyFn<Expr> frequency,
                                           bool lowPass)
{
    const Expr ohms = Expr::operand({.html = "R", .spoken = "R", .text = 1}, parseField(f[1]));
    const Expr capacitance = Expr::operand({.html = "C", .spoken = "C", .text = 2}, reg.kapaz.value());
    const Expr attenuation =
        Expr::operand({.html = "D", .spoken = "D", .text = 3, .meaning = "Dämpfung des Glieds"}, parseField(f[3]));
    const Expr ratio = Expr::named(kAmplitudeRatio, amplitudeRatio(attenuation));
    static const std::string lowPassText = rcApproximation(kRcLowPassBand);
    static const std::string highPassText = rcApproximation(kRcHighPassBand);
    ResultFormula r{.text = 4,
                    .symbol = {.html = "f", .spoken = "f", .meaning = "Frequenz, bei der das Glied um D dämpft"},
                    .formula = frequency(ohms, capacitance, ratio, registerPi(reg)),
                    .decimals = 6,
                    .approximation = lowPass ? lowPassText : highPassText};
    const double rv = ohms.value(), cv = capacitance.value(), dv = attenuation.value(), window = r.formula.value();
    if (rv > 0 && cv > 0 && dv > 0 && std::isfinite(window) && window > 0) {
        const double exact = lowPass ? rcLowPassFrequencyMHz(rv, cv, dv) : rcHighPassFrequencyMHz(rv, cv, dv);
        r.accuracy = "Das RC-Glied dämpft genau " + significant(dv, 6) + " dB bei " + significant(exact, 6) +
                     " MHz; das Fenster liegt hier " + deviationText(deviationPercent(window, exact), 3) +
                     ". Die Grenzfrequenz 1 / (2π R C), bei 3.01 dB, ist " +
                     significant(rcCornerFrequencyMHz(rv, cv), 6) + " MHz.";
    }
    return {r};
}

} // namespace

bool computeForm26(Fields& f, Module1& reg)
{
    return computeRcFilter(f, reg, lowPassFrequencyMHz<double>);
}

bool computeForm27(Fields& f, Module1& reg)
{
    return computeRcFilter(f, reg, highPassFrequencyMHz<double>);
}

namespace {

std::vector<ResultFormula> explainForm26(const Fields& f, const Module1& reg)
{
    return explainRcFilter(f, reg, lowPassFrequencyMHz<Expr>, true);
}

std::vector<ResultFormula> explainForm27(const Fields& f, const Module1& reg)
{
    return explainRcFilter(f, reg, highPassFrequencyMHz<Expr>, false);
}

} // namespace

namespace {

// Circuit on top, response below, in the picture's twips.
constexpr Rgb kTerminalRed{64, 0, 0};
constexpr int kTerminal = 45;
constexpr int kWire = 300;
constexpr int kIn = 240;
constexpr int kOut = 2400;
constexpr int kJunction = 1500;
constexpr int kGroundWidth = 4;
constexpr int kPlateWidth = 3;
constexpr Font kPartFont{{}, 7, true};
constexpr Font kSketchFont{{}, 6, false};
constexpr Font kIndexFont{{}, 5, false};
constexpr Font kFrequencyFont{{}, 7, false};

// The response sketch: axes, the three levels and the corner frequency.
constexpr int kAxisX = 600;
constexpr int kAxisY = 2460;
constexpr int kAxisEnd = 2640;
constexpr int kLevel1 = 1320;
constexpr int kLevel07 = 1620;
constexpr int kLevel01 = 2220;
constexpr int kCorner = 1400;
constexpr int kCurveWidth = 2;

constexpr auto kTerminals = std::to_array<Shape>({
    filledCircle(kIn, kWire, kTerminal, kTerminalRed),
    text("U1", kIn - 105, kWire + 75, 300, 180, kPartFont),
    filledCircle(kJunction, kWire, kTerminal - 8, kTerminalRed),
    filledCircle(kOut, kWire, kTerminal, kTerminalRed),
    text("U2", kOut - 105, kWire + 75, 300, 180, kPartFont),
});

// What both response sketches share: the axes with their marks, the -3 dB corner
// and the -20 dB level.
constexpr auto kSketch = std::to_array<Shape>({
    line(kAxisX, 1140, kAxisX, kAxisY),
    line(kAxisX, kAxisY, kAxisEnd, kAxisY),
    text("U2 / U1", kAxisX + 75, 1080, 700, 150, kSketchFont),
    line(kAxisX - 45, kLevel1, kAxisX, kLevel1),
    text("1", kAxisX - 150, kLevel1 - 75, 120, 150, kSketchFont),
    line(kAxisX - 45, kLevel07, kAxisX, kLevel07),
    text("0.7", kAxisX - 270, kLevel07 - 75, 240, 150, kSketchFont),
    line(kAxisX - 45, kLevel01, kAxisX, kLevel01),
    text("0.1", kAxisX - 270, kLevel01 - 75, 240, 150, kSketchFont),
    text("f[MHz]", kAxisEnd - 480, kAxisY + 45, 520, 150, kSketchFont),
    line(kAxisX, kLevel07, kCorner, kLevel07),
    line(kCorner, kLevel07, kCorner, kAxisY),
    text("f", kCorner - 30, kAxisY + 30, 120, 180, kFrequencyFont),
    text("0", kCorner + 20, kAxisY + 105, 120, 150, kIndexFont),
    text("Grenzfrequenz", kCorner - 440, kAxisY + 225, 900, 150, kSketchFont),
    line(kAxisX, kLevel01, kAxisEnd, kLevel01),
    text("-20dB", kAxisEnd - 420, kLevel01 - 165, 420, 150, kSketchFont),
});

constexpr auto kLowPass = joinShapes(std::to_array<Shape>({
                                         // U1 - R - junction - U2, C from the junction to ground
                                         line(kIn, kWire, 540, kWire),
                                         rect(540, kWire - 75, 480, 150),
                                         line(1020, kWire, kOut, kWire),
                                         text("R", 735, kWire - 300, 200, 180, kPartFont),
                                         line(kJunction, kWire, kJunction, 540),
                                         line(kJunction - 150, 540, kJunction + 150, 540, kPlateWidth),
                                         line(kJunction - 150, 630, kJunction + 150, 630, kPlateWidth),
                                         line(kJunction, 630, kJunction, 840),
                                         line(kJunction - 120, 840, kJunction + 120, 840, kGroundWidth),
                                         text("C", kJunction + 210, 495, 200, 180, kPartFont),
                                     }),
                                     kTerminals, kSketch,
                                     std::to_array<Shape>({
                                         // level with 1 on the left, falling to the right through the corner
                                         line(kAxisX, kLevel1, 950, 1330, kCurveWidth),
                                         line(950, 1330, 1150, 1400, kCurveWidth),
                                         line(1150, 1400, 1300, 1500, kCurveWidth),
                                         line(1300, 1500, kCorner, kLevel07, kCurveWidth),
                                         line(kCorner, kLevel07, 1650, 1870, kCurveWidth),
                                         line(1650, 1870, 2050, kLevel01, kCurveWidth),
                                         line(2050, kLevel01, 2300, 2340, kCurveWidth),
                                         text("- 3 dB", kCorner + 90, kLevel07 - 180, 500, 150, kSketchFont),
                                     }));

constexpr auto kHighPass = joinShapes(std::to_array<Shape>({
                                          // U1 - C - junction - U2, R from the junction to ground
                                          line(kIn, kWire, 840, kWire),
                                          line(840, kWire - 120, 840, kWire + 120, kPlateWidth),
                                          line(930, kWire - 120, 930, kWire + 120, kPlateWidth),
                                          line(930, kWire, kOut, kWire),
                                          text("C", 825, kWire - 300, 200, 180, kPartFont),
                                          line(kJunction, kWire, kJunction, 480),
                                          rect(kJunction - 60, 480, 120, 360),
                                          line(kJunction, 840, kJunction, 960),
                                          line(kJunction - 120, 960, kJunction + 120, 960, kGroundWidth),
                                          text("R", kJunction + 150, 570, 200, 180, kPartFont),
                                      }),
                                      kTerminals, kSketch,
                                      std::to_array<Shape>({
                                          // the low-pass curve mirrored about the corner frequency, its
                                          // foot cut off at the vertical axis: rising from the left,
                                          // level with 1 on the right
                                          line(kAxisX, 2292, 750, kLevel01, kCurveWidth),
                                          line(750, kLevel01, 1150, 1870, kCurveWidth),
                                          line(1150, 1870, kCorner, kLevel07, kCurveWidth),
                                          line(kCorner, kLevel07, 1500, 1500, kCurveWidth),
                                          line(1500, 1500, 1650, 1400, kCurveWidth),
                                          line(1650, 1400, 1850, 1330, kCurveWidth),
                                          line(1850, 1330, 2200, kLevel1, kCurveWidth),
                                          line(2200, kLevel1, kAxisEnd - 40, kLevel1, kCurveWidth),
                                          text("- 3 dB", kCorner + 90, kLevel07 + 30, 500, 150, kSketchFont),
                                      }));

constexpr int kPictureLeft = 3600;

std::vector<FieldSpec> rcFields()
{
    return {{.text = 1, .labelName = "Label1", .label = "Widerstand     [Ohm] :", .top = 240},
            {.text = 2, .labelName = "Label2", .label = "Kapazität            [nF] :", .top = 660},
            {.text = 3, .labelName = "Label3", .label = "Dämpfung          [dB] :", .top = 1080},
            {.text = 4,
             .labelName = "Label4",
             .label = "Frequenz  [MHz] :",
             .role = Role::Result,
             .top = 1500,
             .fieldWidth = 975,
             .labelFont = {"Tahoma", 9, true}}};
}

} // namespace

const FormDescription& form26()
{
    static const FormDescription form{
        .name = "Form26",
        .caption = "R - C   Glied  ( Tiefpaß )",
        .client = {6435, 3120},
        .fieldLeft = 2400,
        .fields = rcFields(),
        .buttons = {buttonAtLeft("Command2", "Rechnen", Action::Compute, 2160)},
        .pictures = {{.name = "Picture1",
                      .rect = {kPictureLeft, 120, 2715, 2880},
                      .shapes = kLowPass,
                      .description = "RC-Tiefpass: R in Reihe von U1 nach U2, C gegen Masse. Darunter der "
                                     "Frequenzgang U2 / U1 über f[MHz]: bei 1 waagerecht, dann fallend; bei 0.7 "
                                     "(- 3 dB) die Grenzfrequenz f0, bei 0.1 die Linie -20dB"}},
        .slotInputs = {{2, &Module1::kapaz}},
        .compute = computeForm26,
        .explain = explainForm26,
    };
    return form;
}

const FormDescription& form27()
{
    static const FormDescription form{
        .name = "Form27",
        .caption = "R - C Glied  ( Hochpaß )",
        .client = {6450, 3195},
        .fieldLeft = 2400,
        .fields = rcFields(),
        .buttons = {buttonAtLeft("Command2", "Rechnen", Action::Compute, 2160)},
        .pictures = {{.name = "Picture1",
                      .rect = {kPictureLeft, 120, 2715, 2880},
                      .shapes = kHighPass,
                      .description = "RC-Hochpass: C in Reihe von U1 nach U2, R gegen Masse. Darunter der "
                                     "Frequenzgang U2 / U1 über f[MHz]: von 0.1 (-20dB) steigend, bei 0.7 "
                                     "(- 3 dB) die Grenzfrequenz f0, dann bei 1 waagerecht"}},
        .slotInputs = {{2, &Module1::kapaz}},
        .compute = computeForm27,
        .explain = explainForm27,
    };
    return form;
}

} // namespace further
