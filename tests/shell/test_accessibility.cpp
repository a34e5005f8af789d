// What a screen reader sees: every window that the menu opens, walked through Qt's
// accessibility interfaces, names its fields by their labels, its buttons by their
// captions, itself by its title and its drawings by a description.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "calculators/registry.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/shapecanvas.h"

using shell::MainWindow;

namespace {

QString accessible(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QString();
}

QString withoutAccessKeys(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QLabel* labelOf(QWidget* field)
{
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == field) return label;
    return nullptr;
}

// Checks one child window; returns what is wrong with it, empty when nothing is.
QStringList faultsOf(QMdiSubWindow* sub)
{
    QStringList faults;
    const QString where = sub->widget()->objectName() + ": ";
    if (accessible(sub, QAccessible::Name) != sub->windowTitle())
        faults << where + "window named '" + accessible(sub, QAccessible::Name) + "'";
    // A window without a title (the antenna sketch) is named by its content.
    if (sub->windowTitle().isEmpty() && accessible(sub->widget(), QAccessible::Name).isEmpty())
        faults << where + "window without a title or a name";

    for (QLineEdit* field : sub->findChildren<QLineEdit*>()) {
        const QLabel* label = labelOf(field);
        const QString name = accessible(field, QAccessible::Name);
        if (!label)
            faults << where + field->objectName() + " has no label";
        else if (name.isEmpty() || name != label->text().trimmed())
            faults << where + field->objectName() + " named '" + name + "', label '" + label->text() + "'";
    }
    for (QAbstractButton* button : sub->findChildren<QAbstractButton*>()) {
        const QString name = accessible(button, QAccessible::Name);
        // A button without a caption (a table's corner) still says what it does.
        if (name.isEmpty() || (!button->text().isEmpty() && name != withoutAccessKeys(button->text())))
            faults << where + button->objectName() + " named '" + name + "', caption '" + button->text() + "'";
    }
    for (shell::ShapeCanvas* canvas : sub->findChildren<shell::ShapeCanvas*>()) {
        if (accessible(canvas, QAccessible::Name).isEmpty() || accessible(canvas, QAccessible::Description).isEmpty())
            faults << where + canvas->objectName() + " has no name or description";
    }
    // Anything the keyboard reaches must say what it is.
    for (QWidget* widget : sub->widget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)) continue; // above
        if (widget->focusPolicy() != Qt::NoFocus && accessible(widget, QAccessible::Name).isEmpty())
            faults << where + widget->objectName() + " (" + widget->metaObject()->className() + ") has no name";
    }
    return faults;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void mainWindowNamedByTitle();
    void everyWindowOfTheMenu();
    void checkerFindsAnUnnamedField();
    void fieldMenuEntriesEveryTime();
};

void TestAccessibility::mainWindowNamedByTitle()
{
    MainWindow window;
    QCOMPARE(accessible(&window, QAccessible::Name), window.windowTitle());
}

void TestAccessibility::everyWindowOfTheMenu()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSet<QString> kinds;
    QStringList faults;
    auto checkOpenWindows = [&] {
        for (QMdiSubWindow* sub : window.area()->subWindowList()) {
            faults << faultsOf(sub);
            kinds << sub->widget()->objectName();
        }
    };
    checkOpenWindows(); // the start banner
    for (QAction* entry : window.menuEntries()) {
        entry->trigger();
        checkOpenWindows();
    }
    // The worked examples open from the instructions window, not from the menu; the
    // windows that explore a calculator window from that window's own menu.
    window.windows().show("Form19");
    QMdiSubWindow* form1 = window.windows().show("Form1");
    for (const calculators::WindowKind& kind : calculators::windowKinds())
        if (kind.explores()) window.windows().explore(form1, shell::qs(kind.name()));
    checkOpenWindows();

    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // every window kind was looked at
    QCOMPARE(std::size_t(kinds.size()), calculators::windowKinds().size());
}

// The walk above is only worth something if it notices a field without a name.
void TestAccessibility::checkerFindsAnUnnamedField()
{
    MainWindow window;
    window.show();
    QMdiSubWindow* sub = window.windows().show("Form1");
    QVERIFY(sub);
    QVERIFY(faultsOf(sub).isEmpty());

    auto* stray = new QLineEdit(sub->widget());
    stray->setObjectName("Stray");
    auto* label = new QLabel("Stray [V] :", sub->widget());
    QCOMPARE(faultsOf(sub), QStringList{"Form1: Stray has no label"});
    label->setBuddy(stray);
    QVERIFY(faultsOf(sub).isEmpty());
    stray->setAccessibleName("Something else");
    QCOMPARE(faultsOf(sub).size(), 1);
}

// The entries that open the explorer windows, in every field's context menu, as a
// screen reader walks it: each time the menu opens, valid, a child of that menu,
// named with its key after a tab as the standard entries are.
void TestAccessibility::fieldMenuEntriesEveryTime()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMdiSubWindow* sub = window.windows().show("Form1");
    const QString copyKey = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);

    for (const char* name : {"Text1", "Text1", "Text2"}) {
        auto* field = sub->findChild<QLineEdit*>(name);
        QVERIFY(field);
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, name);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        QStringList names;
        QAccessibleInterface* formel = nullptr;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* entry = iface->child(i);
            QVERIFY(entry && entry->isValid());
            QCOMPARE(entry->parent(), iface);
            names << entry->text(QAccessible::Name);
            if (names.last().startsWith("Formel")) formel = entry;
        }
        QVERIFY2(names.contains("Verlauf …\tF2") && names.contains("Formel …\tF1"), qPrintable(names.join('|')));
        // The standard entries carry their keys the same way.
        QVERIFY(std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.endsWith('\t' + copyKey); }));

        if (name == QLatin1String("Text2")) {
            // Pressed as a screen reader presses it, it opens the window.
            QVERIFY(formel && formel->actionInterface());
            formel->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(window.windows().explorerOf(sub, "Formel"));
        }
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the menu is gone, as after a click
        window.windows().area()->setActiveSubWindow(sub);
    }
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
