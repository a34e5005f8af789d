// Starts the program: one main window, everything else opens from its menu.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/appicon.h"
#include "shell/mainwindow.h"
#include "shell/translations.h"

namespace {

// Qt aborts with a backtrace when it finds no display; say it in one line instead.
bool displayAvailable()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("funkrechner: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it under Xvfb: xvfb-run -a bash scripts/start.sh\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("funkrechner"));
    QApplication::setApplicationDisplayName(QStringLiteral("Berechnungen für den Elektronik- und Amateurfunkbereich"));
    // Ties the windows to the installed launcher entry (its icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.funkrechner.Funkrechner"));
    shell::installGermanQtTexts();

    shell::MainWindow window;
    shell::setApplicationIconAfterFirstPaint(&window);
    window.show();
    window.applyOuterGeometry();
    window.activateWindow(); // without a window manager, show() does not activate
    return QApplication::exec();
}
