// The windows that explore a calculator window ("Verlauf", "Formel", "Zielwert") as the window
// manager handles them: their entries and keys, one per calculator window, beside it,
// gone with it and with "&Desktop_frei". Their contents have tests of their own; here
// a plain stand-in shows which calculator window it was opened for.
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/placement.h"
#include "shell/desktop/windowmanager.h"
#include "shell/explorers/formelwindow.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/toolkit/formwindow.h"

using guitest::formOf;
using shell::FormWindow;
using shell::WindowManager;

namespace {

class StandIn : public shell::ChildForm {
public:
    StandIn(const core::FormDescription& own, FormWindow& calculator) : ChildForm(own), calculator_(&calculator)
    {
        setWindowTitle(QString("%1 – %2").arg(shell::qs(own.caption), calculator.windowTitle()));
    }
    FormWindow* calculator() const { return calculator_; }

private:
    FormWindow* calculator_;
};

StandIn* standIn(QMdiSubWindow* sub)
{
    return sub ? dynamic_cast<StandIn*>(sub->widget()) : nullptr;
}

QAction* entry(QMdiSubWindow* calculator, const char* name)
{
    return calculator->findChild<QAction*>(name);
}

} // namespace

class TestExplore : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void entriesOfEveryCalculator();
    void keysOpenForTheActiveCalculator_data();
    void keysOpenForTheActiveCalculator();
    void helpKeyElsewhereOpensTheInstructions();
    void closesWithItsCalculator();
    void clearingClosesThemAndTheCopies();
    void titles_data();
    void titles();
    void titlesOfCopies();

protected:
    void prepare() override
    {
        clearBanner();
        for (const char* kind : {"Verlauf", "Formel", "Zielwert"}) {
            window_->windows().setExplorerFactory(
                kind, [](const auto& own, FormWindow& calculator) { return new StandIn(own, calculator); });
        }
    }
};

