#include "shell/appicon.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace shell {
namespace {

class LcCircuitIcon : public QIconEngine {
public:
    // Drawn on a 128 x 128 canvas, scaled to the size asked for.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 128.0, rect.height() / 128.0);

        painter->setPen(QPen(QColor(0x8a, 0x5a, 0x2b), 4));
        painter->setBrush(QColor(0xff, 0xe0, 0xc0));
        painter->drawRoundedRect(QRectF(6, 6, 116, 116), 18, 18);

        QPainterPath circuit;
        circuit.moveTo(40, 26); // rails
        circuit.lineTo(88, 26);
        circuit.moveTo(40, 102);
        circuit.lineTo(88, 102);
        circuit.moveTo(40, 26); // the coil: four turns
        circuit.lineTo(40, 36);
        for (int turn = 0; turn < 4; ++turn)
            circuit.arcTo(QRectF(30, 36 + 16 * turn, 20, 16), 90, -180);
        circuit.lineTo(40, 102);
        circuit.moveTo(88, 26); // the capacitor: two plates
        circuit.lineTo(88, 58);
        circuit.moveTo(88, 70);
        circuit.lineTo(88, 102);
        circuit.moveTo(72, 58);
        circuit.lineTo(104, 58);
        circuit.moveTo(72, 70);
        circuit.lineTo(104, 70);
        painter->setPen(QPen(QColor(0x1c, 0x2a, 0x48), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(circuit);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new LcCircuitIcon; }
};

// Watches a window for its first paint event, then sets the icon from the event loop,
// after the frame has gone to the screen.
class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(applicationIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

QIcon applicationIcon()
{
    return QIcon(new LcCircuitIcon);
}

void setApplicationIconAfterFirstPaint(QWidget* window)
{
    window->installEventFilter(new FirstPaintWatcher(window));
}

} // namespace shell
