// Before any window: the options that only inform, the refusal of all others, and one
// line instead of Qt's abort when no display can be had. First the rules, then the
// real program as a terminal user starts it, with and without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/startup/startcheck.h"

namespace {

// An empty start asks for an empty text.
bool beginsWith(const QString& text, const QString& start)
{
    return start.isEmpty() ? text.isEmpty() : text.startsWith(start);
}

// `environment` with the "NAME=value" items of `variables` set on top.
QProcessEnvironment withVariables(QProcessEnvironment environment, const QStringList& variables)
{
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    return environment;
}

// This process's environment without any display or platform; Wayland looks for its
// socket in `runtime`.
QProcessEnvironment withoutDisplay(const QTemporaryDir& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    return environment;
}

} // namespace

class TestStartCheck : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void platform_data();
    void platform();
    void unopenedDisplayNamesTheSession_data();
    void unopenedDisplayNamesTheSession();
    void program_data();
    void program();
    void platformOptionStartsWithoutDisplay_data();
    void platformOptionStartsWithoutDisplay();
};

void TestStartCheck::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startsWindow");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("standardOutputStart");
    QTest::addColumn<QString>("standardError");

    const QString hint = QStringLiteral(" (funkrechner --help nennt die Optionen)\n");
    QTest::addRow("none") << QStringList{} << true << 0 << ""
                          << "";
    QTest::addRow("--help") << QStringList{"--help"} << false << 0 << "Aufruf: funkrechner [Option]\n"
                            << "";
    QTest::addRow("-h") << QStringList{"-h"} << false << 0 << "Aufruf: funkrechner [Option]\n"
                        << "";
    QTest::addRow("--version") << QStringList{"--version"} << false << 0 << "funkrechner " FUNKRECHNER_VERSION "\n"
                               << "";
    QTest::addRow("-v") << QStringList{"-v"} << false << 0 << "funkrechner " FUNKRECHNER_VERSION "\n"
                        << "";
    QTest::addRow("help wins") << QStringList{"--version", "--help"} << false << 0 << "Aufruf:"
                               << "";
    QTest::addRow("unknown long") << QStringList{"--bogus"} << false << 2 << ""
                                  << "funkrechner: unbekannte Option „--bogus“" + hint;
    QTest::addRow("unknown short") << QStringList{"-x"} << false << 2 << ""
                                   << "funkrechner: unbekannte Option „-x“" + hint;
    QTest::addRow("unknown beside help") << QStringList{"--help", "--bogus"} << false << 2 << ""
                                         << "funkrechner: unbekannte Option „--bogus“" + hint;
    // Qt's own options go to Qt, as in every Qt program.
    QTest::addRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << true << 0 << ""
                                    << "";
    QTest::addRow("Qt's options, both spellings")
        << QStringList{"--style",  "fusion", "-stylesheet=a.qss", "-reverse",
                       "-session", "1a2b",   "-qwindowgeometry",  "640x480+0+0"}
        << true << 0 << ""
        << "";
    QTest::addRow("Qt's option beside ours")
        << QStringList{"-style=fusion", "--version"} << false << 0 << "funkrechner " FUNKRECHNER_VERSION "\n"
        << "";
    QTest::addRow("Qt's option without its value") << QStringList{"-reverse", "-platform"} << false << 2 << ""
                                                   << "funkrechner: Option „-platform“ braucht einen Wert" + hint;
    // Qt reads "-platform=offscreen" as no option of its own; the window would open
    // on another platform than the one asked for.
    QTest::addRow("Qt's -platform=value") << QStringList{"-platform=offscreen"} << false << 2 << ""
                                          << "funkrechner: Option „-platform“ braucht ihren Wert getrennt: "
                                             "„-platform offscreen“" +
                                                 hint;
    QTest::addRow("Qt's --platform=value") << QStringList{"-reverse", "--platform=xcb"} << false << 2 << ""
                                           << "funkrechner: Option „--platform“ braucht ihren Wert getrennt: "
                                              "„--platform xcb“" +
                                                  hint;
    QTest::addRow("a value is no option") << QStringList{"-qwindowtitle", "--help"} << true << 0 << ""
                                          << "";
    QTest::addRow("not Qt's either") << QStringList{"-platforms", "offscreen"} << false << 2 << ""
                                     << "funkrechner: unbekannte Option „-p“" + hint;
    QTest::addRow("Qt's after --") << QStringList{"--", "-reverse"} << false << 2 << ""
                                   << "funkrechner: unerwartetes Argument „-reverse“" + hint;
    QTest::addRow("a file") << QStringList{"daten.txt"} << false << 2 << ""
                            << "funkrechner: unerwartetes Argument „daten.txt“" + hint;
    QTest::addRow("after --") << QStringList{"--", "--help"} << false << 2 << ""
                              << "funkrechner: unerwartetes Argument „--help“" + hint;
    QTest::addRow("value to --help") << QStringList{"--help=1"} << false << 2 << ""
                                     << "funkrechner: Unexpected value after '--help'." + hint;
}

