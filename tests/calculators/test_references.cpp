// The exact references against their published values, and the bands that the
// windows' approximations keep against them, measured here so that a sentence
// quoting a band cannot be wrong.
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <utility>

#include "calculators/antenna/antenna.h"
#include "calculators/antenna/nec_reference.h"
#include "calculators/copyable/coax_reference.h"
#include "calculators/copyable/coax_skin.h"
#include "calculators/copyable/skin_reference.h"
#include "calculators/further/crossover.h"
#include "calculators/further/crossover_reference.h"
#include "calculators/further/platecap_reference.h"
#include "calculators/further/ratios.h"
#include "calculators/further/rcfilter.h"
#include "calculators/further/rcfilter_reference.h"
#include "calculators/resonance/coil.h"
#include "calculators/resonance/coil_reference.h"
#include "core/accuracy.h"
#ifdef FUNKRECHNER_NEC_RUNNER
#include "nec_runner.h"
#endif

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
    void kelvinAgainstTable_data();
    void kelvinAgainstTable();
    void kelvinBranchesJoin_data();
    void kelvinBranchesJoin();
    void skinFactorAgainstTable_data();
    void skinFactorAgainstTable();
    void skinFactorLimits();
    void skinBands_data();
    void skinBands();
    void skinJumpAtHundred();
    void coax_data();
    void coax();
    void coaxBand();
    void rcFilter_data();
    void rcFilter();
    void rcFilterBands_data();
    void rcFilterBands();
    void crossovers_data();
    void crossovers();
    void plateCapacitorLimits();
    void plateCapacitorExample();
    void plateCapacitorBand();
    void necSegmentation_data();
    void necSegmentation();
    void necSegmentationRefused_data();
    void necSegmentationRefused();
    void necDeck();
    void necOutput_data();
    void necOutput();
    void necSearches();
    void necSearchFailures();
    void necWorkedExamples_data();
    void necWorkedExamples();
    void necLoadingCoilBand();
    void lengtheningBranch();
    void necBareRod_data();
    void necBareRod();
    void bandWords_data();
    void bandWords();
};

namespace {
constexpr double kPi = 3.14159265; // the register's pi, as the windows compute
}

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

void TestReferences::kelvinAgainstTable_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QStringList>("values"); // ber, bei, ber', bei'
    // Abramowitz & Stegun, table 9.12
    QTest::addRow("x = 1") << 1.0 << QStringList{"0.9843818", "0.2495660", "-0.0624458", "0.4973965"};
    QTest::addRow("x = 2") << 2.0 << QStringList{"0.7517342", "0.9722916", "-0.4930671", "0.9170136"};
    QTest::addRow("x = 3") << 3.0 << QStringList{"-0.2213802", "1.9375868", "-1.5698466", "0.8804823"};
    QTest::addRow("x = 4") << 4.0 << QStringList{"-2.5634166", "2.2926903", "-3.1346540", "-0.4911374"};
    QTest::addRow("x = 5") << 5.0 << QStringList{"-6.2300825", "0.1160344", "-3.8453395", "-4.3541405"};
}

void TestReferences::kelvinAgainstTable()
{
    QFETCH(double, x);
    QFETCH(QStringList, values);
    const copyable::Kelvin k = copyable::kelvin(x);
    QCOMPARE((QStringList{fixed(k.ber, 7), fixed(k.bei, 7), fixed(k.berPrime, 7), fixed(k.beiPrime, 7)}), values);
}

void TestReferences::kelvinBranchesJoin_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("tolerance"); // relative to the modulus of ber + i bei
    QTest::addRow("x = 5") << 5.0 << 2e-3;
    QTest::addRow("x = 10") << 10.0 << 1e-6;
    QTest::addRow("x = 20, the join") << copyable::kKelvinSeriesLimit << 1e-11;
}

// The asymptotic branch against the series, which the table above checks, up to
// the join: the expansion's error falls as e^(-sqrt(2) x).
void TestReferences::kelvinBranchesJoin()
{
    QFETCH(double, x);
    QFETCH(double, tolerance);
    const copyable::Kelvin series = copyable::kelvinSeries(x);
    const copyable::Kelvin asymptotic = copyable::kelvinAsymptotic(x);
    const double scale = std::hypot(series.ber, series.bei);
    for (auto member :
         {&copyable::Kelvin::ber, &copyable::Kelvin::bei, &copyable::Kelvin::berPrime, &copyable::Kelvin::beiPrime})
        QVERIFY2(
            std::abs(series.*member - asymptotic.*member) < tolerance * scale,
            qPrintable(QString("%1 against %2").arg(series.*member, 0, 'g', 15).arg(asymptotic.*member, 0, 'g', 15)));
}

