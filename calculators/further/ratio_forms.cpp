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

bool showGain(Fields& f, double (*gain)(double))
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
    return showGain(f, voltageGainDb);
}

bool computeForm15(Fields& f, Module1&)
{
    return showGain(f, powerGainDb);
}

const FormDescription& form8()
{
    static const FormDescription form{
        .name = "Form8",
        .caption = "Platten-Kondensator",
        .client = {3045, 2130},
        .fields =
            {{.text = 1, .labelName = "Label1", .label = "Fläche [qcm] :", .top = rowTop(0)},
             {.text = 2, .labelName = "Label2", .label = "Abstand [cm] :", .top = rowTop(1)},
             {.text = 3, .labelName = "Label3", .label = "Kapazität [pF] :", .role = Role::Result, .top = rowTop(2)}},
        .buttons = {buttonAtRight("Command1", "Rechnen", Action::Compute, 1500, calculators::FieldColumn{}.right())},
        .compute = computeForm8,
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
    };
    return form;
}

} // namespace further