void TestStartCheck::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startsWindow);
    QFETCH(int, status);
    QFETCH(QString, standardOutputStart);
    QFETCH(QString, standardError);

    const auto answer = shell::answerCommandLine(QStringList{"funkrechner"} + arguments);
    QCOMPARE(!answer.has_value(), startsWindow);
    if (!answer) return;
    QCOMPARE(answer->exitStatus, status);
    QVERIFY2(beginsWith(answer->standardOutput, standardOutputStart), qPrintable(answer->standardOutput));
    QCOMPARE(answer->standardError, standardError);
}

// The platform Qt will use decides whether a display is needed: Qt's -platform option
// first, then QT_QPA_PLATFORM, then the desktop's WAYLAND_DISPLAY or DISPLAY.
void TestStartCheck::platform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("missing");
#ifdef Q_OS_WIN
    const bool unnamed = false; // Windows always has its desktop
#else
    const bool unnamed = true;
#endif
    QTest::addRow("nothing") << QStringList{} << QStringList{} << "" << unnamed;
    QTest::addRow("unrelated") << QStringList{} << QStringList{"HOME=/root", "XDG_SESSION_TYPE=tty"} << "" << unnamed;
    QTest::addRow("empty DISPLAY") << QStringList{} << QStringList{"DISPLAY="} << "" << unnamed;
    QTest::addRow("X11") << QStringList{} << QStringList{"DISPLAY=:0"} << "" << false;
    QTest::addRow("Wayland") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "" << false;
    QTest::addRow("QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"}
                                     << "QT_QPA_PLATFORM=offscreen" << false;
    QTest::addRow("empty QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM="} << "" << unnamed;
    QTest::addRow("-platform") << QStringList{"-platform", "offscreen"} << QStringList{} << "-platform offscreen"
                               << false;
    QTest::addRow("--platform") << QStringList{"--platform", "offscreen"} << QStringList{} << "-platform offscreen"
                                << false;
    QTest::addRow("-platform before QT_QPA_PLATFORM")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:0"}
        << "-platform offscreen" << false;
    QTest::addRow("the last -platform") << QStringList{"-platform", "xcb", "-reverse", "-platform", "minimal"}
                                        << QStringList{} << "-platform minimal" << false;
    // Named, but whether it opens is for Qt to find out: the guard then names it.
    QTest::addRow("-platform xcb without DISPLAY")
        << QStringList{"-platform", "xcb"} << QStringList{} << "-platform xcb" << false;
    QTest::addRow("-platform as another option's value")
        << QStringList{"-qwindowtitle", "-platform"} << QStringList{} << "" << unnamed;
    // Qt reads -platform only with its value apart.
    QTest::addRow("-platform=offscreen") << QStringList{"-platform=offscreen"} << QStringList{} << "" << unnamed;
}

void TestStartCheck::platform()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, named);
    QFETCH(bool, missing);
    const QProcessEnvironment environment = withVariables({}, variables);
    arguments.prepend("funkrechner");
    QCOMPARE(shell::namedPlatform(arguments, environment), named);
    const QString message = shell::missingDisplayMessage(arguments, environment);
    QCOMPARE(!message.isEmpty(), missing);
    if (missing)
        QCOMPARE(message, "funkrechner: braucht eine grafische Sitzung (X11 oder Wayland), aber weder DISPLAY "
                          "noch WAYLAND_DISPLAY ist gesetzt\n");
}

void TestStartCheck::unopenedDisplayNamesTheSession_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("named");

    QTest::addRow("both displays") << QStringList{}
                                   << QStringList{"DISPLAY=:77", "WAYLAND_DISPLAY=wayland-9", "HOME=/root"}
                                   << "WAYLAND_DISPLAY=wayland-9, DISPLAY=:77";
    QTest::addRow("QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=nirgends"}
                                     << "QT_QPA_PLATFORM=nirgends";
    QTest::addRow("-platform, not the variable it overrides")
        << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=:77", "QT_QPA_PLATFORM=offscreen"}
        << "DISPLAY=:77, -platform xcb";
}

