#include "shell/toolkit/shapecanvas.h"

#include <QPainter>

#include "shell/toolkit/twips.h"

namespace shell {

ShapeCanvas::ShapeCanvas(std::span<const core::Shape> shapes, QWidget* parent) : QWidget(parent), shapes_(shapes)
{
}

void ShapeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel); // draw in twips

    for (const core::Shape& shape : shapes_) {
        const QColor colour = toQColor(shape.colour);
        const QRectF box(shape.x1, shape.y1, shape.x2, shape.y2);
        // Upright and level edges are drawn on whole device pixels, so they stay
        // crisp instead of blurring over two; slanted lines and round shapes are
        // smoothed.
        const bool upright = shape.kind == core::Shape::Kind::Rect || shape.kind == core::Shape::Kind::FilledRect ||
                             (shape.kind == core::Shape::Kind::Line && (shape.x1 == shape.x2 || shape.y1 == shape.y2));
        painter.setRenderHint(QPainter::Antialiasing, !upright);
        switch (shape.kind) {
        case core::Shape::Kind::Line:
            painter.setPen(QPen(colour, shape.widthPixels * kTwipsPerPixel, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2));
            break;
        case core::Shape::Kind::Rect:
            painter.setPen(QPen(colour, shape.widthPixels * kTwipsPerPixel));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            break;
        case core::Shape::Kind::FilledRect:
            painter.fillRect(box, colour);
            break;
        case core::Shape::Kind::FilledCircle:
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(shape.x1, shape.y1), shape.x2, shape.x2);
            break;
        case core::Shape::Kind::Text: {
            QFont font = this->font();
            if (!shape.font.family.empty())
                font.setFamily(QString::fromUtf8(shape.font.family.data(), qsizetype(shape.font.family.size())));
            if (shape.font.pointSize > 0) font.setPointSizeF(shape.font.pointSize);
            font.setBold(shape.font.bold);
            // Point sizes are for the unscaled painter: scale them up into twips.
            font.setPointSizeF(font.pointSizeF() * kTwipsPerPixel);
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             QString::fromUtf8(shape.text.data(), qsizetype(shape.text.size())));
            break;
        }
        }
    }
}

} // namespace shell
