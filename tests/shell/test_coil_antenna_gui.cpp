// The reactance, coil and short-antenna windows driven through their widgets, the
// antenna group with its sketch, and the fit of every control in the group places.
#include <QImage>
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

using shell::FormWindow;
using shell::MainWindow;
using namespace guitest;

class TestCoilAntennaGui : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void openFromMenu_data();
    void openFromMenu();
    void computeThroughWidgets_data();
    void computeThroughWidgets();
    void controlsFit_data();
    void controlsFit();
    void antennaWorkflow();
    void antennaGroupWithSketch();

private:
    FormWindow* openFromMenu(const QString& entry);
};

FormWindow* TestCoilAntennaGui::openFromMenu(const QString& entry)
{
    QAction* action = window_->findChild<QAction*>(entry);
    if (!action) return nullptr;
    action->trigger();
    return formOf(window_->windows().activeChild());
}

void TestCoilAntennaGui::openFromMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label"); // one label's name, its text and whether it is bold
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<bool>("bold");
    QTest::addRow("xlimped") << "xlimped"
                             << "Form3"
                             << "Label1(2)"
                             << "Impedanz [Ohm] :" << true;
    QTest::addRow("xcimped") << "xcimped"
                             << "Form4"
                             << "Label1(0)"
                             << "Kapazität [nF] :" << false;
    QTest::addRow("einlagspul") << "einlagspul"
                                << "Form2"
                                << "Label1(0)"
                                << "Windungszahl :" << false;
    QTest::addRow("einspulw") << "einspulw"
                              << "Form5"
                              << "Label1(0)"
                              << "Drahtdurchm. [mm]:" << true;
    QTest::addRow("lverlaeng") << "lverlaeng"
                               << "Form9"
                               << "Label1(4)"
                               << "Lambda / 4 [m] :" << true;
    QTest::addRow("elverlae") << "elverlae"
                              << "Form10"
                              << "Label1(4)"
                              << "Induktivität [uH] :" << false;
}

void TestCoilAntennaGui::openFromMenu()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QString, labelText);
    QFETCH(bool, bold);
    FormWindow* form = openFromMenu(entry);
    QVERIFY(form);
    QCOMPARE(form->objectName(), kind);
    auto* labelWidget = form->findChild<QLabel*>(label);
    QVERIFY(labelWidget);
    QCOMPARE(labelWidget->text(), labelText);
    QCOMPARE(labelWidget->font().bold(), bold);
}

void TestCoilAntennaGui::computeThroughWidgets_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("rechnen");
    QTest::addColumn<QString>("uebernehmen");
    QTest::addColumn<QStringList>("results");
    QTest::addRow("Form3") << "xlimped" << QStringList{"11.249", "14.17"} << "Command2"
                           << "Command1" << QStringList{" 1001.5"};
    QTest::addRow("Form4") << "xcimped" << QStringList{"0.1", "1"} << "Command1"
                           << "Command2" << QStringList{" 1591.5"};
    QTest::addRow("Form2") << "einlagspul" << QStringList{"200", "1", "1"} << "Command2"
                           << "Command1" << QStringList{"-13.794"};
    QTest::addRow("Form5") << "einspulw" << QStringList{"1", "1", "1"} << "Command1"
                           << "Command2" << QStringList{" 12", " .83"};
    QTest::addRow("Form9") << "lverlaeng" << QStringList{"14.17", "6", "0.1", "5"} << "Command1"
                           << "Command2" << QStringList{" 5.2925", "-1.466"};
    QTest::addRow("Form10") << "elverlae" << QStringList{"14.17", "1.2", "0.1", "5", "20"} << "Command1"
                            << "Command2" << QStringList{"-2.6"};
}

void TestCoilAntennaGui::computeThroughWidgets()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, inputs);
    QFETCH(QString, rechnen);
    QFETCH(QString, uebernehmen);
    QFETCH(QStringList, results);
    FormWindow* form = openFromMenu(entry);
    QVERIFY(form);
    QCOMPARE(form->button(rechnen)->text(), QString("Rechnen"));
    QCOMPARE(form->button(uebernehmen)->text(), QString("Übernehmen"));
    QVERIFY(form->button(uebernehmen)->x() < form->button(rechnen)->x());
    QCOMPARE(form->button(uebernehmen)->width(), shell::toPixels(1125));

    for (int i = 0; i < inputs.size(); ++i)
        type(form, i + 1, inputs[i]);
    press(form, rechnen);
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(read(form, int(inputs.size()) + 1 + i), results[i]);
    // The tab order runs through the inputs to "Rechnen".
    form->field(int(inputs.size()))->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->field(int(inputs.size()))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->button(rechnen)));
}

