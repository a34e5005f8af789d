// The content of every child window of the main window.
#pragma once

#include <QCloseEvent>
#include <QWidget>

#include "core/formdescription.h"

namespace shell {

class ChildForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual QString kind() const = 0;             // "Form7"
    virtual core::Frame frame() const = 0;
    virtual core::TwipsSize designClient() const = 0;

    // Told each time this window becomes, or stops being, the active child window.
    virtual void setActiveChild(bool /*active*/) {}

signals:
    // The window is being closed; it is discarded with its field contents.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        emit closed();
    }
};

} // namespace shell