void TestReferences::skinFactorAgainstTable_data()
{
    QTest::addColumn<double>("q"); // r sqrt(2) / delta
    QTest::addColumn<QString>("ratio");
    // The classic table of Rac / Rdc against r sqrt(2) / delta (F. E. Terman, Radio
    // Engineers' Handbook, 1943), on both sides of the join at q = 20.
    QTest::addRow("q = 1") << 1.0 << "1.005";
    QTest::addRow("q = 2") << 2.0 << "1.078";
    QTest::addRow("q = 3") << 3.0 << "1.318";
    QTest::addRow("q = 5") << 5.0 << "2.043";
    QTest::addRow("q = 10") << 10.0 << "3.799";
    QTest::addRow("q = 15") << 15.0 << "5.562";
    QTest::addRow("q = 20") << 20.0 << "7.328";
    QTest::addRow("q = 50") << 50.0 << "17.930";
    QTest::addRow("q = 100") << 100.0 << "35.607";
}

void TestReferences::skinFactorAgainstTable()
{
    QFETCH(double, q);
    QFETCH(QString, ratio);
    QCOMPARE(fixed(copyable::exactSkinFactor(q * q / 2), 3), ratio);
}

// Far from the table: the low-frequency series and the high-frequency expansion are
// the exact factor's own limits.
void TestReferences::skinFactorLimits()
{
    QCOMPARE(copyable::exactSkinFactor(0.0), 1.0);
    for (double x : {1e-3, 0.1}) {
        const double series = 1 + x * x / 48 - std::pow(x, 4) / 2880;
        QVERIFY2(std::abs(copyable::exactSkinFactor(x) - series) < 1e-9, qPrintable(QString::number(x)));
    }
    for (double x : {1e4, 1e6, 1e10}) {
        const double expansion = std::sqrt(x) / 2 + 0.25 + 3 / (32 * std::sqrt(x));
        QVERIFY2(std::abs(copyable::exactSkinFactor(x) / expansion - 1) < 1e-6, qPrintable(QString::number(x)));
    }
}

void TestReferences::skinBands_data()
{
    QTest::addColumn<const core::AccuracyBand*>("band");
    QTest::addColumn<bool>("atUsersNumbers");
    QTest::addRow("series, same x") << &copyable::kSkinSeriesBand << false;
    QTest::addRow("asymptotic form, same x") << &copyable::kSkinMiddleBand << false;
    QTest::addRow("leading term, same x") << &copyable::kSkinUpperBand << false;
    QTest::addRow("series, copper") << &copyable::kSkinSeriesBandAtUser << true;
    QTest::addRow("asymptotic form, copper") << &copyable::kSkinMiddleBandAtUser << true;
    QTest::addRow("leading term, copper") << &copyable::kSkinUpperBandAtUser << true;
}

// Each of the window's forms over the range of x in which the window uses it, the
// lower end left out: x = 3 belongs to the series, x = 100 to the asymptotic form.
void TestReferences::skinBands()
{
    QFETCH(const core::AccuracyBand*, band);
    QFETCH(bool, atUsersNumbers);
    const double xPerMHz = copyable::skinParameter(1.0, 1.0); // a 1 mm wire
    const auto deviation = [&](double x) {
        const double exact =
            atUsersNumbers ? copyable::copperSkinFactor(x / xPerMHz, 1.0) : copyable::exactSkinFactor(x);
        return core::deviationPercent(copyable::skinFactor(x), exact);
    };
    compareBand(core::measureBand(deviation, std::nextafter(band->from, INFINITY), band->to), *band);
}

// 1 mm of wire from 1.7536 to 1.7537 MHz crosses x = 100: the window's factor drops by
// 5 % where the exact one hardly moves.
void TestReferences::skinJumpAtHundred()
{
    const double below = copyable::skinParameter(1.7536, 1.0);
    const double above = copyable::skinParameter(1.7537, 1.0);
    QVERIFY(below < 100 && above > 100);
    QCOMPARE(fixed(std::floor(copyable::skinFactor(below) * 1000) / 1000, 3), QString("5.259"));
    QCOMPARE(fixed(std::floor(copyable::skinFactor(above) * 1000) / 1000, 3), QString("5.000"));
    QCOMPARE(fixed(copyable::copperSkinFactor(1.7536, 1.0), 3), QString("5.226"));
    QCOMPARE(fixed(copyable::copperSkinFactor(1.7537, 1.0), 3), QString("5.226"));
}

void TestReferences::coax_data()
{
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<QString>("impedance");
    // the coax window's examples, solid polyethylene
    QTest::addRow("2.95 / 0.9") << 2.95 << 0.9 << 2.28 << "47.14";
    QTest::addRow("7.25 / 2.26") << 7.25 << 2.26 << 2.28 << "46.29";
    // an air line of 50 ohm has D / d = e^(50 / 59.9585) = 2.3023
    QTest::addRow("air, 2.3023") << 2.3023 << 1.0 << 1.0 << "50.00";
}

void TestReferences::coax()
{
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, permittivity);
    QFETCH(QString, impedance);
    QCOMPARE(fixed(copyable::exactCoaxImpedance(outer, inner, permittivity), 2), impedance);
}

void TestReferences::coaxBand()
{
    const auto deviation = [](double ratio) {
        return core::deviationPercent(copyable::coaxImpedance(ratio, 1.0),
                                      copyable::exactCoaxImpedance(ratio, 1.0, 2.28));
    };
    compareBand(core::measureBand(deviation, copyable::kCoaxBand.from, copyable::kCoaxBand.to), copyable::kCoaxBand);
}

