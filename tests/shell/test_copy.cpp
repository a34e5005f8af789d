// The copyable windows through their widgets: window style, the "Kopie" button, the
// copies with their places, tint and counters, and calculations side by side.
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/twips.h"

using shell::FormWindow;
using shell::MainWindow;
using shell::WindowManager;
using namespace guitest;

namespace {

const QColor kBackground(255, 224, 192);
const QColor kTint(190, 160, 110);

// A position after a move in twips, as the screen shows it: on the grid of whole pixels.
int onPixelGrid(long twips)
{
    return int(std::lround(double(twips) / shell::kTwipsPerPixel)) * shell::kTwipsPerPixel;
}

// Runs a user action; true when it opened a menu (which is then closed again, also when
// the action waits for the menu in a loop of its own).
bool opensMenu(const std::function<void()>& action)
{
    bool opened = false;
    auto closeMenu = [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    };
    QTimer::singleShot(0, closeMenu);
    action();
    QCoreApplication::processEvents();
    closeMenu();
    return opened;
}

// The colour painted at a point of a widget.
QColor paintedAt(QWidget* widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}

} // namespace

class TestCopy : public guitest::ShellTest {
    Q_OBJECT
protected:
    void prepare() override { clearBanner(); }

private slots:
    void menuShowsTheDefaultInstance_data();
    void menuShowsTheDefaultInstance();
    void userCannotCloseOrResize();
    void kopieOnlyOnTheActiveWindow();
    void cascadeOfThreeCopies();
    void tintOnCopiesOnly();
    void copyStartsWithDesignContents();
    void copiesFromOneWindowLandOnOnePlace();
    void windowsComputeIndependently();
    void skinDividerIsDrawn();

private:
    QMdiSubWindow* show(const QString& kind) { return window_->windows().show(kind); }
    QMdiSubWindow* active() const { return window_->windows().activeChild(); }
    // Presses "Kopie" in the active window and returns the copy, which is then active.
    QMdiSubWindow* pressKopie();
    QStringList visibleKopies() const;
};

QMdiSubWindow* TestCopy::pressKopie()
{
    QMdiSubWindow* source = active();
    press(formOf(source), "Command2");
    QMdiSubWindow* copy = active();
    return copy == source ? nullptr : copy;
}

QStringList TestCopy::visibleKopies() const
{
    QStringList visible;
    for (QMdiSubWindow* sub : window_->area()->subWindowList())
        if (FormWindow* form = formOf(sub))
            if (QPushButton* kopie = form->button("Command2"); kopie && kopie->text() == "Kopie" && kopie->isVisible())
                visible << form->kind();
    return visible;
}

void TestCopy::menuShowsTheDefaultInstance_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addRow("koaximp") << "koaximp"
                             << "Form12";
    QTest::addRow("skineff") << "skineff"
                             << "Form13";
    QTest::addRow("leistung") << "leistung"
                              << "Form25";
    QTest::addRow("dqschnitt") << "dqschnitt"
                               << "Form21";
    QTest::addRow("widpara") << "widpara"
                             << "Form22";
}

void TestCopy::menuShowsTheDefaultInstance()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QAction* action = window_->findChild<QAction*>(entry);
    QVERIFY(action);
    action->trigger();
    QMdiSubWindow* sub = active();
    QVERIFY(sub);
    QCOMPARE(sub->widget()->objectName(), kind);
    QCOMPARE(sub->widget()->palette().color(QPalette::Window), kBackground);
    for (QLabel* label : sub->widget()->findChildren<QLabel*>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));

    // Choosing the entry again brings the same window forward.
    type(formOf(sub), 2, "7");
    show("Form1");
    action->trigger();
    QCOMPARE(active(), sub);
    QCOMPARE(read(formOf(sub), 2), QString("7"));
    QCOMPARE(window_->area()->subWindowList().size(), 2);
}

