// When the program spends and gives back: the window icon only after the first frame,
// and nothing kept in the pixmap cache for windows, open or closed.
#include <QApplication>
#include <QImage>
#include <QPixmapCache>
#include <QtTest>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/startup/appicon.h"

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void iconAfterFirstPaint();
    void pixmapCacheKeepsNothing();
};

void TestResources::iconAfterFirstPaint()
{
    shell::MainWindow window;
    shell::setApplicationIconAfterFirstPaint(&window);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull()); // not shown, not painted: no icon yet

    QVERIFY(guitest::showActive(&window));
    QTRY_VERIFY(!window.windowIcon().isNull());
    // The icon the window manager gets is the program's drawing, not a stand-in.
    const QSize size(32, 32);
    QCOMPARE(window.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
             shell::applicationIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
}

// Each window has a palette of its own, so what the style caches for one is never used
// after it closes, and Qt keeps the key of every dropped entry: nothing may go in.
void TestResources::pixmapCacheKeepsNothing()
{
    shell::MainWindow window;
    QVERIFY(guitest::showActive(&window));
    shell::WindowManager& windows = window.windows();
    QVERIFY(windows.show(QStringLiteral("Form1")));
    QVERIFY(windows.makeCopy(windows.show(QStringLiteral("Form12"))));
    QVERIFY(windows.show(QStringLiteral("Form20")));
    QTest::qWait(0); // painted: the style has drawn its buttons and frames

    QPixmap marker(8, 8);
    marker.fill(Qt::red);
    QVERIFY(!QPixmapCache::insert(QStringLiteral("marker"), marker));
    QPixmap found;
    QVERIFY(!QPixmapCache::find(QStringLiteral("marker"), &found));
    QVERIFY(!QPixmapCache::insert(marker).isValid());
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