void TestReferences::rcFilter_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("nanoFarad");
    QTest::addColumn<double>("attenuation");
    QTest::addColumn<QString>("lowPass");         // the window's low-pass over the exact one, in %
    QTest::addColumn<QString>("highPass");        // the same for the high-pass
    QTest::addColumn<QString>("lowPassToCorner"); // the window's low-pass over 1 / (2 pi R C)
    QTest::addColumn<QString>("highPassToCorner");
    QTest::addRow("1 k, 100 nF, 3 dB") << 1000.0 << 100.0 << 3.0 << "0.250"
                                       << "-0.225"
                                       << "0.012"
                                       << "0.012";
    QTest::addRow("1 k, 100 nF, 3.0103 dB") << 1000.0 << 100.0 << 3.0103 << "0.250"
                                            << "-0.225"
                                            << "0.250"
                                            << "-0.225";
    QTest::addRow("47 k, 2.2 nF, 20 dB") << 47000.0 << 2.2 << 20.0 << "0.250"
                                         << "-0.225"
                                         << "897.475"
                                         << "-89.972";
}

void TestReferences::rcFilter()
{
    QFETCH(double, ohms);
    QFETCH(double, nanoFarad);
    QFETCH(double, attenuation);
    QFETCH(QString, lowPass);
    QFETCH(QString, highPass);
    QFETCH(QString, lowPassToCorner);
    QFETCH(QString, highPassToCorner);
    const double ratio = further::amplitudeRatio(attenuation);
    const double low = further::lowPassFrequencyMHz(ohms, nanoFarad, ratio, kPi);
    const double high = further::highPassFrequencyMHz(ohms, nanoFarad, ratio, kPi);
    const double corner = further::rcCornerFrequencyMHz(ohms, nanoFarad);
    QCOMPARE(fixed(core::deviationPercent(low, further::rcLowPassFrequencyMHz(ohms, nanoFarad, attenuation)), 3),
             lowPass);
    QCOMPARE(fixed(core::deviationPercent(high, further::rcHighPassFrequencyMHz(ohms, nanoFarad, attenuation)), 3),
             highPass);
    QCOMPARE(fixed(core::deviationPercent(low, corner), 3), lowPassToCorner);
    QCOMPARE(fixed(core::deviationPercent(high, corner), 3), highPassToCorner);
}

void TestReferences::rcFilterBands_data()
{
    QTest::addColumn<const core::AccuracyBand*>("band");
    QTest::addColumn<bool>("lowPass");
    QTest::addRow("low-pass") << &further::kRcLowPassBand << true;
    QTest::addRow("high-pass") << &further::kRcHighPassBand << false;
}

void TestReferences::rcFilterBands()
{
    QFETCH(const core::AccuracyBand*, band);
    QFETCH(bool, lowPass);
    const auto deviation = [lowPass](double attenuation) {
        const double ratio = further::amplitudeRatio(attenuation);
        return lowPass ? core::deviationPercent(further::lowPassFrequencyMHz(1000.0, 100.0, ratio, kPi),
                                                further::rcLowPassFrequencyMHz(1000.0, 100.0, attenuation))
                       : core::deviationPercent(further::highPassFrequencyMHz(1000.0, 100.0, ratio, kPi),
                                                further::rcHighPassFrequencyMHz(1000.0, 100.0, attenuation));
    };
    compareBand(core::measureBand(deviation, band->from, band->to), *band);
    // at 3 dB the correction puts the result just above 1 / (2 pi R C)
    const double ratio = further::amplitudeRatio(3.0);
    const double window = lowPass ? further::lowPassFrequencyMHz(1000.0, 100.0, ratio, kPi)
                                  : further::highPassFrequencyMHz(1000.0, 100.0, ratio, kPi);
    QCOMPARE(fixed(core::deviationPercent(window, further::rcCornerFrequencyMHz(1000.0, 100.0)), 3),
             fixed(further::kRcThreeDbOverCornerPercent, 3));
}

void TestReferences::crossovers_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("hertz");
    QTest::addRow("8 ohm, 3 kHz") << 8.0 << 3000.0;
    QTest::addRow("4 ohm, 800 Hz") << 4.0 << 800.0;
    QTest::addRow("16 ohm, 12 kHz") << 16.0 << 12000.0;
}

