// How long the menu's commands take: opening each window from the menu (and closing
// it again), and "&Desktop_frei" with 100 copies open. A benchmark, not a test:
// built with the tests, run by hand (see docs/benchmarks.md).
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"

using shell::MainWindow;

class BenchWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openFromMenu_data();
    void openFromMenu();
    void clearDesktopWithCopies();

private:
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    MainWindow* window_ = nullptr;
};

void BenchWindows::init()
{
    window_ = new MainWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->windows().clearDesktop(); // the banner
    settle();
}

void BenchWindows::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void BenchWindows::openFromMenu_data()
{
    QTest::addColumn<QString>("entry");
    MainWindow window;
    for (QAction* entry : window.menuEntries())
        QTest::newRow(qPrintable(entry->objectName())) << entry->objectName();
}

// Each round opens the window anew, so it closes it again; the closing is counted.
void BenchWindows::openFromMenu()
{
    QFETCH(QString, entry);
    QAction* action = window_->findChild<QAction*>(entry);
    QVERIFY(action);
    action->trigger();
    QVERIFY(!window_->area()->subWindowList().isEmpty());
    window_->windows().clearDesktop();
    settle();
    QBENCHMARK
    {
        action->trigger();
        QCoreApplication::processEvents(); // layout and paint
        window_->windows().clearDesktop();
        settle();
    }
}

void BenchWindows::clearDesktopWithCopies()
{
    QMdiSubWindow* source = window_->windows().show("Form12");
    QVERIFY(source);
    for (int copy = 0; copy < 100; ++copy)
        QVERIFY(window_->windows().makeCopy(source));
    QCoreApplication::processEvents();
    QCOMPARE(window_->area()->subWindowList().size(), 101);
    QBENCHMARK_ONCE
    {
        window_->windows().clearDesktop();
        settle();
    }
}

QTEST_MAIN(BenchWindows)
#include "bench_windows.moc"
