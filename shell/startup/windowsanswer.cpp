#include "shell/startup/windowsanswer.h"

#include <windows.h>

namespace shell {
namespace {

// True when the text went out, or there was nothing to write.
bool writeTo(HANDLE handle, const QString& text)
{
    if (text.isEmpty()) return true;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

bool writeToStandardStreams(const QString& out, const QString& err)
{
    const bool outGone = writeTo(GetStdHandle(STD_OUTPUT_HANDLE), out);
    const bool errGone = writeTo(GetStdHandle(STD_ERROR_HANDLE), err);
    return outGone && errGone;
}

bool writeToParentConsole(const QString& out, const QString& err)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    // The prompt was printed already when a GUI program starts: begin on a line of its own.
    const bool written = writeTo(console, QStringLiteral("\n") + out + err);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
    return written;
}

} // namespace

void writeErrorOnWindows(const QString& standardError)
{
    if (!writeToStandardStreams({}, standardError)) writeToParentConsole({}, standardError);
}

void showAnswerOnWindows(int exitStatus, const QString& standardOutput, const QString& standardError)
{
    if (writeToStandardStreams(standardOutput, standardError)) return;
    if (writeToParentConsole(standardOutput, standardError)) return;
    const QString text = (standardOutput + standardError).trimmed();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"funkrechner",
                MB_OK | (exitStatus == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace shell
