// The window icon: set only once the main window has painted its first frame.
#include <QApplication>
#include <QImage>
#include <QtTest>

#include "guitest.h"
#include "shell/appicon.h"
#include "shell/mainwindow.h"

class TestAppIcon : public QObject {
    Q_OBJECT
private slots:
    void setAfterFirstPaint();
};

void TestAppIcon::setAfterFirstPaint()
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

QTEST_MAIN(TestAppIcon)
#include "test_appicon.moc"
