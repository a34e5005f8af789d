// The keyboard in the calculator windows: where the cursor stands when a window
// opens, and the numeric keypad's decimal key.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QtTest>

#include "calculators/registry.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"

using shell::MainWindow;

namespace {

// The calculator kinds: every kind built from its fields.
QStringList calculatorKinds()
{
    QStringList kinds;
    for (const calculators::WindowKind& kind : calculators::windowKinds())
        if (!kind.handMade) kinds << shell::qs(kind.name());
    return kinds;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cursorInFirstTabStopOnOpening_data();
    void cursorInFirstTabStopOnOpening();
    void keypadDecimalKeyTypesAPoint_data();
    void keypadDecimalKeyTypesAPoint();

private:
    MainWindow* window_ = nullptr;
};

void TestKeyboard::init()
{
    window_ = new MainWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->windows().clearDesktop();
}

void TestKeyboard::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void TestKeyboard::cursorInFirstTabStopOnOpening_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : calculatorKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// The first input a user types into is the first field the Tab key visits: in
// Form21 the diameter, as its current density holds "3" already and is no tab stop.
void TestKeyboard::cursorInFirstTabStopOnOpening()
{
    QFETCH(QString, kind);
    auto* form = qobject_cast<shell::FormWindow*>(shell::WindowManager::content(window_->windows().show(kind)));
    QVERIFY(form);
    QLineEdit* first = nullptr;
    for (const core::FieldSpec& spec : form->description().fields)
        if (QLineEdit* edit = form->field(spec.text); !first && (edit->focusPolicy() & Qt::TabFocus)) first = edit;
    if (!first) QSKIP("no input field");
    QTRY_COMPARE(QApplication::focusWidget(), first);
    if (kind == "Form21") QCOMPARE(first->objectName(), QString("Text2"));

    // Closed and opened again, the new window starts there too.
    window_->windows().close(kind);
    form = qobject_cast<shell::FormWindow*>(shell::WindowManager::content(window_->windows().show(kind)));
    QTRY_COMPARE(QApplication::focusWidget(), form->field(first->objectName().mid(4).toInt()));
}

void TestKeyboard::keypadDecimalKeyTypesAPoint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");
    // A German keypad's decimal key sends ",", an English one ".": both type a point.
    QTest::newRow("German keypad, input")
        << "Form1" << 1 << Qt::Key_Comma << Qt::KeyboardModifiers(Qt::KeypadModifier) << "1.5";
    QTest::newRow("English keypad, input")
        << "Form1" << 1 << Qt::Key_Period << Qt::KeyboardModifiers(Qt::KeypadModifier) << "1.5";
    QTest::newRow("German keypad, result field")
        << "Form1" << 3 << Qt::Key_Comma << Qt::KeyboardModifiers(Qt::KeypadModifier) << "1.5";
    QTest::newRow("German keypad, transformer")
        << "Form16" << 18 << Qt::Key_Comma << Qt::KeyboardModifiers(Qt::KeypadModifier) << "1.5";
    // The main keyboard's comma is a comma: the program's numbers stop there.
    QTest::newRow("main keyboard comma") << "Form1" << 1 << Qt::Key_Comma << Qt::KeyboardModifiers() << "1,5";
}

void TestKeyboard::keypadDecimalKeyTypesAPoint()
{
    QFETCH(QString, kind);
    QFETCH(int, field);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);
    auto* form = qobject_cast<shell::FormWindow*>(shell::WindowManager::content(window_->windows().show(kind)));
    QVERIFY(form);
    QLineEdit* edit = form->field(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(edit, key, modifiers);
    QTest::keyClick(edit, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(edit->text(), shown);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
