// The numeric keypad's decimal key types the program's one decimal separator, the
// point, whatever the keyboard layout: a German keypad sends a comma, which the
// number rules would read as the end of the number.
#pragma once

#include <QObject>

namespace shell {

class KeypadDecimalPoint : public QObject {
public:
    using QObject::QObject;

    // Fits the field with the filter; the filter belongs to the field.
    static void install(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace shell
