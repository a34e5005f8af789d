#include "calculators/registry.h"

#include <algorithm>
#include <charconv>

#include "calculators/antenna/antenna_forms.h"
#include "calculators/copyable/copyable_forms.h"
#include "calculators/further/further_forms.h"
#include "calculators/resonance/resonance_forms.h"

namespace calculators {
namespace {

using enum MenuSection;
using core::FormDescription;
using core::Frame;

// The windows that the shell builds by hand: only what the frame needs is here.
const FormDescription& authorForm()
{
    static const FormDescription form{.name = "Form17", .caption = "", .client = {2460, 2625}};
    return form;
}

const FormDescription& instructionsForm()
{
    static const FormDescription form{.name = "Form18", .caption = "  Anleitung", .client = {7695, 6090}};
    return form;
}

const FormDescription& exampleForm()
{
    static const FormDescription form{.name = "Form19", .caption = "Beispiel", .client = {4350, 5145}};
    return form;
}

const FormDescription& bannerForm()
{
    static const FormDescription form{
        .name = "Form20", .caption = "", .client = {7200, 1440}, .frame = Frame::Frameless};
    return form;
}

// The windows that explore a calculator window: a sweep of one input with a table
// and a plot, and the formulas with the window's own numbers.
const FormDescription& verlaufForm()
{
    static const FormDescription form{
        .name = "Verlauf", .caption = "Verlauf", .client = {10800, 7200}, .resizable = true};
    return form;
}

const FormDescription& formelForm()
{
    static const FormDescription form{.name = "Formel", .caption = "Formel", .client = {8400, 6600}, .resizable = true};
    return form;
}

// Solving a calculator window backwards: the input that makes a result show a target.
const FormDescription& zielwertForm()
{
    static const FormDescription form{
        .name = "Zielwert", .caption = "Zielwert", .client = {9000, 5400}, .resizable = true};
    return form;
}

// A place in the resonance group's grid of three columns and three rows.
FixedPlace resonanceGrid(int left, int top)
{
    return {Group::Resonance, {left, top, 3200, 2400}};
}

std::vector<WindowKind> makeKinds()
{
    using G = Group;
    return {
        // "&Auswahl", the resonant circuit and the further calculators
        {.form = &resonance::form1(),
         .menu = {Calculators, "resfreq", "&Resonanzfrequenz"},
         .groups = {G::Resonance},
         .activeInGroup = true,
         .places = {resonanceGrid(50, 70)}},
        {.form = &resonance::form3(),
         .menu = {Calculators, "xlimped", "&XL - Impedanz"},
         .groups = {G::Resonance},
         .places = {resonanceGrid(50, 2510)}},
        {.form = &resonance::form4(),
         .menu = {Calculators, "xcimped", "&XC - Impedanz"},
         .groups = {G::Resonance},
         .places = {resonanceGrid(50, 4940)}},
        {.form = &resonance::form7(),
         .menu = {Calculators, "induktif", "&Induktivität (Fres)"},
         .groups = {G::Resonance},
         .places = {resonanceGrid(3500, 70)}},
        {.form = &resonance::form6(),
         .menu = {Calculators, "kapazif", "&Kapazität (Fres)"},
         .groups = {G::Resonance},
         .places = {resonanceGrid(3500, 2510)}},
        {.form = &resonance::form2(),
         .menu = {Calculators, "einlagspul", "&Einlagige Spule ( L )"},
         .groups = {G::Resonance},
         .places = {resonanceGrid(6900, 2510)}},
        // Tests the antenna group first, then the resonance group.
        {.form = &resonance::form5(),
         .menu = {Calculators, "einspulw", "&Einlagige Spule ( Wdg )"},
         .groups = {G::Resonance, G::Antenna},
         .places = {{G::Antenna, {3500, 4000, 3200, 2400}}, resonanceGrid(3500, 4940)}},
        {.form = &further::form26(), .menu = {Calculators, "RCglied", "&R - C Glied  ( Tiefpaß )"}},
        {.form = &further::form27(), .menu = {Calculators, "RCglied2", "&R - C Glied  ( Hochpaß )"}},
        {.form = &further::form8(), .menu = {Calculators, "platkond", "&Platten-Kondensator"}},
        // "&Auswahl", the shortened antenna
        {.form = &antenna::form9(),
         .menu = {Antenna, "lverlaeng", "&L - Verlängerungsspule"},
         .groups = {G::Antenna},
         .activeInGroup = true,
         .places = {{{}, {20, 600, 3200, 3200}}}},
        {.form = &antenna::form10(),
         .menu = {Antenna, "elverlae", "&Elektrische Verlängerung"},
         .groups = {G::Antenna},
         .places = {{{}, {3500, 600, 3200, 3200}}}},
        // "&Auswahl", after the antenna group's command
        {.form = &copyable::form12(), .menu = {More, "koaximp", "&Koax - Impedanz"}},
        {.form = &copyable::form13(), .menu = {More, "skineff", "&Skin - Effekt"}},
        {.form = &copyable::form25(), .menu = {More, "leistung", "&Leistung (Vpp)"}},
        {.form = &further::form14(), .menu = {More, "spanverst", "&Spannungsverstärkung (db)"}},
        {.form = &further::form15(), .menu = {More, "leistver", "&Leistungsverstärkung (db)"}},
        {.form = &copyable::form21(), .menu = {More, "dqschnitt", "&Drahtquerschnitt"}},
        {.form = &copyable::form22(), .menu = {More, "widpara", "&Widerstand parallel"}},
        {.form = &further::form16(),
         .menu = {More, "ntrafo", "&Netztransformator"},
         .places = {{{}, {200, 100, 6100, 4800}}}},
        {.form = &further::form23(), .menu = {More, "weiche12", "&Weiche 12 db/Okt"}},
        {.form = &further::form24(), .menu = {More, "weiche18", "&Weiche 18 db/Okt"}},
        // "&Info"
        {.form = &authorForm(),
         .menu = {Info, "autor", "&Autor"},
         .screenPlace = ScreenPlace{3, -300, 2, -2000, {{2500, 2900}}},
         .handMade = true},
        {.form = &instructionsForm(),
         .menu = {Info, "info2", "&Kurze Anleitung"},
         .screenPlace = ScreenPlace{2, -4300, 2, -4000},
         .handMade = true},
        // Without a menu entry: the antenna sketch, the worked example, the start banner
        {.form = &antenna::form11(), .groups = {G::Antenna}, .places = {{{}, {6950, 1200, 3200, 4950}}}},
        {.form = &exampleForm(), .screenPlace = ScreenPlace{3, -300, 2, -3200}, .handMade = true},
        {.form = &bannerForm(), .screenPlace = ScreenPlace{2, -4100, 2, -1700}, .handMade = true},
        // In each calculator window's system menu
        {.form = &verlaufForm(), .menu = {CalculatorWindow, "verlauf", "Ver&lauf …", "F2"}, .handMade = true},
        {.form = &formelForm(), .menu = {CalculatorWindow, "formel", "&Formel …", "F1"}, .handMade = true},
        {.form = &zielwertForm(), .menu = {CalculatorWindow, "zielwert", "&Zielwert …", "F3"}, .handMade = true},
    };
}

} // namespace

int core::Module1::*groupFlag(Group group)
{
    return group == Group::Resonance ? &core::Module1::svarmodus : &core::Module1::antvarmodus;
}

bool WindowKind::inGroup(Group group) const
{
    return std::ranges::find(groups, group) != groups.end();
}

Catalog windowKinds()
{
    static const std::vector<WindowKind> kinds = makeKinds();
    return kinds;
}

int kindNumber(std::string_view name)
{
    int number = 0;
    const std::size_t digits = name.find_first_of("0123456789");
    if (digits != std::string_view::npos) std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return number;
}

std::vector<const WindowKind*> inNumberOrder(Catalog kinds)
{
    std::vector<const WindowKind*> sorted;
    for (const WindowKind& kind : kinds)
        sorted.push_back(&kind);
    std::ranges::stable_sort(sorted, {}, [](const WindowKind* kind) { return kindNumber(kind->name()); });
    return sorted;
}

const WindowKind* findKind(std::string_view name, Catalog kinds)
{
    for (const WindowKind& kind : kinds)
        if (kind.name() == name) return &kind;
    return nullptr;
}

const core::FormDescription* findForm(std::string_view name)
{
    const WindowKind* kind = findKind(name);
    return kind ? kind->form : nullptr;
}

} // namespace calculators
