// What happens before any window: the two informational options, and one clear line
// instead of Qt's abort when there is no display to open.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// The program's answer when it ends without opening a window.
struct EarlyAnswer {
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// --help and --version answer; anything else on the command line is an error
// (status 2). Empty when the window is to start. `arguments` starts with the program.
std::optional<EarlyAnswer> answerCommandLine(const QStringList& arguments);

// The platform Qt will use, as it was named: Qt's -platform option first
// ("-platform offscreen"), then the environment ("QT_QPA_PLATFORM=offscreen"); empty
// when neither names one and Qt takes the desktop's session. `arguments` starts with
// the program.
QString namedPlatform(const QStringList& arguments, const QProcessEnvironment& environment);

// The line saying that a graphical session is needed, when no platform is named and
// the desktop's WAYLAND_DISPLAY and DISPLAY are unset; empty otherwise. A named
// platform is left to Qt (offscreen needs no display; one that fails to open is
// reported by DisplayConnectionGuard).
QString missingDisplayMessage(const QStringList& arguments, const QProcessEnvironment& environment);

// The line saying that the session could not be opened, naming the displays and the platform.
QString unopenedDisplayMessage(const QStringList& arguments, const QProcessEnvironment& environment);

// Command line and display check together, on main's arguments and the real
// environment; prints the answer and gives the exit status if the program ends here.
std::optional<int> endBeforeStart(int argc, char* argv[]);

// Lives while QApplication connects to the display. Qt's messages of that time are
// held back: if the connection fails, Qt would abort after several lines; instead the
// program prints unopenedDisplayMessage() and ends with status 1. Once the connection
// stands, release() passes the held messages on as usual.
class DisplayConnectionGuard {
public:
    // main's arguments, to name the platform they choose.
    DisplayConnectionGuard(int argc, char* argv[]);
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
    void release();

private:
    bool active_ = true;
};

} // namespace shell