// Both crossovers built from the window's parts are Butterworth filters at the window's
// frequency: -3.01 dB there, -12.30 dB (1 / 17) and -18.13 dB (1 / 65) an octave into
// the stop band, and the two branches' powers add up to 1 at every frequency.
void TestReferences::crossovers()
{
    QFETCH(double, ohms);
    QFETCH(double, hertz);
    const auto second = further::secondOrderCrossover(ohms, hertz, kPi);
    const auto third = further::thirdOrderCrossover(ohms, hertz, kPi);
    const auto low2 = [&](double f) { return further::secondOrderLowPassDb(ohms, second.l, second.c, f); };
    const auto high2 = [&](double f) { return further::secondOrderHighPassDb(ohms, second.l, second.c, f); };
    const auto low3 = [&](double f) { return further::thirdOrderLowPassDb(ohms, third.l1, third.c, third.l2, f); };
    const auto high3 = [&](double f) { return further::thirdOrderHighPassDb(ohms, third.c1, third.l, third.c2, f); };
    const QStringList atCorner{fixed(low2(hertz), 2), fixed(high2(hertz), 2), fixed(low3(hertz), 2),
                               fixed(high3(hertz), 2)};
    QCOMPARE(atCorner, (QStringList{"-3.01", "-3.01", "-3.01", "-3.01"}));
    QVERIFY(std::abs(low2(hertz) - further::kButterworthCornerDb) < 1e-6);
    const QStringList octave{fixed(low2(2 * hertz), 2), fixed(high2(hertz / 2), 2), fixed(low3(2 * hertz), 2),
                             fixed(high3(hertz / 2), 2)};
    QCOMPARE(octave, (QStringList{"-12.30", "-12.30", "-18.13", "-18.13"}));
    const auto power = [](double db) { return std::pow(10.0, db / 10.0); };
    for (double f : {hertz / 10, hertz / 1.5, hertz * 1.3, hertz * 7}) {
        QVERIFY(std::abs(power(low2(f)) + power(high2(f)) - 1) < 1e-7);
        QVERIFY(std::abs(power(low3(f)) + power(high3(f)) - 1) < 1e-7);
    }
}

// Plates of pi cm^2 have R = 1 cm, so d in cm is kappa = d / R.
void TestReferences::plateCapacitorLimits()
{
    const double unit = 8.8541878128 * 0.01; // eps0 R in pF
    const auto love = [unit](double kappa) {
        return further::lovePlateCapacitancePicoFarad(std::numbers::pi, kappa) / unit;
    };
    // far apart: two disks of 8 eps0 R each in series, raised by their mutual field
    for (double kappa : {30.0, 100.0}) {
        const double far = 4 / (1 - 2 / (std::numbers::pi * kappa));
        QVERIFY2(std::abs(love(kappa) / far - 1) < 1e-4, qPrintable(QString::number(kappa)));
    }
    // close: the solution meets the expansion where the reference changes from one to the other
    const double join = further::kLoveExpansionBelow;
    QVERIFY(std::abs(love(join) / (further::expansionPlateCapacitancePicoFarad(std::numbers::pi, join) / unit) - 1) <
            1e-4);
    // Kirchhoff's two terms and the third one close in on each other as the plates close
    for (double kappa : {1e-2, 1e-3, 1e-4}) {
        const double kirchhoff = further::kirchhoffPlateCapacitancePicoFarad(std::numbers::pi, kappa);
        const double exact = further::exactPlateCapacitancePicoFarad(std::numbers::pi, kappa);
        QVERIFY(exact > kirchhoff && exact / kirchhoff - 1 < kappa / 50);
    }
}

// 100 cm^2 at 1 cm: the window shows 8.854 pF, the plates really have 1.29 times as much;
// Kirchhoff's two terms give 1.26 of it.
void TestReferences::plateCapacitorExample()
{
    const double window = further::plateCapacitancePicoFarad(100.0, 1.0);
    QCOMPARE(fixed(std::floor(window * 1000) / 1000, 3), QString("8.854"));
    QCOMPARE(fixed(further::kirchhoffPlateCapacitancePicoFarad(100.0, 1.0) / window, 3), QString("1.262"));
    QCOMPARE(fixed(further::exactPlateCapacitancePicoFarad(100.0, 1.0) / window, 3), QString("1.287"));
    QCOMPARE(fixed(further::exactPlateCapacitancePicoFarad(100.0, 1.0) / window, 2),
             fixed(further::kPlateHundredAtOneRatio, 2));
}

// The plate formula and Kirchhoff's, which the Formel window uses at the user's numbers,
// against the same exact values.
void TestReferences::plateCapacitorBand()
{
    std::map<double, double> exact; // one solution per d / R: each takes 0.2 s
    const auto exactAt = [&exact](double kappa) {
        const auto [at, added] = exact.try_emplace(kappa, 0.0);
        if (added) at->second = further::exactPlateCapacitancePicoFarad(std::numbers::pi, kappa);
        return at->second;
    };
    const auto plate = [&](double kappa) {
        return core::deviationPercent(further::plateCapacitancePicoFarad(std::numbers::pi, kappa), exactAt(kappa));
    };
    const auto kirchhoff = [&](double kappa) {
        return core::deviationPercent(further::kirchhoffPlateCapacitancePicoFarad(std::numbers::pi, kappa),
                                      exactAt(kappa));
    };
    const core::AccuracyBand& band = further::kPlateCapacitorBand;
    QCOMPARE(further::kKirchhoffBand.from, band.from);
    QCOMPARE(further::kKirchhoffBand.to, band.to);
    // both deviations grow steadily with d / R, so a few samples find both ends
    for (const auto& [deviation, stated] :
         {std::pair{std::function<double(double)>(plate), &band},
          std::pair{std::function<double(double)>(kirchhoff), &further::kKirchhoffBand}}) {
        const core::MeasuredBand measured = core::measureBand(deviation, band.from, band.to, 16);
        compareBand(measured, *stated);
        QCOMPARE(measured.atLow, band.to);
        QCOMPARE(measured.atHigh, band.from);
    }
}

