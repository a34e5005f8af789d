// The further calculator windows driven through their widgets: the mains transformer
// by keyboard alone, the RC filter by mouse, and the drawings painted offscreen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/shapecanvas.h"
#include "shell/toolkit/twips.h"

using guitest::formOf;
using shell::FormWindow;
using shell::MainWindow;

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types into whatever has the focus, then presses Tab.
void typeThenTab(const QString& text)
{
    if (!text.isEmpty()) QTest::keyClicks(focused(), text);
    QTest::keyClick(focused(), Qt::Key_Tab);
}

QStringList read(FormWindow* form, std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << form->field(n)->text();
    return texts;
}

// How many pixels of the image have exactly this colour.
int count(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class TestFurtherGui : public guitest::ShellTest {
    Q_OBJECT
protected:
    void prepare() override { clearBanner(); }

private slots:
    void labelsShowTheirWholeText_data();
    void labelsShowTheirWholeText();
    void transformerInTwoStagesByKeyboard();
    void transformerFailedGuardKeepsFocusAndOrder();
    void transformerFitsItsPlacedWindow();
    void rcFilterThroughWidgets();
    void drawingsPaintOffscreen();

private:
    FormWindow* open(const QString& entry);
};

FormWindow* TestFurtherGui::open(const QString& entry)
{
    auto* action = window_->findChild<QAction*>(entry);
    if (!action) return nullptr;
    action->trigger();
    return formOf(window_->windows().activeChild());
}

void TestFurtherGui::labelsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("entry");
    for (const char* entry :
         {"platkond", "spanverst", "leistver", "ntrafo", "weiche12", "weiche18", "RCglied", "RCglied2"})
        QTest::addRow("%s", entry) << entry;
}

void TestFurtherGui::labelsShowTheirWholeText()
{
    QFETCH(QString, entry);
    FormWindow* form = open(entry);
    QVERIFY(form);
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        // no label runs into its field
        if (auto* field = qobject_cast<QLineEdit*>(label->buddy()); field && field->y() == label->y())
            QVERIFY2(label->geometry().right() < field->x() || label->x() > field->geometry().right(),
                     qPrintable(label->text()));
    }
}

void TestFurtherGui::transformerInTwoStagesByKeyboard()
{
    FormWindow* form = open("ntrafo");
    QVERIFY(form);
    QWidget* rechnen = form->button("Command1");
    form->field(1)->setFocus();
    QTRY_COMPARE(focused(), form->field(1));

    // First stage: mains and secondary 1; Tab runs Text1 .. Text7, then "Rechnen".
    for (const char* text : {"230", "12", "2", "", "", "", ""})
        typeThenTab(text);
    QCOMPARE(focused(), rechnen);
    QTest::keyClick(rechnen, Qt::Key_Space);
    QCOMPARE(read(form, {8, 9}), (QStringList{" 28.2", " 5.31"}));
    QCOMPARE(read(form, {10, 11, 12, 13}), (QStringList{"", "", "", ""}));
    QCOMPARE(focused(), form->field(18));

    // Second stage: the measured core, then Tab reaches "Rechnen".
    typeThenTab("6");
    QCOMPARE(focused(), rechnen);
    QTest::keyClick(rechnen, Qt::Key_Space);
    QCOMPARE(read(form, {10, 11, 12, 13, 14, 15, 16, 17}),
             (QStringList{" 1597", " .21", " 82", " .86", " 0", " 0", " 0", " 0"}));
    QCOMPARE(focused(), form->field(18));

    // The measured core is still no tab stop: from the last current, Tab goes to "Rechnen".
    form->field(7)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), rechnen);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), form->field(1));
}

