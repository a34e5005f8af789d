#include "shell/toolkit/twips.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace shell {

QColor toQColor(const core::Rgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QColor toQColor(const core::Colour& colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour.system) {
    case core::SystemColour::Highlight3D:
        return palette.color(QPalette::Light);
    case core::SystemColour::TitleBarText:
        return palette.color(QPalette::HighlightedText);
    case core::SystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case core::SystemColour::None:
        break;
    }
    return toQColor(colour.rgb);
}

namespace {

void substituteMissingFonts()
{
    // Tahoma is missing on Linux desktops, and fontconfig's stand-in, DejaVu Sans, is
    // a third wider and heavier than the other bold labels. Arial's metric twin
    // keeps such a label in line with them. Where Arial itself is missing (Qt's
    // offscreen platform on Windows reads one font folder, without aliases), the
    // twin stands in for it too; Windows and fontconfig find Arial first.
    static const bool done =
        (QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")),
         QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")), true);
    Q_UNUSED(done);
}

} // namespace

QFont windowFont(double pointSize)
{
    substituteMissingFonts();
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
