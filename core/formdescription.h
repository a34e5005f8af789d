// A calculator window described as data: caption, size, rows of label and field,
// buttons, static labels, lines and drawings, all in twips, plus the handlers.
// The shell builds a real window from it; tests run the handlers on plain texts.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/formula.h"
#include "core/inputrules.h"
#include "core/register.h"

namespace core {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A colour is fixed, or one of the desktop's own colours.
enum class SystemColour { None, Highlight3D, TitleBarText, ButtonFace };
struct Colour {
    Rgb rgb{};
    SystemColour system = SystemColour::None;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kFormBackground{{255, 224, 192}};
inline constexpr Colour kCopyTint{{190, 160, 110}};
inline constexpr Colour kWhite{{255, 255, 255}};

struct TwipsSize {
    int width = 0, height = 0;
    bool operator==(const TwipsSize&) const = default;
};
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// Empty family: the form's font; point size 0: the default size.
struct Font {
    std::string_view family{};
    double pointSize = 0;
    bool bold = false;
};

enum class Role { Input, Result };

// What a field's value is where it is a part that can be bought: the standard values
// offered beside a target come from its series.
enum class Part { None, Resistance, Capacitance, Inductance, WireDiameter };
enum class Choice { Auto, Yes, No };

struct FieldSpec {
    int text = 0;                 // the field is Text<text>
    std::string_view labelName{};   // "Label3" or "Label1(2)"
    std::string_view label{};       // exactly as shown, blanks included
    Role role = Role::Input;
    int top = 0;                  // top of the row
    Choice bold = Choice::Auto;   // Auto: result labels are bold
    Choice tabStop = Choice::Auto; // Auto: inputs are tab stops, results are not
    int labelLeft = -1;           // -1: the form's column
    int fieldLeft = -1;
    int fieldWidth = -1;
    int labelWidth = -1;          // -1: up to the field column
    std::string_view initialText{}; // what the field shows when the window opens
    Font labelFont{};
    std::string_view header{}; // its name away from the window where its label is shared; empty: the label
    Part part = Part::None;
};

enum class Action { Compute, TakeOver, Copy };
struct ButtonSpec {
    std::string_view name{};     // "Command1"
    std::string_view caption{};  // "Rechnen"
    Action action = Action::Compute;
    TwipsRect rect{};
};

// A label that belongs to no field, on the form or inside a picture.
struct LabelSpec {
    std::string_view name{};
    std::string_view text{};
    TwipsRect rect{};
    Font font{};
    bool ownBackground = false; // false: the form's (or picture's) background
    Colour background{};
    bool centred = false;
};

struct LineSpec {
    std::string_view name{};
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int widthPixels = 1;
};

// One element of a fixed drawing, in the drawing's own twips.
struct Shape {
    enum class Kind { Line, Rect, FilledRect, FilledCircle, Text };
    Kind kind = Kind::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Line: both ends. Rects, Text: left, top, width, height.
                                        // Circle: centre x1, y1 and radius x2.
    int widthPixels = 1;
    Rgb colour{};
    std::string_view text{};
    Font font{};
};

constexpr Shape line(int x1, int y1, int x2, int y2, int widthPixels = 1, Rgb colour = {})
{
    return {Shape::Kind::Line, x1, y1, x2, y2, widthPixels, colour, {}, {}};
}
constexpr Shape rect(int left, int top, int width, int height, int widthPixels = 1, Rgb colour = {})
{
    return {Shape::Kind::Rect, left, top, width, height, widthPixels, colour, {}, {}};
}
constexpr Shape filledRect(int left, int top, int width, int height, Rgb colour = {})
{
    return {Shape::Kind::FilledRect, left, top, width, height, 1, colour, {}, {}};
}
constexpr Shape filledCircle(int x, int y, int radius, Rgb colour = {})
{
    return {Shape::Kind::FilledCircle, x, y, radius, 0, 1, colour, {}, {}};
}
constexpr Shape text(std::string_view s, int left, int top, int width, int height, Font font = {}, Rgb colour = {})
{
    return {Shape::Kind::Text, left, top, width, height, 1, colour, s, font};
}

struct PictureSpec {
    std::string_view name{};
    TwipsRect rect{};
    Colour background = kWhite;
    std::span<const Shape> shapes{};
    std::string_view description{}; // what the drawing shows, for screen readers
    bool border = false;
};

// Fixed: title bar with close box. NoClose: no close box and no system menu.
// Frameless: no frame or title bar at all.
enum class Frame { Fixed, NoClose, Frameless };

// The default columns of the label/field rows.
inline constexpr int kLabelLeft = 120;
inline constexpr int kFieldLeft = 1980;
inline constexpr int kFieldWidth = 900;

// "Rechnen": the window's own calculation, once its slot inputs are taken or
// cleared; reads and writes the field texts and the register, and returns true when
// the calculation passed its guard.
using ComputeFn = bool (*)(Fields&, Module1&);

struct FormDescription {
    std::string_view name{};      // "Form1"
    std::string_view caption{};   // "Resonanzfrequenz"
    TwipsSize client{};           // design inner size
    Frame frame = Frame::Fixed;
    bool resizable = false;       // the user may resize it; it opens at its design size
    Colour background = kFormBackground;

    int labelLeft = kLabelLeft;
    int fieldLeft = kFieldLeft;
    int fieldWidth = kFieldWidth;
    int fieldHeight = 285;

    std::vector<FieldSpec> fields{};     // inputs in tab order first, in screen order
    std::vector<ButtonSpec> buttons{};
    std::vector<LabelSpec> labels{};
    std::vector<LineSpec> lines{};
    std::vector<PictureSpec> pictures{};

    // The inputs kept in register slots, each declared once: "Rechnen" takes them or
    // clears them before it calls compute, "Übernehmen" exchanges them.
    std::vector<SlotInput> slotInputs{};
    ComputeFn compute = nullptr;
    ExplainFn explain = nullptr; // the formula of each result field, beside compute

    int Module1::*copyCounter = nullptr; // the counter of a copyable kind
    int focusAfterCompute = 0;           // field that takes the focus after a calculation,
                                         // with "Rechnen" next in the tab order
};

// "Rechnen": the slot inputs are taken or cleared, then the calculation runs.
// Returns true when it passed its guard.
bool calculate(const FormDescription& form, Fields& fields, Module1& reg);

// "Übernehmen" of a window.
void takeOver(const FormDescription& form, Fields& fields, Module1& reg);

} // namespace core
