// Driving a calculator window through its widgets, as a user does.
#pragma once

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include "shell/desktop/mainwindow.h"
#include "shell/desktop/placement.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"

namespace guitest {

inline bool showActive(shell::MainWindow* window);

// The fixture of the GUI tests: a fresh main window for each test function, shown
// and active, with its start banner; window_ is the main window.
class ShellTest : public QObject {
    Q_OBJECT
protected:
    shell::MainWindow* window_ = nullptr;

    // Runs after the main window is shown; tests that count or activate windows
    // close the start banner here.
    virtual void prepare() {}
    void clearBanner() { window_->windows().clearDesktop(); }

private slots:
    void init()
    {
        window_ = new shell::MainWindow;
        QVERIFY(showActive(window_));
        prepare();
    }
    void cleanup()
    {
        delete window_;
        window_ = nullptr;
    }
};

// Shows the main window and waits until it is the active window. Xvfb without a
// window manager does not activate a window on show, so ask for it.
inline bool showActive(shell::MainWindow* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

inline shell::FormWindow* formOf(QMdiSubWindow* sub)
{
    return sub ? qobject_cast<shell::FormWindow*>(sub->widget()) : nullptr;
}

// Replaces a field's text by typing.
inline void type(shell::FormWindow* form, int text, const QString& value)
{
    QLineEdit* edit = form->field(text);
    edit->clear();
    QTest::keyClicks(edit, value);
}

inline void press(shell::FormWindow* form, const QString& button)
{
    QTest::mouseClick(form->button(button), Qt::LeftButton);
}

inline QString read(shell::FormWindow* form, int text)
{
    return form->field(text)->text();
}

// Where the load step of a kind places its window.
inline shell::Placement placementOf(const QString& kind, const core::Module1& reg, core::TwipsSize screen)
{
    const calculators::WindowKind* row = calculators::findKind(kind.toStdString());
    if (!row) qFatal("no window kind %s", qPrintable(kind));
    return shell::placementFor(*row, reg, screen);
}

} // namespace guitest
