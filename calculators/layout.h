// The common look of the calculator windows, in twips: labels in a left column,
// fields in a right column, one row of buttons under the fields.
#pragma once

#include <string_view>

#include "core/formdescription.h"

namespace calculators {

inline constexpr int kRowPitch = 420;
inline constexpr int kFirstRowTop = 240;
inline constexpr int kButtonHeight = 360;
inline constexpr int kTakeOverWidth = 1125;

// A form's field column: its left edge and width, and the right edge that the
// right-hand button lines up with.
struct FieldColumn {
    int left = core::kFieldLeft;
    int width = core::kFieldWidth;
    constexpr int right() const { return left + width; }
};

constexpr int rowTop(int row) { return kFirstRowTop + row * kRowPitch; }

// Windows with more rows close them up to keep the buttons inside the window.
constexpr int rowTop(int row, int firstTop, int pitch) { return firstTop + row * pitch; }

// A button whose left edge lines up with the label column.
constexpr core::ButtonSpec buttonAtLeft(std::string_view name, std::string_view caption, core::Action action,
                                        int top, int width = kTakeOverWidth, int height = kButtonHeight)
{
    return {name, caption, action, {120, top, width, height}};
}

// A button whose right edge lines up with the field column's right edge.
constexpr core::ButtonSpec buttonAtRight(std::string_view name, std::string_view caption, core::Action action,
                                         int top, int fieldRight, int width = kTakeOverWidth,
                                         int height = kButtonHeight)
{
    return {name, caption, action, {fieldRight - width, top, width, height}};
}

} // namespace calculators
