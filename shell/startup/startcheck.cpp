#include "shell/startup/startcheck.h"

#include <QCommandLineParser>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "shell/startup/qtoptions.h"
#ifdef Q_OS_WIN
#include "shell/startup/windowsanswer.h"
#endif

namespace shell {
namespace {

const QString program = QStringLiteral("funkrechner");

QString helpText()
{
    return QStringLiteral("Aufruf: funkrechner [Option]\n"
                          "\n"
                          "Berechnungen für den Elektronik- und Amateurfunkbereich: Schwingkreis,\n"
                          "Blindwiderstände, Spulen, Verlängerungsspule, Koax, Skin-Effekt, Drahtquerschnitt,\n"
                          "Widerstände, Leistung, Plattenkondensator, Dezibel, Netztransformator,\n"
                          "Lautsprecherweichen und RC-Glieder. Ohne Option öffnet sich das Hauptfenster,\n"
                          "aus dessen Menü sich alle Rechner öffnen. Das Programm liest und schreibt\n"
                          "keine Dateien.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     zeigt diese Hilfe und endet\n"
                          "  -v, --version  zeigt die Version und endet\n"
                          "\n"
                          "Dazu die Optionen, die jedes Qt-Programm kennt, etwa -platform, -style,\n"
                          "-reverse und -session.\n");
}

QString versionText()
{
    return program + QLatin1Char(' ') + QStringLiteral(FUNKRECHNER_VERSION "\n") +
           QStringLiteral("Lizenz: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl.html>.\n"
                          "Dies ist freie Software; es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n");
}

EarlyAnswer usageError(const QString& what)
{
    return {
        2, {}, program + QStringLiteral(": ") + what + QStringLiteral(" (funkrechner --help nennt die Optionen)\n")};
}

QString quoted(const QString& text)
{
    return QStringLiteral("„") + text + QStringLiteral("“");
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString variableIfSet(const QProcessEnvironment& environment, const QString& name)
{
    const QString value = environment.value(name);
    return value.isEmpty() ? QString() : name + QLatin1Char('=') + value;
}

} // namespace

std::optional<EarlyAnswer> answerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});

    const OurArguments ours = withoutQtOptions(arguments);
    if (!ours.lackingValue.isEmpty())
        return usageError(QStringLiteral("Option ") + quoted(ours.lackingValue) +
                          QStringLiteral(" braucht einen Wert"));
    if (!ours.joinedValue.isEmpty()) {
        const QString option = ours.joinedValue.section(QLatin1Char('='), 0, 0);
        return usageError(QStringLiteral("Option ") + quoted(option) +
                          QStringLiteral(" braucht ihren Wert getrennt: ") +
                          quoted(option + QLatin1Char(' ') + ours.joinedValue.section(QLatin1Char('='), 1)));
    }
    if (!parser.parse(ours.arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return usageError(parser.errorText());
        const QString dashes = unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return usageError(QStringLiteral("unbekannte Option ") + quoted(dashes + unknown.first()));
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unerwartetes Argument ") + quoted(parser.positionalArguments().first()));
    if (parser.isSet(help)) return EarlyAnswer{0, helpText(), {}};
    if (parser.isSet(version)) return EarlyAnswer{0, versionText(), {}};
    return std::nullopt;
}

QString namedPlatform(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // Qt reads QT_QPA_PLATFORM first and lets -platform override it.
    if (const std::optional<QString> option = withoutQtOptions(arguments).platform)
        return QStringLiteral("-platform ") + *option;
    return variableIfSet(environment, QStringLiteral("QT_QPA_PLATFORM"));
}

QString missingDisplayMessage(const QStringList& arguments, const QProcessEnvironment& environment)
{
#ifdef Q_OS_WIN
    Q_UNUSED(arguments) // Windows always has its desktop
    Q_UNUSED(environment)
    return {};
#else
    if (!namedPlatform(arguments, environment).isEmpty()) return {};
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (!environment.value(QString::fromLatin1(name)).isEmpty()) return {};
    return program + QStringLiteral(": braucht eine grafische Sitzung (X11 oder Wayland), "
                                    "aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\n");
#endif
}

QString unopenedDisplayMessage(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QStringList named;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString variable = variableIfSet(environment, QString::fromLatin1(name));
        if (!variable.isEmpty()) named << variable;
    }
    const QString platform = namedPlatform(arguments, environment);
    if (!platform.isEmpty()) named << platform;
    return program + QStringLiteral(": kann die grafische Sitzung nicht öffnen (") + named.join(QStringLiteral(", ")) +
           QStringLiteral(")\n");
}

std::optional<int> endBeforeStart(int argc, char* argv[])
{
    const QStringList arguments = argumentList(argc, argv);
    std::optional<EarlyAnswer> answer = answerCommandLine(arguments);
    if (!answer) {
        const QString missing = missingDisplayMessage(arguments, QProcessEnvironment::systemEnvironment());
        if (!missing.isEmpty()) answer = EarlyAnswer{1, {}, missing};
    }
    if (!answer) return std::nullopt;
#ifdef Q_OS_WIN
    showAnswerOnWindows(answer->exitStatus, answer->standardOutput, answer->standardError);
#else
    std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
#endif
    return answer->exitStatus;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler passOn = nullptr;
QList<HeldMessage> held;
QStringList startArguments;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no display it could open and is about to abort.
        const QString line = unopenedDisplayMessage(startArguments, QProcessEnvironment::systemEnvironment());
#ifdef Q_OS_WIN
        writeErrorOnWindows(line);
#else
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
#endif
        std::_Exit(1);
    }
    held.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

DisplayConnectionGuard::DisplayConnectionGuard(int argc, char* argv[])
{
    startArguments = argumentList(argc, argv);
    passOn = qInstallMessageHandler(holdMessage);
}

DisplayConnectionGuard::~DisplayConnectionGuard()
{
    release();
}

void DisplayConnectionGuard::release()
{
    if (!active_) return;
    active_ = false;
    qInstallMessageHandler(passOn);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        if (passOn)
            passOn(message.type, context, message.text);
        else
            std::fputs(qPrintable(qFormatLogMessage(message.type, context, message.text) + QLatin1Char('\n')), stderr);
    }
}

} // namespace shell