void TestReferences::necSegmentation_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("coilHeight");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<bool>("extendedKernel");
    // the worked examples; the thick ones need the extended kernel at the finer segmentation
    QTest::addRow("14.17 MHz, 1.2 m, 0.1 m, 5 mm") << 14.17 << 1.2 << 0.1 << 5.0 << false;
    QTest::addRow("3.6 MHz, 2 m, 0.5 m, 10 mm") << 3.6 << 2.0 << 0.5 << 10.0 << false;
    QTest::addRow("145 MHz, 0.1 m, 0.05 m, 1 mm") << 145.0 << 0.1 << 0.05 << 1.0 << true;
    QTest::addRow("435 MHz, 0.05 m, 0.02 m, 2 mm") << 435.0 << 0.05 << 0.02 << 2.0 << true;
    // a radiator longer than lambda / 4: lambda / 20 sets the segments
    QTest::addRow("28 MHz, 6 m, 3 m, 10 mm") << 28.0 << 6.0 << 3.0 << 10.0 << false;
    // the coil just above the base: a single segment below it, 4 radii long
    QTest::addRow("coil at 8 mm") << 14.17 << 1.2 << 0.008 << 5.0 << true;
}

// The coil's segment is centred on B, the wires end at h, and NEC-2's limits hold for
// both segmentations, the second with about twice the segments.
void TestReferences::necSegmentation()
{
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(double, coilHeight);
    QFETCH(double, diameter);
    QFETCH(bool, extendedKernel);
    const antenna::Radiator rod{.lengthM = length, .coilHeightM = coilHeight, .diameterMm = diameter};
    const double lambda = 299.792458 / frequency, radius = diameter / 2000;
    int segments[2] = {};
    for (int refinement : {1, 2}) {
        const auto s = antenna::necSegmentation(rod, frequency, refinement);
        QVERIFY(s);
        QVERIFY(std::abs((s->belowCoil - 0.5) * s->belowLengthM - coilHeight) < 1e-12);
        QVERIFY(std::abs(s->belowCoil * s->belowLengthM + s->aboveCoil * s->aboveLengthM - length) < 1e-12);
        for (double segment : {s->belowLengthM, s->aboveLengthM}) {
            QVERIFY(segment >= 2 * radius && segment <= lambda / 10);
            QVERIFY(s->extendedKernel || segment >= 8 * radius);
        }
        QCOMPARE(s->extendedKernel, extendedKernel);
        segments[refinement - 1] = s->belowCoil + s->aboveCoil;
    }
    QVERIFY2(segments[1] >= 1.6 * segments[0] && segments[1] <= 2.4 * segments[0],
             qPrintable(QString("%1 and %2 segments").arg(segments[0]).arg(segments[1])));
}

void TestReferences::necSegmentationRefused_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("coilHeight");
    QTest::addColumn<double>("diameter");
    QTest::addRow("coil at the tip") << 1.2 << 1.2 << 5.0;
    QTest::addRow("coil above the tip") << 1.2 << 1.5 << 5.0;
    QTest::addRow("coil at the base") << 1.2 << 0.0 << 5.0;
    QTest::addRow("coil 1 mm below the tip") << 1.2 << 1.199 << 5.0;
    QTest::addRow("coil closer to the base than a radius") << 1.2 << 0.002 << 5.0;
    QTest::addRow("rod as thick as it is long") << 0.05 << 0.02 << 50.0;
    QTest::addRow("no diameter") << 1.2 << 0.1 << 0.0;
}

void TestReferences::necSegmentationRefused()
{
    QFETCH(double, length);
    QFETCH(double, coilHeight);
    QFETCH(double, diameter);
    const antenna::Radiator rod{.lengthM = length, .coilHeightM = coilHeight, .diameterMm = diameter};
    QVERIFY(!antenna::necSegmentation(rod, 14.17, 1));
    QVERIFY(!antenna::necSegmentation(rod, 14.17, 2));
}

// The deck is numbers only, with a point as decimal mark whatever the locale.
void TestReferences::necDeck()
{
    const antenna::Radiator rod{.lengthM = 0.05, .coilHeightM = 0.02, .diameterMm = 2.0};
    const auto segmentation = antenna::necSegmentation(rod, 435.0, 2);
    QVERIFY(segmentation);
    QCOMPARE(QString::fromStdString(antenna::necDeck(rod, *segmentation, 435.0, 0.2)),
             QString("CM vertical rod on perfect ground, series coil at height B, fed at the base\n"
                     "CE\n"
                     "GW 1 10 0 0 0 0 0 2.105263158e-02 1.000000000e-03\n"
                     "GW 2 14 0 0 2.105263158e-02 0 0 5.000000000e-02 1.000000000e-03\n"
                     "GE 1\n"
                     "GN 1\n"
                     "EK\n"
                     "LD 0 1 10 10 0 2.000000000e-07 0\n"
                     "EX 0 1 1 0 1 0\n"
                     "FR 0 1 0 0 4.350000000e+02 0\n"
                     "XQ\n"
                     "EN\n"));
}

namespace {

// The parts of nec2c's output that the parser reads, as nec2c 1.3 prints them.
const std::string kNecOutput = R"(
                               --------- FREQUENCY --------
                                FREQUENCY : 1.4170E+01 MHz
                                WAVELENGTH: 2.1157E+01 Mtr

