// The Zielwert window through its widgets: a target typed, the input solved for, the
// answer written into the calculator window with "In das Fenster übernehmen" and
// computed there; standard parts as targets; bad targets explained.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <cstring>

#include "guitest.h"
#include "shell/explorers/zielwertwindow.h"

using namespace guitest;
using shell::FormWindow;
using shell::ZielwertWindow;

namespace {

ZielwertWindow* zielwertOf(QMdiSubWindow* sub)
{
    return sub ? qobject_cast<ZielwertWindow*>(sub->widget()) : nullptr;
}

template <class W> W* child(ZielwertWindow* window, const char* name)
{
    W* widget = window->findChild<W*>(QString::fromLatin1(name));
    if (!widget) qFatal("no %s in the Zielwert window", name);
    return widget;
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QCoreApplication::processEvents(); // the window solves once the burst of keys is in
}

QString cell(ZielwertWindow* window, int row, int column)
{
    const QTableWidgetItem* item = window->solutions()->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestZielwert : public ShellTest {
    Q_OBJECT
private slots:
    void opensOnTheWindowsOwnResult();
    void solvesAndWritesBack();
    void standardPartAsTarget();
    void badTargets_data();
    void badTargets();
    void solvingLeavesTheWindowAlone();

protected:
    void prepare() override { clearBanner(); }

    // The calculator window with the texts typed and computed, and its Zielwert by F3.
    ZielwertWindow* open(const char* kind, const QStringList& texts, QMdiSubWindow** calculator = nullptr)
    {
        QMdiSubWindow* sub = window_->windows().show(kind);
        FormWindow* form = formOf(sub);
        for (int i = 0; i < texts.size(); ++i)
            type(form, i + 1, texts[i]);
        form->compute();
        if (calculator) *calculator = sub;
        QTest::keyClick(form->field(1), Qt::Key_F3);
        return zielwertOf(window_->windows().explorerOf(sub, "Zielwert"));
    }
};

void TestZielwert::opensOnTheWindowsOwnResult()
{
    ZielwertWindow* zielwert = open("Form1", {"10", "100"});
    QVERIFY(zielwert);
    QCOMPARE(child<QComboBox>(zielwert, "ergebnis")->currentText(), QString("Frequenz [MHz]"));
    QCOMPARE(child<QLineEdit>(zielwert, "zielwert")->text(), QString(".159"));
    QCOMPARE(child<QComboBox>(zielwert, "gesucht")->currentText(), QString("Induktivität [uH]"));
    // A frequency is no part: no standard values.
    QVERIFY(!child<QComboBox>(zielwert, "reihe")->isVisibleTo(zielwert));
    // The window's own result is reached by its own input.
    QVERIFY(zielwert->solutions()->rowCount() >= 1);
    QCOMPARE(cell(zielwert, 0, 1), QString(" .159")); // the input's column, then the frequency
}

void TestZielwert::solvesAndWritesBack()
{
    // Which capacitance gives 7.1 MHz with 4.7 µH?
    QMdiSubWindow* sub = nullptr;
    ZielwertWindow* zielwert = open("Form1", {"4.7", "100"}, &sub);
    child<QComboBox>(zielwert, "gesucht")->setCurrentIndex(1);
    typeInto(child<QLineEdit>(zielwert, "zielwert"), "7,1"); // a comma is the decimal mark here
    QCoreApplication::processEvents();
    QCOMPARE(zielwert->solutions()->rowCount(), 1);
    const QString capacitance = cell(zielwert, 0, 0);
    QCOMPARE(cell(zielwert, 0, 1), QString(" 7.1"));
    QCOMPARE(cell(zielwert, 0, 2), QString("0.00 %"));
    QTest::mouseClick(child<QPushButton>(zielwert, "uebernehmen"), Qt::LeftButton);
    FormWindow* form = formOf(sub);
    QCOMPARE(read(form, 2), capacitance);
    QCOMPARE(read(form, 3), QString(" 7.1"));

    // Typed by hand and computed with the window's own button, the answer gives the same.
    type(form, 3, "");
    type(form, 2, capacitance.trimmed());
    press(form, "Command1");
    QCOMPARE(read(form, 3), QString(" 7.1"));
}

void TestZielwert::standardPartAsTarget()
{
    // The crossover at 8 Ω and 3 kHz wants 4.68 µF; which crossing do the E12 parts give?
    QMdiSubWindow* sub = nullptr;
    ZielwertWindow* zielwert = open("Form23", {"8", "3000"}, &sub);
    FormWindow* form = formOf(sub);
    QCOMPARE(read(form, 4), QString(" 4.68"));
    auto* result = child<QComboBox>(zielwert, "ergebnis");
    result->setCurrentIndex(1);
    QCOMPARE(result->currentText(), QString("C [uF]"));
    QCoreApplication::processEvents();
    auto* series = child<QComboBox>(zielwert, "reihe");
    QVERIFY(series->isVisibleTo(zielwert));
    QCOMPARE(series->currentText(), QString("E12"));
    auto* target = child<QLineEdit>(zielwert, "zielwert");
    QCOMPARE(target->text(), QString("4.68"));
    QPushButton* below = child<QPushButton>(zielwert, "darunter");
    QPushButton* above = child<QPushButton>(zielwert, "darueber");
    QCOMPARE(below->text(), QString("darunter: 3.9 (-16.67 %)"));
    QCOMPARE(above->text(), QString("darüber: 4.7 (+0.43 %)"));
    series->setCurrentIndex(2); // E24
    QCoreApplication::processEvents();
    QCOMPARE(below->text(), QString("darunter: 4.3 (-8.12 %)"));

    // The part above made the target, solved for the crossing frequency.
    QTest::mouseClick(above, Qt::LeftButton);
    child<QComboBox>(zielwert, "gesucht")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QCOMPARE(target->text(), QString("4.7"));
    QCOMPARE(above->text(), QString("darüber: 4.7 (+0.43 %)")); // both neighbours stay in sight
    QCOMPARE(zielwert->solutions()->rowCount(), 1);
    QCOMPARE(cell(zielwert, 0, 2), QString(" 4.7"));
    QTest::mouseClick(child<QPushButton>(zielwert, "uebernehmen"), Qt::LeftButton);
    // What the window said is what the calculator shows.
    QCOMPARE(read(form, 2), cell(zielwert, 0, 0));
    QCOMPARE(read(form, 3), cell(zielwert, 0, 1));
    QCOMPARE(read(form, 4), QString(" 4.7"));
}

void TestZielwert::badTargets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("letters") << "abc"
                             << "Zielwert „abc“ ist keine Zahl.";
    QTest::addRow("trailing characters") << "7.1 MHz"
                                         << "Zielwert „7.1 MHz“ ist keine Zahl.";
    QTest::addRow("empty") << ""
                           << "Bitte einen Zielwert eingeben.";
    QTest::addRow("beyond a double") << "1e400"
                                     << "Zielwert „1e400“ ist zu groß oder zu klein für eine Rechnung.";
    QTest::addRow("never negative") << "-3"
                                    << "Dieses Ergebnis wird nie negativ.";
}

void TestZielwert::badTargets()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ZielwertWindow* zielwert = open("Form1", {"4.7", "100"});
    auto* target = child<QLineEdit>(zielwert, "zielwert");
    typeInto(target, typed);
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(zielwert, "meldung")->text(), message);
    QCOMPARE(target->text(), typed); // what the user typed stays
    QCOMPARE(zielwert->solutions()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(zielwert, "uebernehmen")->isEnabled());
}

void TestZielwert::solvingLeavesTheWindowAlone()
{
    QMdiSubWindow* sub = nullptr;
    ZielwertWindow* zielwert = open("Form2", {"2", "5", "40"}, &sub);
    FormWindow* form = formOf(sub);
    const core::Fields before = form->fieldTexts();
    core::Module1 regBefore = form->reg();
    for (int input = 0; input < 3; ++input) {
        child<QComboBox>(zielwert, "gesucht")->setCurrentIndex(input);
        typeInto(child<QLineEdit>(zielwert, "zielwert"), "11");
        QCoreApplication::processEvents();
        QVERIFY(zielwert->solutions()->rowCount() >= 1);
    }
    QVERIFY(form->fieldTexts() == before);
    QCOMPARE(std::memcmp(&form->reg(), &regBefore, sizeof regBefore), 0);
}

QTEST_MAIN(TestZielwert)
#include "test_zielwert.moc"
