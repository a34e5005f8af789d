#include "shell/startup/qtoptions.h"

namespace shell {
namespace {

// As QGuiApplication and QApplication read them (Qt 6.4), on every platform: Qt
// ignores those that the running platform does not use.
const QStringList optionsWithValue = {QStringLiteral("platform"),
                                      QStringLiteral("platformpluginpath"),
                                      QStringLiteral("platformtheme"),
                                      QStringLiteral("plugin"),
                                      QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowicon"),
                                      QStringLiteral("qwindowtitle"),
                                      QStringLiteral("session"),
                                      QStringLiteral("style"),
                                      QStringLiteral("stylesheet"),
                                      QStringLiteral("display"),
                                      QStringLiteral("geometry"),
                                      QStringLiteral("title"),
                                      QStringLiteral("icon"),
                                      QStringLiteral("name")};
const QStringList optionsWithoutValue = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                         QStringLiteral("testability"), QStringLiteral("nograb"),
                                         QStringLiteral("dograb")};
// Also as -option=value.
const QStringList optionsJoinable = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                     QStringLiteral("qmljsdebugger")};

} // namespace

OurArguments withoutQtOptions(const QStringList& arguments)
{
    OurArguments ours;
    QStringList& kept = ours.arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            kept << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // Qt takes -option and --option alike.
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = option.section(QLatin1Char('='), 0, 0);
        const bool joined = option.contains(QLatin1Char('='));
        if (joined && optionsJoinable.contains(name)) continue;
        if (joined && optionsWithValue.contains(name) && ours.joinedValue.isEmpty()) ours.joinedValue = argument;
        if (!joined && optionsWithoutValue.contains(name)) continue;
        if (!joined && optionsWithValue.contains(name)) {
            if (i + 1 == arguments.size())
                ours.lackingValue = argument;
            else if (name == QLatin1String("platform"))
                ours.platform = arguments[i + 1];
            ++i;
            continue;
        }
        kept << argument;
    }
    return ours;
}

} // namespace shell
