// Starts the program: one main window, everything else opens from its menu.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "shell/mainwindow.h"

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

    // Qt's own texts (context menus of the fields, window menus) in German.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    shell::MainWindow window;
    window.show();
    window.applyOuterGeometry();
    window.activateWindow(); // without a window manager, show() does not activate
    return QApplication::exec();
}
