// Starts the program: one main window, everything else opens from its menu.
#include <QApplication>
#include <optional>

#include "shell/desktop/mainwindow.h"
#include "shell/startup/appicon.h"
#include "shell/startup/startcheck.h"
#include "shell/startup/translations.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = shell::endBeforeStart(argc, argv)) return *status;

    shell::DisplayConnectionGuard displayGuard(argc, argv);
    QApplication app(argc, argv);
    displayGuard.release();

    QApplication::setApplicationName(QStringLiteral("funkrechner"));
    QApplication::setApplicationDisplayName(QStringLiteral("Berechnungen für den Elektronik- und Amateurfunkbereich"));
    // Ties the windows to the installed launcher entry (its icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.funkrechner.funkrechner"));
    shell::installGermanQtTexts();

    shell::MainWindow window;
    shell::setApplicationIconAfterFirstPaint(&window);
    window.show();
    window.applyOuterGeometry();
    window.activateWindow(); // without a window manager, show() does not activate
    return QApplication::exec();
}
