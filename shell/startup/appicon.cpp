#include "shell/startup/appicon.h"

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
    // Drawn on a 128 x 128 canvas, scaled to the size asked for; title bars and
    // task bars get a plainer drawing of their own.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (rect.width() <= 24 && rect.height() <= 24) {
            paintSmall(painter, rect);
            return;
        }
        paintLarge(painter, rect, mode, state);
    }

    // At 16 and 24 pixels the large drawing blurs into a smudge. This one sits on a
    // 16 x 16 grid, its straight strokes on whole pixels: a coil of three thick turns
    // on the left, a capacitor's two plates on the right, between two rails.
    static void paintSmall(QPainter* painter, const QRect& rect)
    {
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(QRectF(0, 0, 16, 16), QColor(0x8a, 0x5a, 0x2b));
        painter->fillRect(QRectF(1, 1, 14, 14), QColor(0xff, 0xe0, 0xc0));
        const QColor ink(0x1c, 0x2a, 0x48);
        painter->fillRect(QRectF(4, 2, 8, 1), ink);  // top rail
        painter->fillRect(QRectF(4, 13, 8, 1), ink); // bottom rail
        painter->fillRect(QRectF(4, 2, 1, 2), ink);  // the coil's leads
        painter->fillRect(QRectF(4, 12, 1, 2), ink);
        painter->fillRect(QRectF(11, 2, 1, 5), ink); // the capacitor's leads
        painter->fillRect(QRectF(11, 10, 1, 4), ink);
        painter->fillRect(QRectF(8, 6, 7, 1), ink); // its plates
        painter->fillRect(QRectF(8, 9, 7, 1), ink);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
        painter->setBrush(Qt::NoBrush);
        for (int turn = 0; turn < 3; ++turn) // three turns bulging to the right
            painter->drawArc(QRectF(2.75, 4 + 8.0 * turn / 3, 4, 8.0 / 3), 90 * 16, -180 * 16);
        painter->restore();
    }

    static void paintLarge(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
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
