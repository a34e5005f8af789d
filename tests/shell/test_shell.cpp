// The main window, its menu and the resonance windows driven through their widgets.
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/placement.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/twips.h"

using shell::FormWindow;
using shell::MainWindow;
using namespace guitest;

namespace {

QAction* menuEntry(MainWindow& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

} // namespace

class TestShell : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void mainWindowGeometry_data();
    void mainWindowGeometry();
    void mainWindow();
    void menuStructure();
    void showingTwiceOpensOne();
    void closingDiscardsTheWindow();
    void resonanceWindowsLook();
    void tabOrder();
    void resonanceThroughWidgets();
    void enterComputes();
    void takeOverAcrossWindows();
};

void TestShell::mainWindowGeometry_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("1024 x 768") << 15360 << 11520 << 14760 << 11020;
    QTest::addRow("1920 x 1080") << 28800 << 16200 << 28200 << 15700;
}

void TestShell::mainWindowGeometry()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QCOMPARE(shell::mainWindowGeometry({screenWidth, screenHeight}), (core::TwipsRect{300, 300, width, height}));
}

void TestShell::mainWindow()
{
    QCOMPARE(window_->objectName(), QString("MDIForm1"));
    QCOMPARE(window_->windowTitle(), QString("Berechnungen für den Elektronik- und Amateurfunkbereich"));
    QCOMPARE(window_->area()->background().color(), QColor(128, 128, 128));
    QCOMPARE(window_->area()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // Load step: register constants; activation step: the banner flag.
    QCOMPARE(window_->reg().pi.value(), 3.14159265);
    QCOMPARE(window_->reg().bannerzeigt, 1);
    QVERIFY(window_->reg().freq.empty());

    // Sized to the screen: outer size and place in twips.
    window_->applyOuterGeometry();
    const core::TwipsRect expected = shell::mainWindowGeometry(MainWindow::screenTwips());
    const QRect frame = window_->frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint(shell::toPixels(expected.left), shell::toPixels(expected.top)));
    QCOMPARE(frame.size(), QSize(shell::toPixels(expected.width), shell::toPixels(expected.height)));
}

void TestShell::menuStructure()
{
    const QList<QAction*> bar = window_->menuBar()->actions();
    QStringList top;
    for (QAction* a : bar)
        top << a->objectName() + "=" + a->text();
    QCOMPARE(top, (QStringList{"auswahl=&Auswahl", "desktop=&Desktop_frei", "ende=&Beenden", "info1=&Info"}));

    auto* auswahl = window_->findChild<QMenu*>("auswahl");
    QVERIFY(auswahl);
    QStringList names;
    for (QAction* a : auswahl->actions())
        names << (a->isSeparator() ? "-" + a->objectName() : a->objectName());
    QCOMPARE(names, (QStringList{"resfreq",      "xlimped",   "xcimped",  "induktif",  "kapazif",      "einlagspul",
                                 "einspulw",     "RCglied",   "RCglied2", "platkond",  "-trennlinie1", "svar",
                                 "-trennlinie2", "lverlaeng", "elverlae", "-trenn3",   "antvaria",     "-trenn4",
                                 "koaximp",      "skineff",   "leistung", "spanverst", "leistver",     "dqschnitt",
                                 "widpara",      "ntrafo",    "weiche12", "weiche18"}));
    QCOMPARE(menuEntry(*window_, "RCglied")->text(), QString("&R - C Glied  ( Tiefpaß )"));
    QCOMPARE(menuEntry(*window_, "svar")->text(), QString("Schwingkreis Variation"));

    auto* info = window_->findChild<QMenu*>("info1");
    QVERIFY(info);
    QStringList infoEntries;
    for (QAction* a : info->actions())
        infoEntries << a->objectName() + "=" + a->text();
    QCOMPARE(infoEntries, (QStringList{"autor=&Autor", "info2=&Kurze Anleitung"}));
}

void TestShell::showingTwiceOpensOne()
{
    menuEntry(*window_, "resfreq")->trigger();
    FormWindow* form = formOf(window_->windows().activeChild());
    QVERIFY(form);
    type(form, 1, "10");
    menuEntry(*window_, "kapazif")->trigger();
    QCOMPARE(window_->windows().activeChild()->widget()->objectName(), QString("Form6"));

    menuEntry(*window_, "resfreq")->trigger();
    QCOMPARE(formOf(window_->windows().activeChild()), form);
    QCOMPARE(read(form, 1), QString("10"));
    int form1Count = 0;
    for (QMdiSubWindow* sub : window_->area()->subWindowList())
        form1Count += sub->widget()->objectName() == "Form1";
    QCOMPARE(form1Count, 1);
}

