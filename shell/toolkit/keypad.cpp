#include "shell/toolkit/keypad.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace shell {

void KeypadDecimalPoint::install(QWidget* field)
{
    field->installEventFilter(new KeypadDecimalPoint(field));
}

bool KeypadDecimalPoint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only the keypad's comma; the main keyboard's comma stays a comma.
    if (!(key->modifiers() & Qt::KeypadModifier) || key->text() != QLatin1String(",")) return false;
    QKeyEvent point(key->type(), Qt::Key_Period, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), QStringLiteral("."), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(watched, &point);
    return true;
}

} // namespace shell