void TestStartCheck::unopenedDisplayNamesTheSession()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, named);
    const QProcessEnvironment environment = withVariables({}, variables);
    QCOMPARE(shell::unopenedDisplayMessage(QStringList{"funkrechner"} + arguments, environment),
             "funkrechner: kann die grafische Sitzung nicht öffnen (" + named + ")\n");
}

void TestStartCheck::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables"); // set on top of an environment without any display
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("standardOutputStart");
    QTest::addColumn<QString>("standardErrorStart");

    QTest::addRow("--help without display") << QStringList{"--help"} << QStringList{} << 0 << "Aufruf: funkrechner"
                                            << "";
    QTest::addRow("--version without display")
        << QStringList{"--version"} << QStringList{} << 0 << "funkrechner " FUNKRECHNER_VERSION "\n"
        << "";
    QTest::addRow("unknown option") << QStringList{"--bogus"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""
                                    << "funkrechner: unbekannte Option „--bogus“";
#ifndef Q_OS_WIN
    QTest::addRow("no display") << QStringList{} << QStringList{} << 1 << ""
                                << "funkrechner: braucht eine grafische Sitzung";
    QTest::addRow("X display not there") << QStringList{} << QStringList{"DISPLAY=:77", "QT_QPA_PLATFORM=xcb"} << 1
                                         << ""
                                         << "funkrechner: kann die grafische Sitzung nicht öffnen (DISPLAY=:77";
    QTest::addRow("Wayland display not there")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=funkrechner-none", "QT_QPA_PLATFORM=wayland"} << 1 << ""
        << "funkrechner: kann die grafische Sitzung nicht öffnen (WAYLAND_DISPLAY=funkrechner-none";
    // On Windows, Qt first shows a message window of its own that waits for a click.
    QTest::addRow("unknown platform") << QStringList{} << QStringList{"QT_QPA_PLATFORM=nirgends"} << 1 << ""
                                      << "funkrechner: kann die grafische Sitzung nicht öffnen";
    // Past the display check on the option alone, to Qt, which cannot load it.
    QTest::addRow("-platform without display") << QStringList{"-platform", "nirgends"} << QStringList{} << 1 << ""
                                               << "funkrechner: kann die grafische Sitzung nicht öffnen "
                                                  "(-platform nirgends)\n";
#endif
}

// The built program, started as a user in a terminal starts it: no window may open,
// the answer is the whole output, and an error is one line on standard error.
void TestStartCheck::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, status);
    QFETCH(QString, standardOutputStart);
    QFETCH(QString, standardErrorStart);
    if (QFile::exists("/tmp/.X11-unix/X77")) QSKIP("an X server runs on display :77");

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(withVariables(withoutDisplay(runtime), variables));
    program.start(FUNKRECHNER_BINARY, arguments);
    QVERIFY(program.waitForFinished(30000));
    // UTF-8 on both systems, where it goes to a pipe.
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // not Qt's abort
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(beginsWith(out, standardOutputStart), qPrintable(out));
    if (standardErrorStart.isEmpty()) {
        QCOMPARE(err, QString());
    } else {
        QVERIFY2(err.startsWith(standardErrorStart), qPrintable(err));
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(!err.contains("scripts/"), qPrintable(err));
    }
}

void TestStartCheck::platformOptionStartsWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{};
    QTest::addRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << QStringList{};
    QTest::addRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=nirgends"};
}

// The program with Qt's -platform option and no display opens its window offscreen.
// Qt's messages of the start are held until the connection stands, so its report of
// the platform plugin on standard error shows that QApplication is up.
void TestStartCheck::platformOptionStartsWithoutDisplay()
{
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(
        withVariables(withoutDisplay(runtime), variables + QStringList{"QT_DEBUG_PLUGINS=1"}));
    program.setReadChannel(QProcess::StandardError);
    program.start(FUNKRECHNER_BINARY, arguments);
    QVERIFY(program.waitForStarted(30000));
    QByteArray err;
    while (!err.contains("/platforms/libqoffscreen.so") && program.waitForReadyRead(30000))
        err += program.readAllStandardError();
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(30000);
    err += program.readAllStandardError();
    QVERIFY2(running, err.constData());
    QVERIFY2(err.contains("/platforms/libqoffscreen.so"), err.constData());
    QVERIFY2(!err.contains("funkrechner:"), err.constData());
}

QTEST_GUILESS_MAIN(TestStartCheck)
#include "test_startcheck.moc"
