// The resonance windows' "Rechnen" and "Übernehmen" on field texts and the register.
#include <QtTest>

#include "calculators/registry.h"
#include "calculators/resonance/resonance_forms.h"
#include "formtest.h"

using namespace core;
using namespace formtest;

class TestResonance : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void form1KeepsFullPrecision();
    void clearedFieldComputesWithRegister();
    void guardStopsWithoutResult();
    void takeOverChain();
    void nonFiniteResultIsNotShown();
    void descriptions();
};

void TestResonance::compute_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result");
    QTest::addRow("Form1 10 uH 100 nF") << "Form1" << QStringList{"10", "100"} << " .159";
    QTest::addRow("Form1 truncated, not rounded") << "Form1" << QStringList{"1", "1"} << " 5.032";
    QTest::addRow("Form7 four decimals") << "Form7" << QStringList{"47", "14.17"} << " .0026";
    QTest::addRow("Form6") << "Form6" << QStringList{"2.5", "14.17"} << " .05";
    QTest::addRow("Form6 comma stops") << "Form6" << QStringList{"2,5", "14.17"} << " .063";
    QTest::addRow("Form7 from take-over values") << "Form7" << QStringList{" 100", " .159"} << " 10.0194";
    QTest::addRow("Form6 from take-over values") << "Form6" << QStringList{" 10", " .159"} << " 100.194";
}

void TestResonance::compute()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    Module1 reg = freshRegister();
    const FormDescription* description = calculators::findForm(form.toStdString());
    QVERIFY(description);
    Fields fields = fieldsOf(inputs);
    QVERIFY(core::calculate(*description, fields, reg));
    QCOMPARE(text(fields, 3), result);
    QCOMPARE(text(fields, 1), inputs[0]);
    QCOMPARE(text(fields, 2), inputs[1]);
}

void TestResonance::form1KeepsFullPrecision()
{
    Module1 reg = freshRegister();
    Fields fields = fieldsOf({"10", "100"});
    core::calculate(resonance::form1(), fields, reg);
    QCOMPARE(reg.induk.value(), 10.0);
    QCOMPARE(reg.kapaz.value(), 100.0);
    QVERIFY(qAbs(reg.freq.value() - 0.15915494327) < 1e-10);
}

void TestResonance::clearedFieldComputesWithRegister()
{
    Module1 reg = freshRegister();
    Fields first = fieldsOf({"10", "100"});
    core::calculate(resonance::form1(), first, reg);

    Fields fields = fieldsOf({"abc", "47"});
    QVERIFY(core::calculate(resonance::form1(), fields, reg));
    QCOMPARE(text(fields, 1), QString());
    QCOMPARE(text(fields, 3), QString(" .232"));
    QCOMPARE(reg.induk.value(), 10.0);
}

void TestResonance::guardStopsWithoutResult()
{
    Module1 reg = freshRegister();
    Fields fields = fieldsOf({"10", "", "old"});
    QVERIFY(!core::calculate(resonance::form1(), fields, reg));
    QCOMPARE(reg.induk.value(), 10.0);
    QVERIFY(reg.kapaz.empty());
    QVERIFY(reg.freq.empty());
    QCOMPARE(text(fields, 2), QString());
    QCOMPARE(text(fields, 3), QString("old"));

    // At start-up: "Übernehmen" fills " 0", then "Rechnen" clears both and shows nothing.
    Module1 fresh = freshRegister();
    const FormDescription& form1 = *calculators::findForm("Form1");
    Fields empty;
    core::takeOver(form1, empty, fresh);
    QCOMPARE(text(empty, 1), QString(" 0"));
    QCOMPARE(text(empty, 2), QString(" 0"));
    QVERIFY(fresh.induk.empty());
    QVERIFY(!core::calculate(form1, empty, fresh));
    QCOMPARE(text(empty, 1), QString());
    QCOMPARE(text(empty, 2), QString());
    QCOMPARE(text(empty, 3), QString());
}

void TestResonance::takeOverChain()
{
    Module1 reg = freshRegister();
    Fields form1 = fieldsOf({"10", "100"});
    core::calculate(resonance::form1(), form1, reg);

    Fields form7;
    core::takeOver(*calculators::findForm("Form7"), form7, reg);
    QCOMPARE(text(form7, 1), QString(" 100"));
    QCOMPARE(text(form7, 2), QString(" .159"));
    QVERIFY(core::calculate(resonance::form7(), form7, reg));
    QCOMPARE(reg.freq.value(), 0.159);
    QCOMPARE(text(form7, 3), QString(" 10.0194"));
}

void TestResonance::nonFiniteResultIsNotShown()
{
    // L * C * 1e-15 underflows to 0: the frequency would be infinite.
    Module1 reg = freshRegister();
    Fields fields = fieldsOf({"1E-200", "1E-200", "old"});
    QVERIFY(core::calculate(resonance::form1(), fields, reg));
    QCOMPARE(text(fields, 3), QString("old"));
    QVERIFY(reg.freq.empty());
}

void TestResonance::descriptions()
{
    const FormDescription& f1 = *calculators::findForm("Form1");
    QCOMPARE(QString::fromUtf8(f1.caption.data(), qsizetype(f1.caption.size())), QString("Resonanzfrequenz"));
    QCOMPARE(f1.client, (TwipsSize{3045, 2130}));
    QCOMPARE(calculators::findForm("Form7")->client, (TwipsSize{3015, 2100}));
    QCOMPARE(calculators::findForm("Form6")->client, (TwipsSize{3015, 2100}));
    QVERIFY(!calculators::findForm("Form99"));
}

QTEST_APPLESS_MAIN(TestResonance)
#include "test_resonance.moc"
