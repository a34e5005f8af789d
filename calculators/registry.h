// Every window kind of the program, one row each: its description (name, caption,
// design size, frame, copy counter, and for the calculators their fields and
// handlers), its menu entry, its groups and its fixed places. The menu, showing and
// placing windows, the two groups, clearing the desktop and the tests read this
// table; adding a window kind is adding a row.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/formdescription.h"
#include "core/register.h"

namespace calculators {

// Where a kind's entry stands in the menu: "&Auswahl" has three sections, with the
// group commands between them; "&Info" has one. The kinds that explore a calculator
// window stand in that window's own system menu instead.
enum class MenuSection { None, Calculators, Antenna, More, Info, CalculatorWindow };

struct MenuEntry {
    MenuSection section = MenuSection::None;
    std::string_view name{};    // "resfreq"
    std::string_view caption{}; // "&Resonanzfrequenz"
    std::string_view key{};     // "F1": the key that opens it, shown beside the entry
};

// The two groups of windows that a menu command lays out side by side.
enum class Group { Resonance, Antenna };

// The group's flag in the register, set while its layout is active.
int core::Module1::*groupFlag(Group group);

// A fixed place of a window: outer size and position (left, top in the main window's
// client area). Without a group it always holds, else while that group is laid out.
struct FixedPlace {
    std::optional<Group> whileGroup{};
    core::TwipsRect outer{};
};

// A place relative to the screen: left = screen width / widthDivisor + left, top
// likewise; the outer size if it is set, else the design size.
struct ScreenPlace {
    int widthDivisor = 2;
    int left = 0;
    int heightDivisor = 2;
    int top = 0;
    std::optional<core::TwipsSize> outer{};
};

struct WindowKind {
    const core::FormDescription* form = nullptr;
    MenuEntry menu{};
    std::vector<Group> groups{};      // the groups it is laid out with
    bool activeInGroup = false;       // the active window once its group is laid out
    std::vector<FixedPlace> places{}; // tested in this order; the last that holds wins
    std::optional<ScreenPlace> screenPlace{};
    bool handMade = false; // built by the shell's own widget, not from the fields

    std::string_view name() const { return form->name; }
    bool inGroup(Group group) const;
    // A window that explores a calculator window: one per calculator window, opened
    // from that window's system menu or key, closed with it.
    bool explores() const { return menu.section == MenuSection::CalculatorWindow; }
};

using Catalog = std::span<const WindowKind>;

// Every kind, in the order of the menu; the kinds without a menu entry, then those
// of the calculator windows' own menus, last.
Catalog windowKinds();

// The number of a kind's name ("Form12" -> 12): the order in which the desktop is
// cleared and a group's windows are shown.
int kindNumber(std::string_view name);
std::vector<const WindowKind*> inNumberOrder(Catalog kinds);

// A kind by its name ("Form7"), or nullptr.
const WindowKind* findKind(std::string_view name, Catalog kinds = windowKinds());

// The description of a kind by its name, or nullptr.
const core::FormDescription* findForm(std::string_view name);

} // namespace calculators