                        --------- ANTENNA INPUT PARAMETERS ---------
  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)        ADMITTANCE (MHOS)     POWER
  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL       IMAGINARY   (WATTS)
    1     1  1.0000E+00  0.0000E+00  3.2045E-03  4.6520E-02  1.4737E+00 -2.1395E+01  3.2045E-03  4.6520E-02  1.6022E-03


                           -------- CURRENTS AND LOCATION --------
)";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

} // namespace

void TestReferences::necOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("impedance"); // empty: refused
    const auto row = [](const char* name, const std::string& text, double f, const char* z) {
        QTest::addRow("%s", name) << QString::fromStdString(text) << f << QString(z);
    };
    row("as printed", kNecOutput, 14.17, "1.4737 -21.3950");
    row("CRLF line ends", replaced(kNecOutput, "\n    1     1", "\r\n    1     1"), 14.17, "1.4737 -21.3950");
    row("another frequency", kNecOutput, 14.2, "");
    row("no frequency", replaced(kNecOutput, "FREQUENCY : 1.4170E+01 MHz", ""), 14.17, "");
    row("two runs", kNecOutput + kNecOutput, 14.17, "");
    row("no input parameters", replaced(kNecOutput, "ANTENNA INPUT", "ANTENNA"), 14.17, "");
    row("cut off after the header", kNecOutput.substr(0, kNecOutput.find("    1     1")), 14.17, "");
    row("a column missing", replaced(kNecOutput, "  1.6022E-03", ""), 14.17, "");
    row("not a number", replaced(kNecOutput, "-2.1395E+01", "      -nan"), 14.17, "");
    row("infinite", replaced(kNecOutput, "-2.1395E+01", "       inf"), 14.17, "");
    row("a stray character", replaced(kNecOutput, "-2.1395E+01", "-2.1395E+0x"), 14.17, "");
    row("another segment", replaced(kNecOutput, "    1     1  1.0000E+00", "    1     2  1.0000E+00"), 14.17, "");
    row("empty", "", 14.17, "");
}

void TestReferences::necOutput()
{
    QFETCH(QString, output);
    QFETCH(double, frequency);
    QFETCH(QString, impedance);
    const auto z = antenna::parseNecInputImpedance(output.toStdString(), frequency);
    QCOMPARE(z ? QString("%1 %2").arg(z->real(), 0, 'f', 4).arg(z->imag(), 0, 'f', 4) : QString(), impedance);
}

// The searches over model impedances whose answers are known: a coil in series with
// a capacitive rod; the same with an anti-resonance that the first steps jump over;
// a series LC circuit in frequency.
void TestReferences::necSearches()
{
    const double f = 14.17, w = 2 * std::numbers::pi * f;
    const auto linear = [w](double, double l) { return std::complex<double>(20, -400 + 0.7 * w * l); };
    auto found = antenna::necInductanceForResonance(linear, f);
    QCOMPARE(found.failure, antenna::NecFailure::None);
    QVERIFY(std::abs(found.value / (400 / (0.7 * w)) - 1) < 1e-5);
    QVERIFY(found.evaluations < 30);
    // X = 50 tan(pi/2 l / 5) - 300: resonance at l = 5 (2 / pi) atan 6 = 4.474, the
    // anti-resonance at 5, the next resonance at 14.47
    const auto withPole = [](double, double l) {
        return std::complex<double>(20, 50 * std::tan(std::numbers::pi / 2 * l / 5) - 300);
    };
    found = antenna::necInductanceForResonance(withPole, f);
    QCOMPARE(found.failure, antenna::NecFailure::None);
    QCOMPARE(fixed(found.value, 4), fixed(5 * (2 / std::numbers::pi) * std::atan(6.0), 4));
    // 10 uH and 12.665 pF resonate at 14.142 MHz; searched from above and from below
    const auto series = [](double mhz, double uh) {
        const double omega = 2 * std::numbers::pi * mhz * 1e6;
        return std::complex<double>(30, omega * uh * 1e-6 - 1 / (omega * 12.665e-12));
    };
    const double resonance = 1 / (2 * std::numbers::pi * std::sqrt(10e-6 * 12.665e-12)) / 1e6;
    for (double start : {3.0, 14.17, 30.0}) {
        const auto r = antenna::necResonanceFrequency(series, 10.0, start, 60.0);
        QCOMPARE(r.failure, antenna::NecFailure::None);
        QVERIFY2(std::abs(r.value / resonance - 1) < 1e-5, qPrintable(QString::number(r.value)));
    }
    QCOMPARE(antenna::necResonanceFrequency(series, 10.0, 5.0, 10.0).failure, antenna::NecFailure::NoResonance);
}

