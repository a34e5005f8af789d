#include "shell/twips.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace shell {

QColor toQColor(const core::Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QColor toQColor(const core::Colour& colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour.system) {
    case core::SystemColour::Highlight3D: return palette.color(QPalette::Light);
    case core::SystemColour::TitleBarText: return palette.color(QPalette::HighlightedText);
    case core::SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case core::SystemColour::None: break;
    }
    return toQColor(colour.rgb);
}

QFont windowFont(double pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

void fillBackground(QWidget* widget, const QColor& colour, Foreground foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    if (foreground == Foreground::Ink) palette.setColor(QPalette::WindowText, toQColor(kInk));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace shell
