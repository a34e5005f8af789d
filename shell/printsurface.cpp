#include "shell/printsurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace shell {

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
    const int height = QFontMetrics(lineFont(bold)).height();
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
        painter.drawText(QPoint(0, line.top + QFontMetrics(font).ascent()), line.text);
    }
}

} // namespace shell