void TestReferences::necSearchFailures()
{
    const auto inductive = [](double, double l) { return std::complex<double>(36, 5 + l); };
    QCOMPARE(antenna::necInductanceForResonance(inductive, 14.17).failure, antenna::NecFailure::NoResonance);
    const auto broken = [](double, double) { return std::optional<std::complex<double>>(); };
    QCOMPARE(antenna::necInductanceForResonance(broken, 14.17).failure, antenna::NecFailure::Engine);
    QCOMPARE(antenna::necResonanceFrequency(broken, 10, 14.17, 60).failure, antenna::NecFailure::Engine);
    // an engine that fails after a few answers
    int calls = 0;
    const auto tiring = [&calls](double, double l) -> std::optional<std::complex<double>> {
        if (++calls > 3) return std::nullopt;
        return std::complex<double>(20, -400 + l);
    };
    QCOMPARE(antenna::necInductanceForResonance(tiring, 14.17).failure, antenna::NecFailure::Engine);
    // a geometry NEC-2 cannot model never reaches the engine
    const antenna::NecRunner unused = [](const std::string&) -> std::optional<std::string> {
        QTest::qFail("the engine ran", __FILE__, __LINE__);
        return std::nullopt;
    };
    const antenna::Radiator tip{.lengthM = 1.2, .coilHeightM = 1.2, .diameterMm = 5};
    QCOMPARE(antenna::necLoadingCoil(tip, 14.17, unused).failure, antenna::NecFailure::Geometry);
    for (auto failure : {antenna::NecFailure::Geometry, antenna::NecFailure::Engine, antenna::NecFailure::NoResonance})
        QVERIFY(!antenna::necFailureText(failure).empty());
}

void TestReferences::necWorkedExamples_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("coilHeight");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("necLow"); // the range NEC-2's inductance must fall in, uH
    QTest::addColumn<double>("necHigh");
    QTest::addColumn<QString>("windowHigh"); // the window's coil over NEC-2's, in %
    QTest::addRow("14.17 MHz, 1.2 m, 0.1 m, 5 mm") << 14.17 << 1.2 << 0.1 << 5.0 << 10.2 << 10.3 << "10";
    QTest::addRow("3.6 MHz, 2 m, 0.5 m, 10 mm") << 3.6 << 2.0 << 0.5 << 10.0 << 115.0 << 117.0 << "13";
    QTest::addRow("145 MHz, 0.1 m, 0.05 m, 1 mm") << 145.0 << 0.1 << 0.05 << 1.0 << 1.64 << 1.70 << "24";
    QTest::addRow("435 MHz, 0.05 m, 0.02 m, 2 mm") << 435.0 << 0.05 << 0.02 << 2.0 << 0.19 << 0.21 << "32";
}

// nec2c itself on the worked examples: the inductance NEC-2 needs (at the doubled
// segmentation, which moves it by no more than 3 %), the window's excess over it, and
// the resonance with NEC-2's own coil back at the user's frequency.
void TestReferences::necWorkedExamples()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    if (!nectest::nec2cInstalled()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(double, coilHeight);
    QFETCH(double, diameter);
    QFETCH(double, necLow);
    QFETCH(double, necHigh);
    QFETCH(QString, windowHigh);
    const antenna::NecRunner run = [](const std::string& deck) { return nectest::runNec2c(deck); };
    const antenna::Radiator rod{.lengthM = length, .coilHeightM = coilHeight, .diameterMm = diameter};
    const antenna::NecReference coil = antenna::necLoadingCoil(rod, frequency, run);
    QCOMPARE(coil.failure, antenna::NecFailure::None);
    QVERIFY2(coil.doubled >= necLow && coil.doubled <= necHigh, qPrintable(QString::number(coil.doubled)));
    QVERIFY2(std::abs(coil.movePercent()) < 3, qPrintable(QString::number(coil.movePercent())));
    const double window = antenna::loadingCoilMicroHenry(frequency, length, coilHeight, diameter, kPi);
    QCOMPARE(fixed(core::deviationPercent(window, coil.doubled), 0), windowHigh);
    const antenna::NecReference back = antenna::necResonance(rod, frequency, coil.value, run);
    QCOMPARE(back.failure, antenna::NecFailure::None);
    QVERIFY2(std::abs(back.value / frequency - 1) < 1e-4, qPrintable(QString::number(back.value)));
    // the window's larger coil tunes the rod lower
    const antenna::NecReference withWindowsCoil = antenna::necResonance(rod, frequency, window, run);
    QCOMPARE(withWindowsCoil.failure, antenna::NecFailure::None);
    QVERIFY(withWindowsCoil.value < frequency && withWindowsCoil.doubled < frequency);
#else
    QSKIP("NEC-2 runs need POSIX processes");
#endif
}

// The grid of rods that the stated band of the loading-coil formula names.
void TestReferences::necLoadingCoilBand()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    if (!nectest::nec2cInstalled()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    const antenna::NecRunner run = [](const std::string& deck) { return nectest::runNec2c(deck); };
    const double f = antenna::kLoadingCoilGridMHz, quarter = 300.0 / f / 4;
    core::MeasuredBand band;
    for (double length : antenna::kLoadingCoilGridLengths)
        for (double coil : antenna::kLoadingCoilGridHeights)
            for (double slenderness : antenna::kLoadingCoilGridSlenderness) {
                const double h = length * quarter, b = coil * h, d = h / slenderness * 1000;
                const auto nec = antenna::necLoadingCoil({.lengthM = h, .coilHeightM = b, .diameterMm = d}, f, run);
                QCOMPARE(nec.failure, antenna::NecFailure::None);
                const double deviation =
                    core::deviationPercent(antenna::loadingCoilMicroHenry(f, h, b, d, kPi), nec.doubled);
                band.lowPercent = std::min(band.lowPercent, deviation);
                band.highPercent = std::max(band.highPercent, deviation);
            }
    compareBand(band, {.lowPercent = antenna::kLoadingCoilBandLowPercent,
                       .highPercent = antenna::kLoadingCoilBandHighPercent,
                       .decimals = 0});
#else
    QSKIP("NEC-2 runs need POSIX processes");
#endif
}

