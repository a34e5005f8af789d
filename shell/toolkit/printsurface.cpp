#include "shell/toolkit/printsurface.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace shell {
namespace {

// A printed line is one text height: ascent and descent each rounded up to whole
// pixels, as the usual toolkits measure it (13 pixels for Arial 8.25 pt).
int ascentOf(const QFont& font)
{
    return int(std::ceil(QFontMetricsF(font).ascent()));
}
int textHeight(const QFont& font)
{
    return ascentOf(font) + int(std::ceil(QFontMetricsF(font).descent()));
}

} // namespace

PrintSurface::PrintSurface(QWidget* parent) : QWidget(parent)
{
}

QFont PrintSurface::lineFont(bool bold) const
{
    QFont f = font();
    f.setBold(bold);
    return f;
}

void PrintSurface::print(const QString& text, bool bold)
{
    const int height = textHeight(lineFont(bold));
    printed_.push_back({text, bold, printPosition_, height});
    printPosition_ += height;
    update(0, printed_.back().top, width(), height);
}

void PrintSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect dirty = event->rect();
    for (const Printed& line : printed_) {
        if (line.text.isEmpty() || line.top > dirty.bottom() || line.top + line.height <= dirty.top()) continue;
        const QFont font = lineFont(line.bold);
        painter.setFont(font);
        painter.drawText(QPoint(0, line.top + ascentOf(font)), line.text);
    }
}

} // namespace shell