void TestFurtherGui::transformerFailedGuardKeepsFocusAndOrder()
{
    FormWindow* form = open("ntrafo");
    QVERIFY(form);
    QWidget* rechnen = form->button("Command1");
    form->field(1)->setFocus();
    QTRY_COMPARE(focused(), form->field(1));

    // Mains empty, secondaries filled: nothing changes and the focus stays.
    for (const char* text : {"", "12", "2", "24", "1", "", ""})
        typeThenTab(text);
    QCOMPARE(focused(), rechnen);
    QTest::keyClick(rechnen, Qt::Key_Space);
    QCOMPARE(focused(), rechnen);
    QCOMPARE(read(form, {8, 9}), (QStringList{"", ""}));

    // Mains given, all secondaries empty: the power guard stops just the same.
    form->field(1)->setFocus();
    for (const char* text : {"230", "", "", "", "", "", ""}) {
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focused(), Qt::Key_Delete);
        typeThenTab(text);
    }
    QCOMPARE(focused(), rechnen);
    QTest::keyClick(rechnen, Qt::Key_Space);
    QCOMPARE(focused(), rechnen);
    QCOMPARE(read(form, {8, 9}), (QStringList{"", ""}));

    // The tab order is as it was at opening: "Rechnen" does not follow the measured core.
    QTest::mouseClick(form->field(18), Qt::LeftButton);
    QCOMPARE(focused(), form->field(18));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), form->field(1));
}

void TestFurtherGui::transformerFitsItsPlacedWindow()
{
    QMdiSubWindow* sub = window_->windows().show("Form16");
    FormWindow* form = formOf(sub);
    QVERIFY(form);
    QCOMPARE(sub->size(), QSize(shell::toPixels(6100), shell::toPixels(4800)));
    const QRect inside = form->rect();
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty()) continue; // the layer that paints the two lines
        QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
    }
    for (int n = 8; n <= 17; ++n)
        QCOMPARE(form->field(n)->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(form->field(18)->focusPolicy(), Qt::ClickFocus);
    QVERIFY(form->findChild<QLabel*>("Label1(9)")->font().bold());   // the measured core
    QVERIFY(!form->findChild<QLabel*>("Label1(10)")->font().bold()); // primary turns
}

void TestFurtherGui::rcFilterThroughWidgets()
{
    FormWindow* form = open("RCglied");
    QVERIFY(form);
    for (auto [n, text] : {std::pair{1, "1000"}, {2, "1"}, {3, "3"}})
        QTest::keyClicks(form->field(n), text);
    QTest::mouseClick(form->button("Command2"), Qt::LeftButton);
    QCOMPARE(form->field(4)->text(), QString(" .159174"));
    QCOMPARE(form->field(4)->width(), shell::toPixels(975));

    const QFont result = form->findChild<QLabel*>("Label4")->font();
    QVERIFY(result.bold());
    QCOMPARE(result.family(), QString("Tahoma"));
    QCOMPARE(result.pointSizeF(), 9.0);

    // The capacitance went into the register: the high-pass takes it from there.
    FormWindow* highPass = open("RCglied2");
    for (auto [n, text] : {std::pair{1, "1000"}, {3, "20"}})
        QTest::keyClicks(highPass->field(n), text);
    QTest::mouseClick(highPass->button("Command2"), Qt::LeftButton);
    QCOMPARE(highPass->field(4)->text(), QString(" .015959"));
}

void TestFurtherGui::drawingsPaintOffscreen()
{
    const QColor terminalRed(64, 0, 0);
    for (const char* entry : {"weiche12", "weiche18", "RCglied", "RCglied2"}) {
        FormWindow* form = open(entry);
        QVERIFY(form);
        auto* canvas = form->findChild<shell::ShapeCanvas*>();
        QVERIFY(canvas);
        QVERIFY(!canvas->accessibleName().isEmpty());

        for (qreal scale : {1.0, 2.0}) {
            QImage image(canvas->size() * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::red);
            canvas->render(&image);
            QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white)); // white picture box
            QCOMPARE(count(image, QColor(Qt::red)), 0);
            QVERIFY2(count(image, QColor(Qt::black)) > 100 * scale * scale, entry); // lines and symbols drawn
            const bool rc = QByteArray(entry).startsWith("RC");
            // RC terminals are dark red; the input terminal sits at (240, 300) twips.
            if (rc) QCOMPARE(image.pixelColor(int(16 * scale), int(20 * scale)), terminalRed);
        }
    }
}

QTEST_MAIN(TestFurtherGui)
#include "test_further_gui.moc"