void TestCopy::userCannotCloseOrResize()
{
    show("Form13");
    QMdiSubWindow* copy = pressKopie();
    QVERIFY(copy);
    for (QMdiSubWindow* sub : window_->area()->subWindowList()) {
        window_->area()->setActiveSubWindow(sub);
        QCOMPARE(active(), sub);
        const Qt::WindowFlags flags = sub->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowShadeButtonHint)));
        // MUT QVERIFY(!sub->systemMenu());
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        const QRect geometry = sub->geometry();
        FormWindow* form = formOf(sub);
        form->field(1)->setFocus();

        // Keyboard: the platform's close and the usual window keys.
        for (QWidget* target : {static_cast<QWidget*>(form->field(1)), static_cast<QWidget*>(sub)}) {
            QTest::keyClick(target, Qt::Key_F4, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_Escape);
            QTest::keyClick(target, Qt::Key_Space, Qt::AltModifier);
            QTest::keyClick(target, Qt::Key_Minus, Qt::AltModifier);
        }
        // Mouse on the title bar: a right click for a menu, the corner where a close box
        // would sit, a double click that would maximise or shade.
        const int titleHeight = form->mapTo(sub, QPoint(0, 0)).y();
        QVERIFY(titleHeight > 0);
        const QPoint title(sub->width() / 2, titleHeight / 2);
        QVERIFY(!opensMenu([&] { QTest::mouseClick(sub, Qt::RightButton, {}, title); }));
        QVERIFY(!opensMenu([&] {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, title, sub->mapToGlobal(title));
            QApplication::sendEvent(sub, &menuEvent);
        }));
        for (int x = sub->width() - 40; x < sub->width(); x += 4)
            QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(x, titleHeight / 2));
        QTest::mouseDClick(sub, Qt::LeftButton, {}, title);
        QCOMPARE(sub->geometry(), geometry);
        // Dragging the lower right corner does not resize.
        QTest::mousePress(sub, Qt::LeftButton, {}, QPoint(sub->width() - 2, sub->height() - 2));
        QTest::mouseMove(sub, QPoint(sub->width() + 40, sub->height() + 40));
        QTest::mouseRelease(sub, Qt::LeftButton, {}, QPoint(sub->width() + 40, sub->height() + 40));
        QCoreApplication::processEvents();

        QVERIFY(window_->area()->subWindowList().contains(sub));
        QVERIFY(sub->isVisible());
        QVERIFY(!sub->isMaximized() && !sub->isMinimized() && !sub->isShaded());
        QCOMPARE(sub->size(), geometry.size());
    }
    QCOMPARE(window_->area()->subWindowList().size(), 2);
}

void TestCopy::kopieOnlyOnTheActiveWindow()
{
    QMdiSubWindow* coax = show("Form12");
    QCOMPARE(visibleKopies(), QStringList{"Form12"});
    QMdiSubWindow* skin = show("Form13");
    QCOMPARE(visibleKopies(), QStringList{"Form13"});
    show("Form1"); // no "Kopie" of its own
    QCOMPARE(visibleKopies(), QStringList{});
    show("Form25");
    QCOMPARE(visibleKopies(), QStringList{"Form25"});

    // Activated by a click into the window, as a user does.
    QTest::mouseClick(formOf(coax)->field(1), Qt::LeftButton);
    QCOMPARE(active(), coax);
    QCOMPARE(visibleKopies(), QStringList{"Form12"});

    // A copy takes "Kopie" over from its source, and gives it back when the source is active again.
    QMdiSubWindow* copy = pressKopie();
    QVERIFY(copy);
    QCOMPARE(visibleKopies(), QStringList{"Form12"});
    QVERIFY(formOf(copy)->button("Command2")->isVisible());
    QVERIFY(!formOf(coax)->button("Command2")->isVisible());
    QTest::mouseClick(formOf(skin)->field(2), Qt::LeftButton);
    QCOMPARE(active(), skin);
    QCOMPARE(visibleKopies(), QStringList{"Form13"});
    window_->area()->setActiveSubWindow(coax);
    QCOMPARE(visibleKopies(), QStringList{"Form12"});
    QVERIFY(formOf(coax)->button("Command2")->isVisible());
}

