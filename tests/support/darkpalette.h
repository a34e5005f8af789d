// A dark desktop theme's colours, as GNOME's dark theme (Adwaita dark through the
// gtk3 platform theme) hands them to Qt: light text on dark windows, fields and buttons.
#pragma once

#include <QPalette>

inline QPalette darkDesktopPalette()
{
    QPalette dark(QColor(0x32, 0x32, 0x32));
    const QColor text(0xf0, 0xf0, 0xf0);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Light, QColor(0x4b, 0x4b, 0x4b));
    return dark;
}
