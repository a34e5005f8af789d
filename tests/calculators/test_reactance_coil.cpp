// The reactance and single-layer coil windows' "Rechnen" and "Übernehmen" on field
// texts and the register.
#include <QtTest>
#include <cmath>

#include "calculators/resonance/coil.h"
#include "calculators/resonance/resonance_forms.h"
#include "formtest.h"

using namespace core;
using namespace formtest;

class TestReactanceCoil : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void takeOverDecimals_data();
    void takeOverDecimals();
    void freshWindow_data();
    void freshWindow();
    void reactanceStoresOnlyItsInputs();
    void coilTakeOverChain();
    void undefinedCoil_data();
    void undefinedCoil();
};

void TestReactanceCoil::compute_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addRow("Form3 loading coil at 14.17 MHz")
        << "Form3" << QStringList{"11.249", "14.17"} << QStringList{" 1001.5"};
    QTest::addRow("Form3 truncated, not rounded") << "Form3" << QStringList{"1", "1"} << QStringList{" 6.2"};
    QTest::addRow("Form4 100 nF") << "Form4" << QStringList{"100", "14.17"} << QStringList{" .1"};
    QTest::addRow("Form4 1 nF 1 MHz") << "Form4" << QStringList{"1", "1"} << QStringList{" 159.1"};
    QTest::addRow("Form4 .1 nF 1 MHz") << "Form4" << QStringList{"0.1", "1"} << QStringList{" 1591.5"};
    QTest::addRow("Form4 below .1 ohm") << "Form4" << QStringList{"100000", "1000"} << QStringList{" 0"};
    QTest::addRow("Form5 loading coil") << "Form5" << QStringList{"2", "5", "11.249"} << QStringList{" 40.7", " 1.22"};
    QTest::addRow("Form5 small coil") << "Form5" << QStringList{"0.8", "1", "2.071"} << QStringList{" 20.9", " .47"};
    QTest::addRow("Form5 unit coil") << "Form5" << QStringList{"1", "1", "1"} << QStringList{" 12", " .83"};
    // 10.06 turns show as 10, but the wire comes from 10.06: .99, not 1.
    QTest::addRow("Form5 wire from full turns")
        << "Form5" << QStringList{"1", "1", "0.7"} << QStringList{" 10", " .99"};
    QTest::addRow("Form2 40.7 turns") << "Form2" << QStringList{"2", "5", "40.7"} << QStringList{" 11.235"};
    QTest::addRow("Form2 small coil") << "Form2" << QStringList{"0.8", "1", "20.9"} << QStringList{" 2.058"};
    QTest::addRow("Form2 negative k") << "Form2" << QStringList{"200", "1", "1"} << QStringList{"-13.794"};
}

void TestReactanceCoil::compute()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    formtest::checkCompute(form, inputs, results);
}

void TestReactanceCoil::takeOverDecimals_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("filled");
    QTest::addRow("Form3") << "Form3" << QStringList{" 11.249", " 14.174"};
    QTest::addRow("Form4") << "Form4" << QStringList{" 4.567", " 14.174"};
    QTest::addRow("Form2 all with one decimal") << "Form2" << QStringList{" 2.9", " 5.4", " 40.7"};
    QTest::addRow("Form5 inductance with three") << "Form5" << QStringList{" 2.9", " 5.4", " 11.249"};
}

void TestReactanceCoil::takeOverDecimals()
{
    QFETCH(QString, form);
    QFETCH(QStringList, filled);
    Module1 reg = registerWithDecimals();
    QCOMPARE(takeOverIntoEmpty(formtest::form(form), reg), filled);
}

void TestReactanceCoil::freshWindow_data()
{
    QTest::addColumn<QString>("form");
    for (const char* name : {"Form2", "Form3", "Form4", "Form5"})
        QTest::addRow("%s", name) << name;
}

void TestReactanceCoil::freshWindow()
{
    QFETCH(QString, form);
    checkFreshWindow(formtest::form(form));
}

void TestReactanceCoil::reactanceStoresOnlyItsInputs()
{
    // After the resonance window computed 0.15915... MHz from 10 uH and 100 nF.
    Module1 reg = freshRegister();
    Fields resonance = fieldsOf({"10", "100"});
    QVERIFY(core::calculate(resonance::form1(), resonance, reg));

    Fields form3;
    core::takeOver(formtest::form("Form3"), form3, reg);
    QCOMPARE(textsFrom(form3, 1, 2), (QStringList{" 10", " .159"}));
    QVERIFY(core::calculate(resonance::form3(), form3, reg));
    QCOMPARE(text(form3, 3), QString(" 9.9"));
    QCOMPARE(reg.freq.value(), 0.159);
    QCOMPARE(reg.induk.value(), 10.0);
    QCOMPARE(reg.kapaz.value(), 100.0);

    Fields form4 = fieldsOf({"47", ""});
    QVERIFY(core::calculate(resonance::form4(), form4, reg));
    QCOMPARE(text(form4, 2), QString());
    QCOMPARE(reg.kapaz.value(), 47.0);
    QCOMPARE(reg.freq.value(), 0.159);
    QCOMPARE(reg.induk.value(), 10.0);
}

void TestReactanceCoil::coilTakeOverChain()
{
    Module1 reg = freshRegister();
    Fields form5 = fieldsOf({"2", "5", "11.249"});
    QVERIFY(core::calculate(resonance::form5(), form5, reg));
    QVERIFY(std::abs(reg.windg.value() - 40.7253) < 1e-4); // stored untruncated
    QVERIFY(reg.induk.value() == 11.249);

    Fields form2;
    core::takeOver(formtest::form("Form2"), form2, reg);
    QCOMPARE(textsFrom(form2, 1, 3), (QStringList{" 2", " 5", " 40.7"}));
    QVERIFY(core::calculate(resonance::form2(), form2, reg));
    QCOMPARE(reg.windg.value(), 40.7);
    QCOMPARE(text(form2, 4), QString(" 11.235"));
    QVERIFY(reg.induk.value() >= 11.235 && reg.induk.value() < 11.236); // stored untruncated
}

// Where the coil formula has no finite value nothing is shown or stored.
void TestReactanceCoil::undefinedCoil_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("storedTurns"); // windg afterwards; empty: never stored

    // With D = 152.190241179396 l the correction k is exactly 0.
    const QString kZero = "152.19024117939608";
    QVERIFY(resonance::coilCorrection(kZero.toDouble(), 1) == 0.0);
    QTest::addRow("Form2 k = 0 divides by 0") << "Form2" << QStringList{kZero, "1", "1"} << QStringList{"old"} << "1";
    QTest::addRow("Form5 k < 0, no real root")
        << "Form5" << QStringList{"200", "1", "1"} << QStringList{"old", "old"} << "";
    // k = 0 gives 0 turns, a number, but no wire for them.
    QTest::addRow("Form5 k = 0, no wire for 0 turns")
        << "Form5" << QStringList{kZero, "1", "1"} << QStringList{" 0", "old"} << "0";
}

void TestReactanceCoil::undefinedCoil()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QString, storedTurns);
    Module1 reg = freshRegister();
    Fields fields = fieldsOf(inputs + QStringList{"old", "old"});
    QVERIFY(core::calculate(formtest::form(form), fields, reg));
    QCOMPARE(textsFrom(fields, 4, int(results.size())), results);
    if (form == "Form2") QVERIFY(reg.induk.empty());
    QCOMPARE(reg.windg.empty() ? QString() : QString::number(reg.windg.value()), storedTurns);
}

QTEST_APPLESS_MAIN(TestReactanceCoil)
#include "test_reactance_coil.moc"