void TestCopy::cascadeOfThreeCopies()
{
    QMdiSubWindow* source = show("Form12");
    QCOMPARE(window_->reg().kopien_koax, 0);
    QList<QMdiSubWindow*> windows{source};
    for (int i = 0; i < 3; ++i) {
        QMdiSubWindow* copy = pressKopie();
        QVERIFY(copy);
        QCOMPARE(formOf(copy)->kind(), QString("Form12"));
        windows << copy;
    }
    QCOMPARE(window_->reg().kopien_koax, 3);
    QCOMPARE(window_->area()->subWindowList().size(), 4);
    QCOMPARE(visibleKopies(), QStringList{"Form12"});
    QVERIFY(formOf(windows.last())->button("Command2")->isVisible());

    // Each copy a tenth of the outer width to the right and a tenth of the height down
    // from the one before, with the same size.
    for (int i = 1; i < windows.size(); ++i) {
        const core::TwipsRect before = WindowManager::outerTwips(windows[i - 1]);
        const core::TwipsRect after = WindowManager::outerTwips(windows[i]);
        QCOMPARE(after.width, before.width);
        QCOMPARE(after.height, before.height);
        QCOMPARE(after.left, onPixelGrid(before.left + before.width / 10));
        QCOMPARE(after.top, onPixelGrid(before.top + before.height / 10));
    }
    const core::TwipsRect first = WindowManager::outerTwips(source);
    const core::TwipsRect last = WindowManager::outerTwips(windows.last());
    QVERIFY(last.left - first.left >= 3 * (first.width / 10) - 3 * 7);
    QVERIFY(last.top - first.top >= 3 * (first.height / 10) - 3 * 7);

    // The default instance shows "Kopie" again once it is active again.
    window_->area()->setActiveSubWindow(source);
    QCOMPARE(visibleKopies(), QStringList{"Form12"});
    QVERIFY(formOf(source)->button("Command2")->isVisible());
}

void TestCopy::tintOnCopiesOnly()
{
    for (const QString kind : {"Form12", "Form13", "Form21", "Form22", "Form25"}) {
        QMdiSubWindow* original = show(kind);
        QMdiSubWindow* copy = pressKopie();
        QVERIFY(copy);
        QMdiSubWindow* copyOfCopy = pressKopie();
        QVERIFY(copyOfCopy);

        for (QMdiSubWindow* sub : {original, copy, copyOfCopy}) {
            FormWindow* form = formOf(sub);
            const QColor expected = sub == original ? kBackground : kTint;
            QCOMPARE(form->palette().color(QPalette::Window), expected);
            const QList<QLabel*> labels = form->findChildren<QLabel*>();
            QCOMPARE(labels.size(), kind == "Form13" ? 6 : form->findChildren<QLineEdit*>().size());
            for (QLabel* label : labels) {
                QCOMPARE(label->palette().color(QPalette::Window), expected);
                // Painted so: the empty right end of each label, and the form's margin.
                const QPoint labelEnd = label->geometry().bottomRight() - QPoint(1, 1);
                QCOMPARE(paintedAt(form, labelEnd), expected);
            }
            QCOMPARE(paintedAt(form, QPoint(2, 2)), expected);
            // Fields and buttons keep their own colours.
            QCOMPARE(form->field(1)->palette().color(QPalette::Base),
                     formOf(original)->field(1)->palette().color(QPalette::Base));
            QCOMPARE(form->button("Command1")->palette().color(QPalette::Button),
                     formOf(original)->button("Command1")->palette().color(QPalette::Button));
        }
    }
    const core::Module1& reg = window_->reg();
    QCOMPARE((QList<int>{reg.kopien_koax, reg.kopien_skin, reg.kopien_draht, reg.kopien_widpara, reg.kopien_leistung}),
             (QList<int>{2, 2, 2, 2, 2}));
}

