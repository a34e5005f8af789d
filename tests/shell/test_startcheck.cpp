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

} // namespace

class TestStartCheck : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void missingDisplay_data();
    void missingDisplay();
    void unopenedDisplayNamesTheSession();
    void program_data();
    void program();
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

void TestStartCheck::missingDisplay_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("missing");
#ifdef Q_OS_WIN
    const bool unnamed = false; // Windows always has its desktop
#else
    const bool unnamed = true;
#endif
    QTest::addRow("nothing") << QStringList{} << unnamed;
    QTest::addRow("empty DISPLAY") << QStringList{"DISPLAY="} << unnamed;
    QTest::addRow("X11") << QStringList{"DISPLAY=:0"} << false;
    QTest::addRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
    QTest::addRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
    QTest::addRow("unrelated") << QStringList{"HOME=/root", "XDG_SESSION_TYPE=tty"} << unnamed;
}

void TestStartCheck::missingDisplay()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, missing);
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    const QString message = shell::missingDisplayMessage(environment);
    QCOMPARE(!message.isEmpty(), missing);
    if (missing)
        QCOMPARE(message, "funkrechner: braucht eine grafische Sitzung (X11 oder Wayland), aber weder DISPLAY "
                          "noch WAYLAND_DISPLAY ist gesetzt\n");
}

void TestStartCheck::unopenedDisplayNamesTheSession()
{
    QProcessEnvironment environment;
    environment.insert("DISPLAY", ":77");
    environment.insert("WAYLAND_DISPLAY", "wayland-9");
    environment.insert("HOME", "/root");
    QCOMPARE(shell::unopenedDisplayMessage(environment),
             "funkrechner: kann die grafische Sitzung nicht öffnen (WAYLAND_DISPLAY=wayland-9, DISPLAY=:77)\n");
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

    QTemporaryDir runtime; // Wayland looks for its socket there
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));

    QProcess program;
    program.setProcessEnvironment(environment);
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

QTEST_GUILESS_MAIN(TestStartCheck)
#include "test_startcheck.moc"
