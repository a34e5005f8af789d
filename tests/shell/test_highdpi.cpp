// At any scale factor (QT_SCALE_FACTOR, set by ctest) every window keeps its
// geometry in twips, and drawings are painted at the screen's own resolution.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <cmath>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/shapecanvas.h"
#include "shell/toolkit/twips.h"

using shell::MainWindow;
using shell::toPixels;

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void scaleInEffect();
    void twipsGeometry();
    void drawingsAtScreenResolution();
};

void TestHighDpi::scaleInEffect()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(window.devicePixelRatioF(), scale);
}

// Each window the menu opens: its place and outer size as its load step gives them,
// else its design client size, all in twips at 15 to a logical pixel.
void TestHighDpi::twipsGeometry()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList faults;
    int checked = 0;
    for (QAction* entry : window.menuEntries()) {
        entry->trigger();
        for (QMdiSubWindow* sub : window.area()->subWindowList()) {
            shell::ChildForm* form = shell::WindowManager::content(sub);
            if (!form || window.windows().defaultInstance(form->kind()) != sub) continue; // copies follow their source
            const shell::Placement place = guitest::placementOf(form->kind(), window.reg(), MainWindow::screenTwips());
            const core::TwipsRect outer = shell::WindowManager::outerTwips(sub);
            const QString where = form->kind() + " after " + entry->objectName() + ": ";
            if (place.outer && sub->size() != toPixels(*place.outer))
                faults << where + QString("outer %1 x %2").arg(outer.width).arg(outer.height);
            if (!place.outer && sub->widget()->size() != toPixels(form->designClient()))
                faults << where + QString("client %1 x %2").arg(sub->widget()->width()).arg(sub->widget()->height());
            if (place.left && place.top &&
                sub->pos() != QPoint(int(std::lround(*place.left / shell::kTwipsPerPixel)),
                                     int(std::lround(*place.top / shell::kTwipsPerPixel))))
                faults << where + QString("at %1, %2").arg(outer.left).arg(outer.top);
            ++checked;
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(checked >= 3);
}

// A drawing is painted for the screen's own pixels, not painted small and blown up:
// a straight line of one logical pixel stays crisp, without grey fringes, at every
// scale.
void TestHighDpi::drawingsAtScreenResolution()
{
    static constexpr core::Shape kUpright[] = {core::line(1500, 0, 1500, 3000)};
    shell::ShapeCanvas canvas(kUpright);
    canvas.setAutoFillBackground(true);
    canvas.setPalette(QPalette(Qt::white));
    canvas.resize(200, 200);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    const double scale = canvas.devicePixelRatioF();
    const QImage image = canvas.grab().toImage();
    QCOMPARE(image.size(), QSize(int(std::ceil(200 * scale)), int(std::ceil(200 * scale))));

    int dark = 0, grey = 0;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const int level = qGray(image.pixel(x, y));
        dark += level < 64;
        grey += level >= 64 && level < 192;
    }
    QCOMPARE(grey, 0);
    QVERIFY2(dark >= 1 && dark <= int(std::ceil(scale)), qPrintable(QString::number(dark)));
}

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
