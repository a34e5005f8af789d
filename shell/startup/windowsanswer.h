// A Windows program of the GUI kind has no console of its own: where the answers to
// --help and --version and the command-line errors go there.
#pragma once

#include <QString>

namespace shell {

// To the standard streams when they lead somewhere (redirected, or handed down by a
// test); else to the console of the command prompt that started the program; else,
// started from Explorer or a shortcut, in a small message window.
void showAnswerOnWindows(int exitStatus, const QString& standardOutput, const QString& standardError);

// The same for an error when Qt could not start: standard error or the console, no
// message window (Qt has shown its own).
void writeErrorOnWindows(const QString& standardError);

} // namespace shell