void TestExplore::entriesOfEveryCalculator()
{
    // Every calculator window: in its system menu where it has one, and in its
    // fields' context menus, which the windows without a system menu have too.
    WindowManager& windows = window_->windows();
    for (const calculators::WindowKind& kind : windows.kinds()) {
        if (!kind.form->compute) continue;
        QMdiSubWindow* sub = windows.show(shell::qs(kind.name()));
        QVERIFY2(WindowManager::isCalculator(sub), kind.form->name.data());
        QAction* verlauf = entry(sub, "verlauf");
        QAction* formel = entry(sub, "formel");
        QAction* zielwert = entry(sub, "zielwert");
        QVERIFY(verlauf && formel && zielwert);
        QCOMPARE(zielwert->text(), QString("&Zielwert …"));
        QCOMPARE(zielwert->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(verlauf->text(), QString("Ver&lauf …"));
        QCOMPARE(verlauf->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(formel->text(), QString("&Formel …"));
        QCOMPARE(formel->shortcut(), QKeySequence(Qt::Key_F1));
        if (QMenu* menu = sub->systemMenu()) {
            QVERIFY(menu->actions().contains(verlauf));
            QVERIFY(menu->actions().contains(formel));
            QVERIFY(menu->actions().contains(zielwert));
        } else {
            QCOMPARE(kind.form->frame, core::Frame::NoClose);
        }
        QCOMPARE(formOf(sub)->field(1)->contextMenuPolicy(), Qt::CustomContextMenu);

        formel->trigger();
        QMdiSubWindow* opened = windows.explorerOf(sub, "Formel");
        QVERIFY(opened);
        QCOMPARE(standIn(opened)->calculator(), formOf(sub));
        QCOMPARE(opened->windowTitle(), "Formel – " + sub->windowTitle());
    }
    // The other windows have none.
    for (const char* kind : {"Form11", "Form17", "Form18", "Form19"}) {
        QMdiSubWindow* sub = windows.show(kind);
        QVERIFY(!WindowManager::isCalculator(sub));
        QVERIFY(!entry(sub, "verlauf"));
        QVERIFY(!windows.explore(sub, "Verlauf"));
    }
}

void TestExplore::keysOpenForTheActiveCalculator_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("explorer");
    QTest::addRow("F2 in Form1") << "Form1" << false << int(Qt::Key_F2) << "Verlauf";
    QTest::addRow("F1 in Form1") << "Form1" << false << int(Qt::Key_F1) << "Formel";
    QTest::addRow("F2 in a copy of Form12") << "Form12" << true << int(Qt::Key_F2) << "Verlauf";
    QTest::addRow("F1 in Form16") << "Form16" << false << int(Qt::Key_F1) << "Formel";
    QTest::addRow("F3 in Form23") << "Form23" << false << int(Qt::Key_F3) << "Zielwert";
    QTest::addRow("F3 in a copy of Form22") << "Form22" << true << int(Qt::Key_F3) << "Zielwert";
}

void TestExplore::keysOpenForTheActiveCalculator()
{
    QFETCH(QString, kind);
    QFETCH(bool, copy);
    QFETCH(int, key);
    QFETCH(QString, explorer);
    WindowManager& windows = window_->windows();
    QMdiSubWindow* calculator = windows.show(kind);
    if (copy) calculator = windows.makeCopy(calculator);
    QCOMPARE(windows.activeChild(), calculator);
    const core::Fields texts = formOf(calculator)->fieldTexts();
    const int copies = window_->reg().copies();

    QLineEdit* field = formOf(calculator)->field(1);
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key));
    QMdiSubWindow* opened = windows.explorerOf(calculator, explorer);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), explorer);
    QCOMPARE(windows.activeChild(), opened);
    QCOMPARE(standIn(opened)->calculator(), formOf(calculator));
    // Beside its calculator window, inside the main window, resizable.
    QVERIFY(!opened->geometry().intersects(calculator->geometry()));
    QVERIFY(QRect(QPoint(0, 0), window_->area()->viewport()->size()).contains(opened->geometry()));
    QVERIFY(opened->minimumSize() != opened->maximumSize());
    // Opening it changes nothing of the calculator window or the counters.
    QCOMPARE(formOf(calculator)->fieldTexts(), texts);
    QCOMPARE(window_->reg().copies(), copies);

    // The key again, from the calculator window: the same window, to the front.
    windows.area()->setActiveSubWindow(calculator);
    QTest::keyClick(formOf(calculator)->field(1), Qt::Key(key));
    QCOMPARE(windows.activeChild(), opened);
    int count = 0;
    for (QMdiSubWindow* sub : windows.area()->subWindowList())
        count += sub->objectName() == explorer;
    QCOMPARE(count, 1);
}

void TestExplore::helpKeyElsewhereOpensTheInstructions()
{
    WindowManager& windows = window_->windows();
    QTest::keyClick(window_, Qt::Key_F2); // nothing to explore: nothing opens
    QVERIFY(windows.area()->subWindowList().isEmpty());
    QTest::keyClick(window_, Qt::Key_F1);
    QVERIFY(windows.defaultInstance("Form18"));
    QCOMPARE(windows.activeChild(), windows.defaultInstance("Form18"));

    // F1 in an explorer window is no calculator's either.
    QMdiSubWindow* verlauf = windows.explore(windows.show("Form3"), "Verlauf");
    windows.close("Form18");
    windows.area()->setActiveSubWindow(verlauf);
    QTest::keyClick(verlauf->widget(), Qt::Key_F1);
    QCOMPARE(windows.activeChild(), windows.defaultInstance("Form18"));
}

void TestExplore::closesWithItsCalculator()
{
    WindowManager& windows = window_->windows();
    QMdiSubWindow* form1 = windows.show("Form1");
    QMdiSubWindow* form3 = windows.show("Form3");
    QPointer<QMdiSubWindow> verlauf1 = windows.explore(form1, "Verlauf");
    QPointer<QMdiSubWindow> formel1 = windows.explore(form1, "Formel");
    QPointer<QMdiSubWindow> verlauf3 = windows.explore(form3, "Verlauf");
    QVERIFY(verlauf1 && formel1 && verlauf3 && verlauf1 != verlauf3);

    form1->close();
    QTRY_VERIFY(!verlauf1 && !formel1);
    QVERIFY(verlauf3 && verlauf3->isVisible());
    // Closed on its own, it opens anew from its calculator window.
    verlauf3->close();
    QTRY_VERIFY(!verlauf3);
    QVERIFY(windows.explore(form3, "Verlauf"));
}

