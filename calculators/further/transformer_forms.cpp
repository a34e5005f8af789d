// The mains transformer window: three bands, the inputs, the power and core, the windings.
#include "calculators/further/further_forms.h"
#include "calculators/further/transformer.h"
#include "core/numberrules.h"

namespace further {

using namespace core;

bool computeForm16(Fields& f, Module1& reg)
{
    const double mains = parseField(f[1]);
    const std::array<Secondary, 3> secondaries{{{parseField(f[2]), parseField(f[3])},
                                                {parseField(f[4]), parseField(f[5])},
                                                {parseField(f[6]), parseField(f[7])}}};
    if (!positiveGuard({mains})) return false;
    const double power = transformerPowerWatts(secondaries);
    if (!positiveGuard({power})) return false;

    showTruncated(f[8], power, 1);
    showUntruncated(f[9], recommendedCoreSquareCm(power));

    const double measured = parseField(f[18]);
    if (measured > 0) {
        const Windings w = transformerWindings(mains, secondaries, power, measured, reg.pi.value());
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
constexpr int kMeasuredField = 3420;

constexpr int band1(int row)
{
    return kBand1 + row * kPitch;
}
constexpr int band3(int row)
{
    return kBand3 + row * kPitch;
}

FieldSpec left(int text, std::string_view labelName, std::string_view label, Role role, int top)
{
    return {.text = text,
            .labelName = labelName,
            .label = label,
            .role = role,
            .top = top,
            .labelLeft = kLeftLabel,
            .fieldLeft = kLeftField};
}

FieldSpec right(int text, std::string_view labelName, std::string_view label, Role role, int top)
{
    return {.text = text,
            .labelName = labelName,
            .label = label,
            .role = role,
            .top = top,
            .labelLeft = kRightLabel,
            .fieldLeft = kRightField};
}

FieldSpec band3Field(FieldSpec spec)
{
    spec.bold = Choice::No;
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
                left(1, "Label1(0)", "Netzspannung [V] :", Role::Input, band1(0)),
                left(2, "Label1(1)", "Spannung-sek. 1 [V] :", Role::Input, band1(1)),
                right(3, "Label1(2)", "Strom-sek. 1 [A] :", Role::Input, band1(1)),
                left(4, "Label1(3)", "Spannung-sek. 2 [V] :", Role::Input, band1(2)),
                right(5, "Label1(4)", "Strom-sek. 2 [A] :", Role::Input, band1(2)),
                left(6, "Label1(5)", "Spannung-sek. 3 [V] :", Role::Input, band1(3)),
                right(7, "Label1(6)", "Strom-sek. 3 [A] :", Role::Input, band1(3)),

                left(8, "Label1(7)", "Leistung P [W] :", Role::Result, kBand2),
                right(9, "Label1(8)", "Eisenquerschnitt [qcm] :", Role::Result, kBand2),
                {.text = 18,
                 .labelName = "Label1(9)",
                 .label = "gemess. Eisenquerschnitt [qcm]:",
                 .role = Role::Input,
                 .top = kBand2 + kPitch + 30,
                 .bold = Choice::Yes,
                 .tabStop = Choice::No, // reached by the mouse or by the focus move after "Rechnen"
                 .labelLeft = kLeftLabel,
                 .fieldLeft = kMeasuredField},

                band3Field(left(10, "Label1(10)", "Prim. Windungszahl :", Role::Result, band3(0))),
                band3Field(right(11, "Label1(11)", "Drahtdurchm. [mm] :", Role::Result, band3(0))),
                band3Field(left(12, "Label1(12)", "Sek. Windungszahl 1 :", Role::Result, band3(1))),
                band3Field(right(13, "Label1(13)", "Drahtdurchm. [mm] :", Role::Result, band3(1))),
                band3Field(left(14, "Label1(14)", "Sek. Windungszahl 2 :", Role::Result, band3(2))),
                band3Field(right(15, "Label1(15)", "Drahtdurchm. [mm] :", Role::Result, band3(2))),
                band3Field(left(16, "Label1(16)", "Sek. Windungszahl 3 :", Role::Result, band3(3))),
                band3Field(right(17, "Label1(17)", "Drahtdurchm. [mm] :", Role::Result, band3(3))),
            },
        .buttons = {{"Command1",
                     "Rechnen",
                     Action::Compute,
                     {kRightField + kFieldWidth - 1260, kBand2 + kPitch + 30 - 38, 1260, 360}}},
        .lines = {{"Line1", 0, kLine1, 6030, kLine1}, {"Line2", 0, kLine2, 6030, kLine2}},
        .compute = computeForm16,
        .focusAfterCompute = 18,
    };
    return form;
}

} // namespace further
