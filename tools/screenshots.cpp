// Renders the main window with each of its windows to PNG files, for review and for
// the README: the start with the banner, every menu entry on a cleared desktop (the
// group commands lay out their groups), a cascade of copies, and the resonance window
// with its Verlauf, Formel and Zielwert windows.
//
//     funkrechner_screenshots [--dark] <folder>   (scripts/screenshots.sh runs it offscreen)
//
// --dark: under a dark desktop theme's palette, to review the contrast.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>

#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/explorers/formelwindow.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/startup/appicon.h"
#include "shell/startup/translations.h"
#include "shell/toolkit/formwindow.h"
#include "tests/support/darkpalette.h"

namespace {

// The main window cut to its menu bar and the child windows, without the empty
// desktop below and to the right of them.
QRect shownPart(shell::MainWindow& window)
{
    QRect part = window.menuWidget()->geometry();
    part.setWidth(window.menuBar()->actionGeometry(window.menuBar()->actions().constLast()).right() + 8);
    const auto children = window.area()->subWindowList();
    if (children.isEmpty()) return window.rect();
    for (QMdiSubWindow* sub : children)
        if (sub->isVisible()) part |= QRect(sub->mapTo(&window, QPoint(0, 0)), sub->size());
    return part.adjusted(0, 0, 12, 12).intersected(window.rect());
}

bool save(shell::MainWindow& window, const QDir& folder, const QString& name)
{
    QTest::qWait(50); // let queued layout and paint events run
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = window.grab(shownPart(window)).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool dark = argc == 3 && QByteArray(argv[1]) == "--dark";
    if (argc != 2 && !dark) {
        std::fputs("usage: funkrechner_screenshots [--dark] <folder>\n", stderr);
        return 2;
    }
    if (dark) QApplication::setPalette(darkDesktopPalette());
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    shell::installGermanQtTexts();
    QApplication::setWindowIcon(shell::applicationIcon());

    shell::MainWindow window;
    window.show();
    window.applyOuterGeometry();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;

    bool ok = save(window, folder, QStringLiteral("00-start"));

    int number = 1;
    for (QAction* entry : window.menuEntries()) {
        window.windows().clearDesktop();
        entry->trigger();
        if (window.area()->subWindowList().isEmpty()) continue; // nothing behind this entry yet
        ok &= save(window, folder,
                   QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(entry->objectName()));
    }

    // Copies cascade from their source, each set off from the one before.
    window.windows().clearDesktop();
    if (QMdiSubWindow* source = window.windows().show(QStringLiteral("Form12"))) {
        for (int copy = 0; copy < 4 && source; ++copy)
            source = window.windows().makeCopy(source);
        ok &= save(window, folder, QStringLiteral("%1-copies").arg(number++, 2, 10, QLatin1Char('0')));
    }

    // The worked example in the resonance window, explored: the frequency over a
    // logarithmic capacitance sweep, and the formula with the example's numbers.
    for (const char* kind : {"Verlauf", "Formel"}) {
        window.windows().clearDesktop();
        QMdiSubWindow* form1 = window.windows().show(QStringLiteral("Form1"));
        auto* calculator = qobject_cast<shell::FormWindow*>(form1->widget());
        calculator->field(1)->setText(QStringLiteral("10"));
        calculator->field(2)->setText(QStringLiteral("100"));
        calculator->compute();
        QMdiSubWindow* explorer = window.windows().explore(form1, QString::fromLatin1(kind));
        if (auto* verlauf = qobject_cast<shell::VerlaufWindow*>(explorer->widget())) {
            verlauf->findChild<QComboBox*>(QStringLiteral("eingabe"))->setCurrentIndex(1); // the capacitance
            verlauf->findChild<QLineEdit*>(QStringLiteral("von"))->setText(QStringLiteral("10"));
            verlauf->findChild<QLineEdit*>(QStringLiteral("bis"))->setText(QStringLiteral("1000"));
        }
        ok &= save(
            window, folder,
            QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(kind).toLower()));
    }

    // The loading coil's worked example and the lengthening on its negative branch,
    // each with its Formel window once NEC-2 has answered (where nec2c is installed).
    const struct {
        const char* kind;
        QStringList inputs;
        const char* name;
    } antennas[] = {{"Form9", {"14.17", "1.2", "0.1", "5"}, "formel-nec"},
                    {"Form10", {"14.17", "1.2", "0.1", "5", "20"}, "formel-warnung"}};
    for (const auto& [kind, inputs, name] : antennas) {
        window.windows().clearDesktop();
        QMdiSubWindow* sub = window.windows().show(QString::fromLatin1(kind));
        auto* calculator = qobject_cast<shell::FormWindow*>(sub->widget());
        for (int i = 0; i < inputs.size(); ++i)
            calculator->field(i + 1)->setText(inputs[i]);
        calculator->compute();
        QMdiSubWindow* explorer = window.windows().explore(sub, QStringLiteral("Formel"));
        if (auto* formel = qobject_cast<shell::FormelWindow*>(explorer->widget())) {
            const bool answered = QTest::qWaitFor(
                [formel] { return !formel->view()->toPlainText().contains(QStringLiteral("rechnet zum Vergleich")); },
                60000);
            if (!answered) std::printf("NEC-2 gave no answer within a minute\n");
            // the loading coil's comparison stands at the end, the warning at the top
            if (QLatin1String(kind) == QLatin1String("Form9"))
                formel->view()->moveCursor(QTextCursor::End);
        }
        ok &= save(window, folder,
                   QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(QLatin1String(name)));
    }

    // The 12 dB crossover at 8 Ω and 3 kHz solved backwards: the E12 capacitor below
    // its C made the target, and the crossing frequency that part gives.
    window.windows().clearDesktop();
    QMdiSubWindow* crossover = window.windows().show(QStringLiteral("Form23"));
    auto* calculator = qobject_cast<shell::FormWindow*>(crossover->widget());
    calculator->field(1)->setText(QStringLiteral("8"));
    calculator->field(2)->setText(QStringLiteral("3000"));
    calculator->compute();
    if (QMdiSubWindow* explorer = window.windows().explore(crossover, QStringLiteral("Zielwert"))) {
        auto* zielwert = explorer->widget();
        zielwert->findChild<QComboBox*>(QStringLiteral("ergebnis"))->setCurrentIndex(1); // C
        QCoreApplication::processEvents();
        zielwert->findChild<QComboBox*>(QStringLiteral("gesucht"))->setCurrentIndex(1); // the frequency
        QCoreApplication::processEvents();
        zielwert->findChild<QPushButton*>(QStringLiteral("darunter"))->click();
        QCoreApplication::processEvents();
    }
    ok &= save(window, folder, QStringLiteral("%1-zielwert").arg(number++, 2, 10, QLatin1Char('0')));
    return ok ? 0 : 1;
}