// Form10 with a coil too large for the rod: the principal arctangent gives -2.59 m, the
// branch that grows steadily from no coil gives half a wavelength more. Within the model
// that branch is continuous where q passes c; NEC-2 confirms the sign: with the coil the
// rod resonates below the user's frequency, so it is electrically longer than its
// resonant length there and the lengthening is more than 0.95 lambda / 4 - h.
void TestReferences::lengtheningBranch()
{
    const double f = 14.17, h = 1.2, b = 0.1, d = 5, lambda = 300 / f;
    const auto branch = [&](double microHenry) {
        const double e = antenna::electricalLengtheningM(f, h, b, d, microHenry, kPi);
        return e < 0 ? e + lambda / 2 : e;
    };
    QCOMPARE(fixed(antenna::electricalLengtheningM(f, h, b, d, 20, kPi), 2), QString("-2.59"));
    QCOMPARE(fixed(branch(20), 2), QString("7.99"));
    // where q = c: X_L = c Z, L = c Z / (2 pi f)
    const double z = antenna::radiatorImpedanceOhm(h, d);
    const double turn = z / std::tan(2 * kPi * (h - b) / lambda) / (2 * kPi * f);
    QVERIFY(antenna::electricalLengtheningM(f, h, b, d, turn * 0.9999, kPi) > 0);
    QVERIFY(antenna::electricalLengtheningM(f, h, b, d, turn * 1.0001, kPi) < 0);
    QVERIFY(std::abs(branch(turn * 0.9999) - branch(turn * 1.0001)) < 0.01);
#ifdef FUNKRECHNER_NEC_RUNNER
    if (!nectest::nec2cInstalled()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    const antenna::NecRunner run = [](const std::string& deck) { return nectest::runNec2c(deck); };
    const antenna::NecReference loaded =
        antenna::necResonance({.lengthM = h, .coilHeightM = b, .diameterMm = d}, f, 20, run);
    QCOMPARE(loaded.failure, antenna::NecFailure::None);
    QVERIFY2(loaded.value < f && loaded.doubled < f, qPrintable(QString::number(loaded.doubled)));
#endif
}

void TestReferences::necBareRod_data()
{
    QTest::addColumn<double>("slenderness");  // h / d
    QTest::addColumn<double>("quarterWaves"); // h over the free-space lambda / 4 at resonance
    for (const antenna::BareRodResonance& rod : antenna::kBareRodResonances)
        QTest::addRow("h = %g d", rod.slenderness) << rod.slenderness << rod.quarterWaves;
}

void TestReferences::necBareRod()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    if (!nectest::nec2cInstalled()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    QFETCH(double, slenderness);
    QFETCH(double, quarterWaves);
    const antenna::NecRunner run = [](const std::string& deck) { return nectest::runNec2c(deck); };
    const antenna::NecReference bare =
        antenna::necResonance({.lengthM = 10, .coilHeightM = 1, .diameterMm = 10000 / slenderness}, 7.0, 0.0, run);
    QCOMPARE(bare.failure, antenna::NecFailure::None);
    QCOMPARE(fixed(10 / (299.792458 / bare.doubled / 4), 3), fixed(quarterWaves, 3));
    // the doubled segmentation moves it by less than the last stated digit
    QVERIFY2(std::abs(bare.movePercent()) < 0.1, qPrintable(QString::number(bare.movePercent())));
#else
    QSKIP("NEC-2 runs need POSIX processes");
#endif
}

void TestReferences::bandWords_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("words");
    QTest::addRow("high") << 1.03 << 2.13 << 1 << "1.0 bis 2.1 % zu hoch";
    QTest::addRow("low") << -56.9 << -2.4 << 1 << "2.4 bis 56.9 % zu niedrig";
    QTest::addRow("both sides") << -4.3 << 0.2 << 1 << "4.3 % zu niedrig bis 0.2 % zu hoch";
    QTest::addRow("one deviation, high") << 0.07 << 0.07 << 2 << "0.07 % zu hoch";
    QTest::addRow("one deviation, low") << -0.225 << -0.225 << 3 << "0.225 % zu niedrig";
    QTest::addRow("ends that print alike") << 0.2496 << 0.2504 << 3 << "0.250 % zu hoch";
    QTest::addRow("exact") << 0.0 << 0.0 << 1 << "auf 0.0 % genau";
}

void TestReferences::bandWords()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, decimals);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(core::bandText({.lowPercent = low, .highPercent = high, .decimals = decimals})),
             words);
}

QTEST_APPLESS_MAIN(TestReferences)
#include "test_references.moc"
