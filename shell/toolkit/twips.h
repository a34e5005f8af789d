// The toolkit's units: twips (1440 to the inch) at 15 to a logical pixel.
// Qt scales logical pixels for high-DPI screens, so twips stay true at any scale.
// And what the windows share besides: their font and background painting.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

#include "core/formdescription.h"

namespace shell {

inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    // round half away from zero, so that 7 twips and -7 twips map alike
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int toTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect toPixels(const core::TwipsRect& r)
{
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}
inline QSize toPixels(const core::TwipsSize& s)
{
    return {toPixels(s.width), toPixels(s.height)};
}
inline core::TwipsRect toTwips(const QRect& r)
{
    return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
}
inline core::TwipsSize toTwips(const QSize& s)
{
    return {toTwips(s.width()), toTwips(s.height())};
}

QColor toQColor(const core::Colour& colour);
QColor toQColor(const core::Rgb& rgb);

// The windows' font. The layouts are measured for a narrow 8.25 pt sans serif;
// Arial's metrics (Liberation Sans on Debian) keep every label inside its column.
inline constexpr double kWindowFontPoints = 8.25;
QFont windowFont(double pointSize = kWindowFontPoints);

// Texts and lines on every background the program fixes. Never the theme's text
// colour: a dark theme's light text would vanish on the light backgrounds.
inline constexpr core::Rgb kInk{0, 0, 0};

// Whose colour the texts and lines on a background take.
enum class Foreground { Ink, Theme };

// Paints the widget's whole background in the colour (a window, label or picture
// area). A background of the program's own carries the ink; one that the theme
// gives (the button face) keeps the theme's text colour.
void fillBackground(QWidget* widget, const QColor& colour, Foreground foreground = Foreground::Ink);

} // namespace shell
