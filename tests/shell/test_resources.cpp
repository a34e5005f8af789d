// When the program spends and gives back: the window icon only after the first frame,
// the style's cached pixmaps with every closed window.
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QtTest>

#include "guitest.h"
#include "shell/appicon.h"
#include "shell/mainwindow.h"
#include "shell/windowmanager.h"

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void iconAfterFirstPaint();
    void closedWindowEmptiesPixmapCache_data();
    void closedWindowEmptiesPixmapCache();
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

void TestResources::closedWindowEmptiesPixmapCache_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("calculator") << QStringLiteral("Form1");
    QTest::addRow("copy") << QStringLiteral("copy of Form12");
    QTest::addRow("banner") << QStringLiteral("Form20");
}

// Each window has its own palette, so what the style cached for a closed window is
// never used again: the cache must not keep it.
void TestResources::closedWindowEmptiesPixmapCache()
{
    QFETCH(QString, kind);
    shell::MainWindow window;
    QVERIFY(guitest::showActive(&window));
    shell::WindowManager& windows = window.windows();
    QMdiSubWindow* sub =
        kind.startsWith(QLatin1String("copy of ")) ? windows.makeCopy(windows.show(kind.mid(8))) : windows.show(kind);
    QVERIFY(sub);
    QTest::qWait(0); // painted, so the style has cached its pixmaps

    QPixmap marker(8, 8);
    marker.fill(Qt::red);
    const QPixmapCache::Key key = QPixmapCache::insert(marker);
    QPixmap found;
    QVERIFY(QPixmapCache::find(key, &found));

    sub->close();
    QTRY_VERIFY(!QPixmapCache::find(key, &found));
    QVERIFY(!window.area()->subWindowList().contains(sub));
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
