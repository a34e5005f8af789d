// The exact references against their published values, and the bands that the
// windows' approximations keep against them, measured here so that a sentence
// quoting a band cannot be wrong.
#include <QtTest>
#include <cmath>

#include "calculators/resonance/coil.h"
#include "calculators/resonance/coil_reference.h"
#include "core/accuracy.h"

namespace {

QString fixed(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    return text.startsWith('-') && text.toDouble() == 0.0 ? text.mid(1) : text;
}

// The band measured over the stated range, printed to the stated decimals, is the
// stated band: both ends, so a sentence neither hides an error nor claims too much.
void compareBand(const core::MeasuredBand& measured, const core::AccuracyBand& stated)
{
    QCOMPARE(fixed(measured.lowPercent, stated.decimals), fixed(stated.lowPercent, stated.decimals));
    QCOMPARE(fixed(measured.highPercent, stated.decimals), fixed(stated.highPercent, stated.decimals));
}

} // namespace

class TestReferences : public QObject {
    Q_OBJECT

private slots:
    void nagaokaAgainstGrover_data();
    void nagaokaAgainstGrover();
    void coilWorkedExamples_data();
    void coilWorkedExamples();
    void coilBand();
    void coilOutsideBand_data();
    void coilOutsideBand();
};

void TestReferences::nagaokaAgainstGrover_data()
{
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<QString>("coefficient");
    QTest::addRow("l = 0.1 D") << 0.1 << "0.203324";
    QTest::addRow("l = 0.2 D") << 0.2 << "0.319825";
    QTest::addRow("l = 0.4 D") << 0.4 << "0.471865";
    QTest::addRow("l = D") << 1.0 << "0.688423";
    QTest::addRow("l = 2 D") << 2.0 << "0.818136";
    QTest::addRow("l = 10 D") << 10.0 << "0.958807";
}

void TestReferences::nagaokaAgainstGrover()
{
    QFETCH(double, lengthOverDiameter);
    QFETCH(QString, coefficient);
    QCOMPARE(fixed(resonance::nagaokaCoefficient(lengthOverDiameter), 6), coefficient);
}

void TestReferences::coilWorkedExamples_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("turns");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("currentSheet");
    QTest::addColumn<QString>("deviation");
    QTest::addRow("2 cm, 5 cm, 40.7 turns") << 2.0 << 5.0 << 40.7 << "11.235"
                                            << "11.115"
                                            << "1.1";
    QTest::addRow("0.8 cm, 1 cm, 20.9 turns") << 0.8 << 1.0 << 20.9 << "2.058"
                                              << "2.028"
                                              << "1.5";
    // a long coil: K is nearly 1, and 0.01 against pi^2 / 1000 is all that is left
    QTest::addRow("1 cm, 100 cm, 1000 turns") << 1.0 << 100.0 << 1000.0 << "99.552"
                                              << "98.278"
                                              << "1.3";
}

void TestReferences::coilWorkedExamples()
{
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(double, turns);
    QFETCH(QString, window);
    QFETCH(QString, currentSheet);
    QFETCH(QString, deviation);
    const double approximation = resonance::coilInductanceMicroHenry(diameter, length, turns);
    const double exact = resonance::currentSheetInductanceMicroHenry(diameter, length, turns);
    QCOMPARE(fixed(std::floor(approximation * 1000) / 1000, 3), window);
    QCOMPARE(fixed(std::floor(exact * 1000) / 1000, 3), currentSheet);
    QCOMPARE(fixed(core::deviationPercent(approximation, exact), 1), deviation);
}

void TestReferences::coilBand()
{
    const auto deviation = [](double lengthOverDiameter) {
        return core::deviationPercent(resonance::coilInductanceMicroHenry(1.0, lengthOverDiameter, 10.0),
                                      resonance::currentSheetInductanceMicroHenry(1.0, lengthOverDiameter, 10.0));
    };
    const core::AccuracyBand& band = resonance::kCoilBand;
    const core::MeasuredBand measured = core::measureBand(deviation, band.from, band.to);
    compareBand(measured, band);
    // the highest deviation near l = 0.54 D, the lowest near 3.8 D
    QVERIFY(measured.atHigh > 0.5 && measured.atHigh < 0.6);
    QVERIFY(measured.atLow > 3 && measured.atLow < 5);
}

void TestReferences::coilOutsideBand_data()
{
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<QString>("deviation");
    QTest::addRow("l = 0.3 D") << 0.3 << "1.4";
    QTest::addRow("l = 0.2 D") << 0.2 << "-0.2";
    QTest::addRow("l = 0.1 D") << 0.1 << "-4.2";
    QTest::addRow("l = 0.05 D") << 0.05 << "-6.9";
    QTest::addRow("l = 0.01 D") << 0.01 << "81.1";
    // beyond D = 152.19 l the correction turns negative, and so does the inductance:
    // -4.058 uH where the current sheet has 0.037
    QTest::addRow("l = D / 153") << 1.0 / 153 << "-11016.6";
}

void TestReferences::coilOutsideBand()
{
    QFETCH(double, lengthOverDiameter);
    QFETCH(QString, deviation);
    const double exact = resonance::currentSheetInductanceMicroHenry(1.0, lengthOverDiameter, 1.0);
    QVERIFY(exact > 0);
    QCOMPARE(fixed(core::deviationPercent(resonance::coilInductanceMicroHenry(1.0, lengthOverDiameter, 1.0), exact), 1),
             deviation);
}

QTEST_APPLESS_MAIN(TestReferences)
#include "test_references.moc"