void TestCopy::copyStartsWithDesignContents()
{
    FormWindow* wire = formOf(show("Form21"));
    QCOMPARE(read(wire, 1), QString("3"));
    type(wire, 1, "5");
    type(wire, 2, "1");
    press(wire, "Command1");
    QCOMPARE(read(wire, 4), QString(" 3.92"));

    FormWindow* copy = formOf(pressKopie());
    QVERIFY(copy);
    QCOMPARE((QStringList{read(copy, 1), read(copy, 2), read(copy, 3), read(copy, 4)}), (QStringList{"3", "", "", ""}));
    QCOMPARE(read(wire, 1), QString("5"));
    QCOMPARE(copy->windowTitle(), QString("Drahtquerschnitt / zul. Strom [A] "));

    // Tab visits the diameter and "Rechnen", never the current density.
    copy->field(2)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), copy->field(2));
    QTest::keyClick(copy->field(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(copy->button("Command1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), copy->field(2));
}

void TestCopy::copiesFromOneWindowLandOnOnePlace()
{
    QMdiSubWindow* source = show("Form22");
    QMdiSubWindow* first = pressKopie();
    QVERIFY(first);
    QTest::mouseClick(formOf(source)->field(1), Qt::LeftButton);
    QCOMPARE(active(), source);
    QMdiSubWindow* second = pressKopie();
    QVERIFY(second && second != first);
    QCOMPARE(second->geometry(), first->geometry());
    QVERIFY(second->geometry().topLeft() != source->geometry().topLeft());
    QCOMPARE(window_->reg().kopien_widpara, 2);

    // A copy of a copy goes on from that copy.
    QMdiSubWindow* third = pressKopie();
    QVERIFY(third);
    QVERIFY(third->x() > second->x() && third->y() > second->y());
}

void TestCopy::windowsComputeIndependently()
{
    FormWindow* power = formOf(show("Form25"));
    FormWindow* powerCopy = formOf(pressKopie());
    QVERIFY(powerCopy);
    type(power, 1, "50");
    type(power, 2, "100");
    type(powerCopy, 1, "8");
    type(powerCopy, 2, "10");
    press(powerCopy, "Command1");
    QCOMPARE(read(powerCopy, 3), QString(" 1.56"));
    QCOMPARE(read(powerCopy, 4), QString(" 3.53"));
    QCOMPARE(read(power, 3), QString());
    press(power, "Command1");
    QCOMPARE(read(power, 3), QString(" 24.99"));
    QCOMPARE(read(power, 4), QString(" 35.35"));
    QCOMPARE(read(powerCopy, 3), QString(" 1.56"));

    // The skin effect stores its inputs: the register holds those of the last press.
    FormWindow* skin = formOf(show("Form13"));
    FormWindow* skinCopy = formOf(pressKopie());
    QVERIFY(skinCopy);
    type(skin, 1, "14");
    type(skin, 2, "1");
    type(skinCopy, 1, "145");
    type(skinCopy, 2, "0.5");
    press(skin, "Command1");
    press(skinCopy, "Command1");
    QCOMPARE(read(skin, 5), QString(" 14.127"));
    QCOMPARE(read(skinCopy, 5), QString(" 22.732"));
    QCOMPARE(window_->reg().freq.value(), 145.0);
    QCOMPARE(window_->reg().durchm.value(), 0.5);
    press(skin, "Command1");
    QCOMPARE(window_->reg().freq.value(), 14.0);
    QCOMPARE(window_->reg().durchm.value(), 1.0);
}

void TestCopy::skinDividerIsDrawn()
{
    FormWindow* skin = formOf(show("Form13"));
    auto* kupfer = skin->findChild<QLabel*>("Label2");
    QVERIFY(kupfer);
    QCOMPARE(kupfer->text(), QString("Kupfer"));
    QVERIFY(!kupfer->font().bold());
    QCOMPARE(kupfer->font().pointSizeF(), 8.25);
    const int middle = kupfer->y() + kupfer->height() / 2;
    const QImage image = skin->grab().toImage();
    for (int x : {shell::toPixels(600), shell::toPixels(900), shell::toPixels(2500), shell::toPixels(2900)})
        QVERIFY2(image.pixelColor(x, middle) != kBackground, qPrintable(QString::number(x)));
    for (int x : {shell::toPixels(300), shell::toPixels(3100)})
        QCOMPARE(image.pixelColor(x, middle), kBackground);
}

QTEST_MAIN(TestCopy)
#include "test_copy.moc"
