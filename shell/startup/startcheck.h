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

// The line saying that a graphical session is needed, when the environment names no
// display at all; empty otherwise. QT_QPA_PLATFORM counts as a display (offscreen).
QString missingDisplayMessage(const QProcessEnvironment& environment);

// The line saying that the display the environment names could not be opened.
QString unopenedDisplayMessage(const QProcessEnvironment& environment);

// Command line and display check together, on main's arguments and the real
// environment; prints the answer and gives the exit status if the program ends here.
std::optional<int> endBeforeStart(int argc, char* argv[]);

// Lives while QApplication connects to the display. Qt's messages of that time are
// held back: if the connection fails, Qt would abort after several lines; instead the
// program prints unopenedDisplayMessage() and ends with status 1. Once the connection
// stands, release() passes the held messages on as usual.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
    void release();

private:
    bool active_ = true;
};

} // namespace shell
