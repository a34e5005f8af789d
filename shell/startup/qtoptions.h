// Qt's own command-line options, which every Qt program accepts and hands to Qt:
// they are none of ours, and no error either.
#pragma once

#include <QStringList>
#include <optional>

namespace shell {

struct OurArguments {
    QStringList arguments;
    QString lackingValue; // a Qt option at the end that needs a value, as given
    // A Qt option written -option=value, which Qt reads only for a few options, as given.
    QString joinedValue;
    // The value of Qt's -platform: Qt reads every one, so the last counts.
    std::optional<QString> platform;
};

// The arguments without those that QApplication takes for itself (-platform xcb,
// -style=fusion, -reverse, -session ID, …). `arguments` starts with the program;
// "--" ends the options.
OurArguments withoutQtOptions(const QStringList& arguments);

} // namespace shell