void TestCoilAntennaGui::controlsFit_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"Form2", "Form3", "Form4", "Form5", "Form9", "Form10", "Form11"})
        QTest::addRow("%s alone", kind) << "" << kind;
    for (const char* kind : {"Form2", "Form3", "Form4", "Form5"})
        QTest::addRow("%s in Schwingkreis Variation", kind) << "svar" << kind;
    for (const char* kind : {"Form5", "Form9", "Form10", "Form11"})
        QTest::addRow("%s in Antennenspule Variation", kind) << "antvaria" << kind;
}

// Every field, button and drawing lies wholly inside the window's inner area, and
// every label's text is wholly visible, whether the window has its design size or
// the outer size of its place.
void TestCoilAntennaGui::controlsFit()
{
    QFETCH(QString, group);
    QFETCH(QString, kind);
    if (group.isEmpty()) {
        window_->windows().show(kind);
    } else {
        window_->findChild<QAction*>(group)->trigger();
    }
    FormWindow* form = formOf(window_->windows().defaultInstance(kind));
    QVERIFY(form);
    const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        if (control->objectName().isEmpty()) continue; // the line layer spans the window
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QRect visible = form->rect().intersected(label->geometry());
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= visible.width(),
                     qPrintable(label->objectName()));
            QVERIFY2(label->fontMetrics().height() <= visible.height(), qPrintable(label->objectName()));
        } else {
            QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
    }
}

// Loading coil, its winding, and the lengthening it gives, carried by "Übernehmen".
void TestCoilAntennaGui::antennaWorkflow()
{
    FormWindow* coil = openFromMenu("lverlaeng");
    type(coil, 1, "14.17");
    type(coil, 2, "1.2");
    type(coil, 3, "0.1");
    type(coil, 4, "5");
    press(coil, "Command1");
    QCOMPARE(read(coil, 5), QString(" 5.2925"));
    QCOMPARE(read(coil, 6), QString(" 11.249"));

    FormWindow* winding = openFromMenu("einspulw");
    type(winding, 1, "2");
    type(winding, 2, "5");
    press(winding, "Command2");
    QCOMPARE(read(winding, 1), QString("2"));
    QCOMPARE(read(winding, 2), QString("5"));
    QCOMPARE(read(winding, 3), QString(" 11.249"));
    press(winding, "Command1");
    QCOMPARE(read(winding, 4), QString(" 40.7"));
    QCOMPARE(read(winding, 5), QString(" 1.22"));

    FormWindow* lengthening = openFromMenu("elverlae");
    press(lengthening, "Command2");
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!read(lengthening, n).isEmpty());
    QCOMPARE(read(lengthening, 3), QString(" .1"));
    QCOMPARE(read(lengthening, 5), QString(" 11.249"));
    press(lengthening, "Command1");
    QCOMPARE(read(lengthening, 6), QString(" 3.82"));
}

void TestCoilAntennaGui::antennaGroupWithSketch()
{
    window_->findChild<QAction*>("antvaria")->trigger();
    QCOMPARE(window_->windows().activeChild()->widget()->objectName(), QString("Form9"));
    QMdiSubWindow* sub = window_->windows().defaultInstance("Form11");
    QVERIFY(sub);
    QCOMPARE(sub->windowTitle(), QString());
    FormWindow* sketch = formOf(sub);

    const QStringList names{"Label2", "Label3", "Label4", "Label5", "Label6"};
    const QStringList texts{"Kurze Antenne ( Lambda/4 )", "Frequenz - Bereiche :", "    1 - 30 MHz", "144 - 146 MHz",
                            "430 - 440 MHz"};
    const QColor labelBackground = shell::toQColor(core::Colour{{}, core::SystemColour::TitleBarText});
    for (int i = 0; i < names.size(); ++i) {
        auto* label = sketch->findChild<QLabel*>(names[i]);
        QVERIFY(label);
        QCOMPARE(label->text(), texts[i]);
        QCOMPARE(label->font().bold(), i < 2);
        QCOMPARE(label->palette().color(QPalette::Window), labelBackground);
    }
    QCOMPARE(sketch->palette().color(QPalette::Window),
             shell::toQColor(core::Colour{{}, core::SystemColour::Highlight3D}));

    auto* picture = sketch->findChild<shell::ShapeCanvas*>("Picture1");
    QVERIFY(picture);
    QVERIFY(!picture->accessibleDescription().isEmpty());
    QCOMPARE(picture->geometry(), shell::toPixels(core::TwipsRect{300, 330, 2595, 3135}));

    // Rendered: the loading coil is solid black on the drawing's background.
    const QImage image = sketch->grab().toImage();
    QVERIFY(!image.isNull());
    const QPoint origin = picture->geometry().topLeft();
    const QPoint insideCoil = origin + QPoint(shell::toPixels(450), shell::toPixels(2300));
    const QPoint besideRadiator = origin + QPoint(shell::toPixels(1500), shell::toPixels(1000));
    QCOMPARE(image.pixelColor(insideCoil * image.devicePixelRatio()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(besideRadiator * image.devicePixelRatio()), labelBackground);
}

QTEST_MAIN(TestCoilAntennaGui)
#include "test_coil_antenna_gui.moc"