void TestExplore::clearingClosesThemAndTheCopies()
{
    WindowManager& windows = window_->windows();
    QMdiSubWindow* coax = windows.show("Form12");
    QMdiSubWindow* copy = windows.makeCopy(coax);
    windows.makeCopy(coax);
    windows.explore(copy, "Verlauf");
    windows.explore(windows.show("Form1"), "Formel");
    windows.explore(coax, "Formel"); // the active window while the desktop is cleared

    window_->findChild<QAction*>("desktop")->trigger();
    QTRY_VERIFY(windows.area()->subWindowList().isEmpty());
    QCOMPARE(window_->reg().copies(), 0);
}

void TestExplore::titles_data()
{
    QTest::addColumn<QString>("explorer");
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("title");
    QTest::addRow("default instance") << "Verlauf"
                                      << "Resonanzfrequenz" << 0 << "Verlauf – Resonanzfrequenz";
    QTest::addRow("caption with a leading blank") << "Formel"
                                                  << " XL - Impedanz" << 0 << "Formel – XL - Impedanz";
    QTest::addRow("caption with a trailing blank, a copy")
        << "Verlauf"
        << "Drahtquerschnitt / zul. Strom [A] " << 2 << "Verlauf – Drahtquerschnitt / zul. Strom [A] (Kopie 2)";
    QTest::addRow("blanks inside the caption") << "Formel"
                                               << "Leistung ( Vpp )" << 1 << "Formel – Leistung ( Vpp ) (Kopie 1)";
}

void TestExplore::titles()
{
    QFETCH(QString, explorer);
    QFETCH(QString, calculator);
    QFETCH(int, copy);
    QFETCH(QString, title);
    QCOMPARE(shell::explorerTitle(explorer, calculator, copy), title);
}

// The real Verlauf and Formel windows of a default instance and its copies: each
// names its own calculator window, and a number freed by "&Desktop_frei" is used again.
void TestExplore::titlesOfCopies()
{
    WindowManager& windows = window_->windows();
    windows.setExplorerFactory("Verlauf", shell::createVerlaufWindow);
    windows.setExplorerFactory("Formel", shell::createFormelWindow);
    QMdiSubWindow* power = windows.show("Form25");
    QMdiSubWindow* first = windows.makeCopy(power);
    QMdiSubWindow* second = windows.makeCopy(first);
    const struct {
        QMdiSubWindow* calculator;
        const char* explorer;
        QString title;
    } cases[] = {{power, "Verlauf", "Verlauf – Leistung ( Vpp )"},
                 {first, "Verlauf", "Verlauf – Leistung ( Vpp ) (Kopie 1)"},
                 {second, "Verlauf", "Verlauf – Leistung ( Vpp ) (Kopie 2)"},
                 {second, "Formel", "Formel – Leistung ( Vpp ) (Kopie 2)"}};
    for (const auto& c : cases) {
        QMdiSubWindow* sub = windows.explore(c.calculator, c.explorer);
        QVERIFY(sub);
        QCOMPARE(sub->windowTitle(), c.title);
        if (QString(c.explorer) == "Formel") QCOMPARE(sub->widget()->accessibleName(), c.title);
    }
    // The copy's own title is its kind's caption, as the menu's window has it.
    QCOMPARE(second->windowTitle(), power->windowTitle());

    window_->findChild<QAction*>("desktop")->trigger();
    QMdiSubWindow* again = windows.makeCopy(windows.show("Form12"));
    QCOMPARE(windows.explore(again, "Formel")->windowTitle(), "Formel – Koax - Impedanz (Kopie 1)");
    QMdiSubWindow* xl = windows.show("Form3");
    QCOMPARE(windows.explore(xl, "Formel")->windowTitle(), "Formel – XL - Impedanz");
}

QTEST_MAIN(TestExplore)
#include "test_explore.moc"
