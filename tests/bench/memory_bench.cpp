// Memory benchmark, not a test: opens every window, makes 100 copies of the copyable
// ones and clears the desktop, many times over, and reports the resident memory
// before and after. Closed windows must give their memory back; under the sanitizer
// build LeakSanitizer reports whatever is left when the program ends.
//
//   memory_bench [rounds]        (default 1000; QT_QPA_PLATFORM=offscreen)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"

namespace {

// Resident set size in KiB, from the kernel's view of this process.
long residentKiB()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Bytes the program holds from malloc: what it really keeps, apart from the
// allocator's free lists and the pages it has not handed back.
long heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// With FUNKRECHNER_MALLOC_TRIM=1 every report first returns the allocator's free pages to
// the system: what is left then is what the program holds, the rest was fragmentation.
void trimIfAsked()
{
    static const bool trim = qEnvironmentVariableIntValue("FUNKRECHNER_MALLOC_TRIM") != 0;
    if (trim) malloc_trim(0);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One round: every window kind shown, 100 copies spread over the copyable kinds,
// then "&Desktop_frei" pressed until nothing is left open.
int round(shell::MainWindow& window, int& copies)
{
    shell::WindowManager& windows = window.windows();
    QList<QMdiSubWindow*> copyable;
    for (const calculators::WindowKind& kind : windows.kinds()) {
        QMdiSubWindow* sub = windows.show(shell::qs(kind.name()));
        const auto* form = sub ? qobject_cast<shell::FormWindow*>(sub->widget()) : nullptr;
        if (form && form->description().copyCounter) copyable << sub;
    }
    for (int i = 0; !copyable.isEmpty() && i < 100; ++i)
        windows.makeCopy(copyable.at(i % copyable.size()));
    const int opened = int(window.area()->subWindowList().size());
    copies = window.reg().copies();

    QAction* desktop = window.findChild<QAction*>(QStringLiteral("desktop"));
    for (int press = 0; press < 100 && (!window.area()->subWindowList().isEmpty() || window.reg().copies()); ++press) {
        desktop->trigger();
        settle();
    }
    return opened;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;

    auto* window = new shell::MainWindow;
    window->show();
    settle();
    const long before = residentKiB();

    QElapsedTimer timer;
    timer.start();
    int copies = 0;
    const int opened = round(*window, copies);
    trimIfAsked();
    const long afterFirst = residentKiB();
    for (int i = 1; i < rounds; ++i) {
        round(*window, copies);
        if ((i + 1) % 100 == 0) {
            trimIfAsked();
            std::fprintf(stderr, "%d rounds, resident %ld KiB, heap in use %ld KiB\n", i + 1, residentKiB(),
                         heapInUseKiB());
        }
    }
    trimIfAsked();
    const long after = residentKiB();
    const int left = int(window->area()->subWindowList().size());

    std::printf("windows opened per round: %d, of them copies: %d\n", opened, copies);
    std::printf("rounds: %d in %.1f s\n", rounds, double(timer.elapsed()) / 1000);
    std::printf("resident before: %ld KiB\n", before);
    std::printf("resident after the first round: %ld KiB\n", afterFirst);
    std::printf("resident after all rounds: %ld KiB (%+ld KiB since the first round)\n", after, after - afterFirst);
    std::printf("windows left open: %d\n", left);
    std::fflush(stdout);

    delete window;
    settle();
    return left == 0 ? 0 : 1;
}