void TestShell::closingDiscardsTheWindow()
{
    QMdiSubWindow* sub = window_->windows().show("Form1");
    type(formOf(sub), 1, "10");
    QPointer<QMdiSubWindow> closed = sub;
    sub->close();
    QVERIFY(!window_->windows().defaultInstance("Form1"));
    QTRY_VERIFY(closed.isNull());

    FormWindow* again = formOf(window_->windows().show("Form1"));
    QVERIFY(again);
    QCOMPARE(read(again, 1), QString());
}

void TestShell::resonanceWindowsLook()
{
    FormWindow* form6 = formOf(window_->windows().show("Form6"));
    const QColor background(255, 224, 192);
    QCOMPARE(form6->palette().color(QPalette::Window), background);

    auto* result = form6->findChild<QLabel*>("Label1(0)");
    QVERIFY(result);
    QCOMPARE(result->text(), QString("Kapazität [nF] :"));
    QVERIFY(result->font().bold());
    QCOMPARE(result->palette().color(QPalette::Window), background);
    QCOMPARE(result->buddy(), form6->field(3));
    auto* input = form6->findChild<QLabel*>("Label1(1)");
    QCOMPARE(input->text(), QString("Induktivität [uH] :"));
    QVERIFY(!input->font().bold());

    QCOMPARE(form6->button("Command1")->text(), QString("Rechnen"));
    QCOMPARE(form6->button("Command2")->text(), QString("Übernehmen"));
    QVERIFY(form6->button("Command2")->x() < form6->button("Command1")->x());
    QCOMPARE(form6->button("Command2")->width(), shell::toPixels(1125));

    FormWindow* form1 = formOf(window_->windows().show("Form1"));
    QVERIFY(form1->findChild<QLabel*>("Label3")->font().bold());
    QCOMPARE(form1->findChild<QLabel*>("Label2")->text(), QString("Kapazität [nF] :"));
    // Every field has a context menu with cut, copy and paste: the line edit's own,
    // with the entries of the windows that explore a calculator below it.
    QLineEdit* field = form1->field(1);
    field->setText("12");
    field->selectAll();
    emit field->customContextMenuRequested(QPoint(2, 2));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    menu->close();
    const QString all = entries.join('|');
    QVERIFY2(all.contains("\tCtrl+C|") && all.contains("\tCtrl+V|") && all.contains("\tCtrl+Z|"), qPrintable(all));
    QCOMPARE(entries.mid(entries.size() - 3),
             QStringList({"Ver&lauf …\tF2", "&Formel …\tF1", "&Zielwert …\tF3"})); // keys as above
}

void TestShell::tabOrder()
{
    FormWindow* form = formOf(window_->windows().show("Form1"));
    form->field(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->field(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->field(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->button("Command1")));
    QCOMPARE(form->field(3)->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(form->button("Command2")->focusPolicy(), Qt::ClickFocus);
}

void TestShell::resonanceThroughWidgets()
{
    menuEntry(*window_, "resfreq")->trigger();
    FormWindow* form = formOf(window_->windows().activeChild());
    type(form, 1, "10");
    type(form, 2, "100");
    press(form, "Command1");
    QCOMPARE(read(form, 3), QString(" .159"));

    type(form, 1, "abc");
    type(form, 2, "47");
    press(form, "Command1");
    QCOMPARE(read(form, 1), QString());
    QCOMPARE(read(form, 3), QString(" .232"));
}

void TestShell::enterComputes()
{
    FormWindow* form = formOf(window_->windows().show("Form7"));
    type(form, 1, "47");
    type(form, 2, "14.17");
    QTest::keyClick(form->field(2), Qt::Key_Return);
    QCOMPARE(read(form, 3), QString(" .0026"));
}

void TestShell::takeOverAcrossWindows()
{
    FormWindow* form1 = formOf(window_->windows().show("Form1"));
    type(form1, 1, "10");
    type(form1, 2, "100");
    press(form1, "Command1");

    menuEntry(*window_, "induktif")->trigger();
    FormWindow* form7 = formOf(window_->windows().activeChild());
    press(form7, "Command2");
    QCOMPARE(read(form7, 1), QString(" 100"));
    QCOMPARE(read(form7, 2), QString(" .159"));
    press(form7, "Command1");
    QCOMPARE(read(form7, 3), QString(" 10.0194"));

    menuEntry(*window_, "kapazif")->trigger();
    FormWindow* form6 = formOf(window_->windows().activeChild());
    press(form6, "Command2");
    // induk now holds what Form7 computed, cut to 3 decimals for the field
    QCOMPARE(read(form6, 1), QString(" 10.019"));
    QCOMPARE(read(form6, 2), QString(" .159"));
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
