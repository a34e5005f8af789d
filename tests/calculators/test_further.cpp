// Plate capacitor, decibels, mains transformer, crossovers and RC filters: "Rechnen"
// on field texts and the register, and what the descriptions and drawings hold.
#include <QtTest>
#include <algorithm>
#include <set>

#include "calculators/further/further_forms.h"
#include "calculators/further/transformer.h"
#include "calculators/registry.h"
#include "formtest.h"

using namespace core;
using formtest::form;
using formtest::freshRegister;

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Fills Text<first>, Text<first + 1>, ... with the texts.
void fill(Fields& fields, int first, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        fields[first + i] = texts[i].toStdString();
}

QStringList read(const Fields& fields, std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::fromStdString(fields[n]);
    return texts;
}

const QStringList kOld = QStringList(10, "old");

} // namespace

class TestFurther : public QObject {
    Q_OBJECT
private slots:
    void ratios_data();
    void ratios();
    void plateCapacitanceStaysInPicofarads();
    void ratioGuard_data();
    void ratioGuard();

    void transformer_data();
    void transformer();
    void currentDensityClasses_data();
    void currentDensityClasses();
    void transformerGuards_data();
    void transformerGuards();

    void crossovers_data();
    void crossovers();
    void crossoverFrequencyStoredBeforeGuard_data();
    void crossoverFrequencyStoredBeforeGuard();

    void rcFilters_data();
    void rcFilters();
    void rcFilterCapacitanceFromRegister();
    void rcFilterClearsInvalidInputs_data();
    void rcFilterClearsInvalidInputs();
    void rcFilterLimits_data();
    void rcFilterLimits();

    void descriptions();
    void transformerLayout();
    void drawingsNameEveryResult_data();
    void drawingsNameEveryResult();
    void highPassSketchMirrorsTheLowPass();
};

// ---- plate capacitor and decibels -------------------------------------------------

void TestFurther::ratios_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result");
    QTest::addRow("Form8 100 qcm 1 cm") << "Form8" << QStringList{"100", "1"} << " 8.854";
    QTest::addRow("Form8 1 qcm 0.1 cm") << "Form8" << QStringList{"1", "0.1"} << " .885";
    QTest::addRow("Form8 200 qcm 0.5 cm") << "Form8" << QStringList{"200", "0.5"} << " 35.416";
    // ln 10 cut to 2.30258509 puts every decade just past its whole number
    QTest::addRow("Form14 10") << "Form14" << QStringList{"10"} << " 20";
    QTest::addRow("Form14 100") << "Form14" << QStringList{"100"} << " 40";
    QTest::addRow("Form14 1000") << "Form14" << QStringList{"1000"} << " 60";
    QTest::addRow("Form14 2") << "Form14" << QStringList{"2"} << " 6";
    QTest::addRow("Form14 3") << "Form14" << QStringList{"3"} << " 9.5";
    QTest::addRow("Form14 1") << "Form14" << QStringList{"1"} << " 0";
    QTest::addRow("Form14 0.5") << "Form14" << QStringList{"0.5"} << "-6.1";
    QTest::addRow("Form14 0.1 goes down") << "Form14" << QStringList{"0.1"} << "-20.1";
    QTest::addRow("Form15 10") << "Form15" << QStringList{"10"} << " 10";
    QTest::addRow("Form15 1000") << "Form15" << QStringList{"1000"} << " 30";
    QTest::addRow("Form15 2") << "Form15" << QStringList{"2"} << " 3";
    QTest::addRow("Form15 3") << "Form15" << QStringList{"3"} << " 4.7";
    QTest::addRow("Form15 0.5") << "Form15" << QStringList{"0.5"} << "-3.1";
    QTest::addRow("Form15 0.1 goes down") << "Form15" << QStringList{"0.1"} << "-10.1";
}

void TestFurther::ratios()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    Module1 reg = freshRegister();
    Fields fields;
    fill(fields, 1, inputs);
    QVERIFY(core::calculate(formtest::form(form), fields, reg));
    const int resultField = int(inputs.size()) + 1;
    QCOMPARE(QString::fromStdString(fields[resultField]), result);
    QCOMPARE(read(fields, {1}), QStringList{inputs[0]});
}

void TestFurther::plateCapacitanceStaysInPicofarads()
{
    Module1 reg = freshRegister();
    Fields fields;
    fill(fields, 1, {"100", "1"});
    QVERIFY(core::calculate(further::form8(), fields, reg));
    QCOMPARE(reg.kapaz.value(), 8.854187999999999); // untruncated, in pF
    QVERIFY(reg.freq.empty());
}

void TestFurther::ratioGuard_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addRow("Form8 area 0") << "Form8" << QStringList{"0", "1"};
    QTest::addRow("Form8 distance empty") << "Form8" << QStringList{"100", ""};
    QTest::addRow("Form8 distance negative") << "Form8" << QStringList{"100", "-1"};
    QTest::addRow("Form14 0") << "Form14" << QStringList{"0"};
    QTest::addRow("Form14 -2") << "Form14" << QStringList{"-2"};
    QTest::addRow("Form14 abc") << "Form14" << QStringList{"abc"};
    QTest::addRow("Form15 0") << "Form15" << QStringList{"0"};
    QTest::addRow("Form15 -2") << "Form15" << QStringList{"-2"};
    QTest::addRow("Form15 abc") << "Form15" << QStringList{"abc"};
}

void TestFurther::ratioGuard()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    Module1 reg = freshRegister();
    reg.kapaz.store(47);
    Fields fields;
    fill(fields, 1, inputs);
    const int resultField = int(inputs.size()) + 1;
    fields[resultField] = "old";
    const Fields before = fields;
    QVERIFY(!core::calculate(formtest::form(form), fields, reg));
    QVERIFY(fields == before); // nothing cleared, the result stays
    QCOMPARE(reg.kapaz.value(), 47.0);
}

// ---- mains transformer ----------------------------------------------------------------

void TestFurther::transformer_data()
{
    // Text1 to Text7, then Text18; results Text8 to Text17 ("old": left as it was)
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addRow("first stage: power and core only")
        << QStringList{"230", "12", "2", "", "", "", "", ""}
        << QStringList{" 28.2", " 5.31", "old", "old", "old", "old", "old", "old", "old", "old"};
    QTest::addRow("second stage with 6 qcm")
        << QStringList{"230", "12", "2", "", "", "", "", "6"}
        << QStringList{" 28.2", " 5.31", " 1597", " .21", " 82", " .86", " 0", " 0", " 0", " 0"};
    QTest::addRow("two secondaries, J = 3.2")
        << QStringList{"230", "12", "2", "24", "1", "", "", "9"}
        << QStringList{" 56.4", " 7.51", " 1064", " .31", " 55", " .89", " 110", " .63", " 0", " 0"};
    QTest::addRow("small, J = 4") << QStringList{"230", "12", "0.5", "", "", "", "", "2"}
                                  << QStringList{" 7",   " 2.65", " 4791", " .09", " 248",
                                                 " .39", " 0",    " 0",    " 0",   " 0"};
    QTest::addRow("large, J = 1.8") << QStringList{"230", "24", "6", "24", "6", "", "", "16"}
                                    << QStringList{" 338.8", " 18.4", " 598",  " 1.02", " 62",
                                                   " 2.06",  " 62",   " 2.06", " 0",    " 0"};
    QTest::addRow("measured 0 keeps the windings")
        << QStringList{"230", "12", "2", "", "", "", "", "0"}
        << QStringList{" 28.2", " 5.31", "old", "old", "old", "old", "old", "old", "old", "old"};

    // Powers exactly on a class boundary take the class above: 10 W gets 3.4 A/mm^2.
    QTest::addRow("exactly 10 W") << QStringList{"230", "8.5", "1", "", "", "", "", "10"}
                                  << QStringList{" 10", " 3.16", " 958", " .12", " 35", " .61", " 0", " 0", " 0", " 0"};
    QTest::addRow("exactly 50 W") << QStringList{"230", "42.5", "1", "", "", "", "", "10"}
                                  << QStringList{" 50",  " 7.07", " 958", " .29", " 176",
                                                 " .63", " 0",    " 0",   " 0",   " 0"};
    QTest::addRow("exactly 100 W") << QStringList{"230", "85", "1", "", "", "", "", "10"}
                                   << QStringList{" 100", " 10", " 958", " .47", " 352",
                                                  " .71", " 0",  " 0",   " 0",   " 0"};
    QTest::addRow("exactly 150 W") << QStringList{"230", "127.5", "1", "", "", "", "", "10"}
                                   << QStringList{" 150", " 12.24", " 958", " .64", " 528",
                                                  " .79", " 0",     " 0",   " 0",   " 0"};
    QTest::addRow("exactly 300 W") << QStringList{"230", "255", "1", "", "", "", "", "10"}
                                   << QStringList{" 300", " 17.32", " 958", " .96", " 1056",
                                                  " .84", " 0",     " 0",   " 0",   " 0"};

    // A negative current has no wire diameter: that one field keeps its text.
    QTest::addRow("negative current") << QStringList{"230", "12", "-1", "24", "2", "", "", "10"}
                                      << QStringList{" 42.3", " 6.5", " 958", " .26", " 49",
                                                     "old",   " 99",  " .86", " 0",   " 0"};
    // A negative voltage gives negative turns, as the formula has it.
    QTest::addRow("negative voltage") << QStringList{"230", "-12", "2", "24", "2", "", "", "10"}
                                      << QStringList{" 28.2", " 5.31", " 958", " .21", "-50",
                                                     " .86",  " 99",   " .86", " 0",   " 0"};
}

void TestFurther::transformer()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    Module1 reg = freshRegister();
    Fields fields;
    fill(fields, 1, inputs.mid(0, 7));
    fields[18] = inputs[7].toStdString();
    fill(fields, 8, kOld);
    QVERIFY(core::calculate(further::form16(), fields, reg)); // both guards passed: the focus moves
    QCOMPARE(read(fields, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), results);
    QCOMPARE(read(fields, {1, 2, 3, 4, 5, 6, 7, 18}), inputs);
}

void TestFurther::currentDensityClasses_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("density");
    // The secondary powers that divide by 0.85 to exactly 10, 50, 100, 150 and 300 W.
    QTest::addRow("below 10") << 8.4 << 4.0;
    QTest::addRow("10") << 8.5 << 3.4;
    QTest::addRow("50") << 42.5 << 3.2;
    QTest::addRow("100") << 85.0 << 2.5;
    QTest::addRow("150") << 127.5 << 2.0;
    QTest::addRow("300") << 255.0 << 1.8;
    QTest::addRow("above 300") << 1000.0 << 1.8;
}

void TestFurther::currentDensityClasses()
{
    QFETCH(double, sum);
    QFETCH(double, density);
    const double power = further::transformerPowerWatts<double>({{{sum, 1}, {0, 0}, {0, 0}}});
    QCOMPARE(further::currentDensity(power), density);
}

void TestFurther::transformerGuards_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addRow("mains empty") << QStringList{"", "12", "2", "24", "1", "", "", "6"};
    QTest::addRow("mains negative") << QStringList{"-230", "12", "2", "", "", "", "", "6"};
    QTest::addRow("secondaries empty") << QStringList{"230", "", "", "", "", "", "", "6"};
    QTest::addRow("secondaries cancel out") << QStringList{"230", "12", "-1", "12", "1", "", "", "6"};
}

void TestFurther::transformerGuards()
{
    QFETCH(QStringList, inputs);
    Module1 reg = freshRegister();
    Fields fields;
    fill(fields, 1, inputs.mid(0, 7));
    fields[18] = inputs[7].toStdString();
    fill(fields, 8, kOld);
    const Fields before = fields;
    QVERIFY(!core::calculate(further::form16(), fields, reg)); // no focus move
    QVERIFY(fields == before);
}

// ---- crossovers ------------------------------------------------------------------

void TestFurther::crossovers_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("results");
    QTest::addRow("Form23 8 ohms 3000 Hz")
        << "Form23" << QStringList{"8", "3000"} << QList<int>{3, 4} << QStringList{" .6", " 4.68"};
    QTest::addRow("Form23 4 ohms 2500 Hz")
        << "Form23" << QStringList{"4", "2500"} << QList<int>{3, 4} << QStringList{" .36", " 11.25"};
    QTest::addRow("Form24 8 ohms 3000 Hz") << "Form24" << QStringList{"8", "3000"} << QList<int>{6, 7, 8, 3, 4, 5}
                                           << QStringList{" 4.42", " 13.26", " .31", " .63", " .21", " 8.84"};
}

void TestFurther::crossovers()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, results);
    Module1 reg = freshRegister();
    Fields texts;
    fill(texts, 1, inputs);
    QVERIFY(core::calculate(formtest::form(form), texts, reg));
    QStringList shown;
    for (int n : fields)
        shown << QString::fromStdString(texts[n]);
    QCOMPARE(shown, results);
    QCOMPARE(reg.freq.value(), inputs[1].toDouble()); // in Hz
}

void TestFurther::crossoverFrequencyStoredBeforeGuard_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<double>("freq");
    QTest::addRow("frequency empty") << "Form23" << QStringList{"8", ""} << 0.0;
    QTest::addRow("impedance empty") << "Form23" << QStringList{"", "3000"} << 3000.0;
    QTest::addRow("frequency negative") << "Form23" << QStringList{"8", "-100"} << -100.0;
    QTest::addRow("Form24 frequency negative") << "Form24" << QStringList{"8", "-100"} << -100.0;
}

void TestFurther::crossoverFrequencyStoredBeforeGuard()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(double, freq);
    Module1 reg = freshRegister();
    reg.freq.store(14.17);
    Fields fields;
    fill(fields, 1, inputs);
    fill(fields, 3, QStringList(6, "old"));
    const Fields before = fields;
    QVERIFY(!core::calculate(formtest::form(form), fields, reg));
    QVERIFY(fields == before);
    QCOMPARE(reg.freq.value(), freq);
}

// ---- RC filters ------------------------------------------------------------------

void TestFurther::rcFilters_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result");
    QTest::addRow("low-pass 3 dB") << "Form26" << QStringList{"1000", "1", "3"} << " .159174";
    QTest::addRow("high-pass 3 dB") << "Form27" << QStringList{"1000", "1", "3"} << " .159174";
    QTest::addRow("low-pass 10 nF") << "Form26" << QStringList{"1000", "10", "3"} << " .015917";
    QTest::addRow("high-pass 10 nF") << "Form27" << QStringList{"1000", "10", "3"} << " .015917";
    QTest::addRow("low-pass 20 dB") << "Form26" << QStringList{"1000", "1", "20"} << " 1.58753";
    QTest::addRow("high-pass 20 dB") << "Form27" << QStringList{"1000", "1", "20"} << " .015959";
}

void TestFurther::rcFilters()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    Module1 reg = freshRegister();
    Fields fields;
    fill(fields, 1, inputs);
    QVERIFY(core::calculate(formtest::form(form), fields, reg));
    QCOMPARE(read(fields, {4}), QStringList{result});
    QCOMPARE(read(fields, {1, 2, 3}), inputs);
    QCOMPARE(reg.kapaz.value(), inputs[1].toDouble());
    // freq holds the frequency untruncated: more than what the field shows
    const double shown = result.toDouble();
    QVERIFY(reg.freq.value() > shown);
    QVERIFY(reg.freq.value() < shown + 1e-6);
}

void TestFurther::rcFilterCapacitanceFromRegister()
{
    Module1 reg = freshRegister();
    Fields earlier;
    fill(earlier, 1, {"1000", "10", "3"});
    QVERIFY(core::calculate(further::form27(), earlier, reg));

    Fields fields;
    fill(fields, 1, {"1000", "", "3"});
    QVERIFY(core::calculate(further::form26(), fields, reg));
    QCOMPARE(read(fields, {2, 4}), (QStringList{"", " .015917"}));
    QCOMPARE(reg.kapaz.value(), 10.0);
}

void TestFurther::rcFilterClearsInvalidInputs_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<double>("kapaz");
    QTest::addRow("attenuation 0") << "Form26" << QStringList{"1000", "22", "0"} << QStringList{"1000", "22", ""}
                                   << 22.0;
    QTest::addRow("attenuation -3") << "Form27" << QStringList{"1000", "22", "-3"} << QStringList{"1000", "22", ""}
                                    << 22.0;
    QTest::addRow("attenuation empty") << "Form26" << QStringList{"1000", "22", ""} << QStringList{"1000", "22", ""}
                                       << 22.0;
    QTest::addRow("resistance abc") << "Form27" << QStringList{"abc", "22", "3"} << QStringList{"", "22", "3"} << 22.0;
    QTest::addRow("capacitance 0 keeps the register")
        << "Form26" << QStringList{"", "0", "3"} << QStringList{"", "", "3"} << 47.0;
}

void TestFurther::rcFilterClearsInvalidInputs()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, after);
    QFETCH(double, kapaz);
    Module1 reg = freshRegister();
    reg.kapaz.store(47);
    reg.freq.store(14.17);
    Fields fields;
    fill(fields, 1, inputs);
    fields[4] = "old";
    QVERIFY(!core::calculate(formtest::form(form), fields, reg));
    QCOMPARE(read(fields, {1, 2, 3, 4}), after + QStringList{"old"});
    QCOMPARE(reg.kapaz.value(), kapaz);
    QCOMPARE(reg.freq.value(), 14.17);
}

void TestFurther::rcFilterLimits_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("attenuation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("freq");
    // Beyond about 6165 dB the ratio a is 0: the low-pass frequency is infinite, so
    // nothing is shown or stored; the high-pass goes down to 0 Hz.
    QTest::addRow("low-pass 7000 dB") << "Form26"
                                      << "7000"
                                      << "old" << 14.17;
    QTest::addRow("high-pass 7000 dB") << "Form27"
                                       << "7000"
                                       << " 0" << 0.0;
    // Below about 1e-15 dB the ratio a is exactly 1: the high-pass divides by zero.
    QTest::addRow("low-pass 1E-17 dB") << "Form26"
                                       << "1E-17"
                                       << " 0" << 0.0;
    QTest::addRow("high-pass 1E-17 dB") << "Form27"
                                        << "1E-17"
                                        << "old" << 14.17;
}

void TestFurther::rcFilterLimits()
{
    QFETCH(QString, form);
    QFETCH(QString, attenuation);
    QFETCH(QString, result);
    QFETCH(double, freq);
    Module1 reg = freshRegister();
    reg.freq.store(14.17);
    Fields fields;
    fill(fields, 1, {"1000", "1", attenuation, "old"});
    QVERIFY(core::calculate(formtest::form(form), fields, reg));
    QCOMPARE(read(fields, {4}), QStringList{result});
    QCOMPARE(reg.freq.value(), freq);
}

// ---- descriptions and drawings ------------------------------------------------------

void TestFurther::descriptions()
{
    struct Expected {
        const char* name;
        const char* caption;
        TwipsSize client;
    };
    for (const Expected& e : {Expected{"Form8", "Platten-Kondensator", {3045, 2130}},
                              Expected{"Form14", "Spannungsverstärkung", {3045, 2130}},
                              Expected{"Form15", "Leistungsverstärkung (db)", {3045, 2130}},
                              Expected{"Form16", "Netztransformator", {6030, 4185}},
                              Expected{"Form23", "Weiche 12 db/Okt (Butterworth)", {5445, 2685}},
                              Expected{"Form24", "Weiche 18 db/Okt (Butterworth)", {5745, 3795}},
                              Expected{"Form26", "R - C   Glied  ( Tiefpaß )", {6435, 3120}},
                              Expected{"Form27", "R - C Glied  ( Hochpaß )", {6450, 3195}}}) {
        QCOMPARE(qs(form(e.name).caption), QString::fromUtf8(e.caption));
        QCOMPARE(form(e.name).client, e.client);
    }

    // Labels as the user reads them, blanks included, in screen order.
    auto labels = [](const char* name) {
        QStringList texts;
        for (const FieldSpec& f : form(name).fields)
            texts << QString("Text%1=").arg(f.text) + qs(f.label);
        return texts;
    };
    QCOMPARE(labels("Form15"), (QStringList{"Text1=P1 / P2 - Verhältnis : ", "Text2=Verstärkung [db] :"}));
    QCOMPARE(labels("Form24"), (QStringList{"Text1=Lautsprecher [Ohm] :", "Text2=Trennfrequenz [Hz] :",
                                            "Text6=C1 [uF] :", "Text7=C2 [uF] :", "Text8=L [mH] :", "Text3=L1 [mH] :",
                                            "Text4=L2 [mH] :", "Text5=C [uF] :"}));
    QCOMPARE(labels("Form26"), (QStringList{"Text1=Widerstand     [Ohm] :", "Text2=Kapazität            [nF] :",
                                            "Text3=Dämpfung          [dB] :", "Text4=Frequenz  [MHz] :"}));
    QCOMPARE(labels("Form16").mid(7, 3), (QStringList{"Text8=Leistung P [W] :", "Text9=Eisenquerschnitt [qcm] :",
                                                      "Text18=gemess. Eisenquerschnitt [qcm]:"}));
    QCOMPARE(qs(form("Form27").buttons.at(0).name), QString("Command2"));
    QCOMPARE(form("Form16").focusAfterCompute, 18);
}

void TestFurther::transformerLayout()
{
    // Form16 opens at an outer 6100 x 4800; the frame leaves 5980 x 4380 of that, and
    // the design client is 6030 x 4185: every control stays inside both.
    const FormDescription& f16 = form("Form16");
    constexpr int width = 5980, height = 4185;
    int boldInputs = 0;
    for (const FieldSpec& f : f16.fields) {
        const int left = f.fieldLeft >= 0 ? f.fieldLeft : f16.fieldLeft;
        const int fieldWidth = f.fieldWidth >= 0 ? f.fieldWidth : f16.fieldWidth;
        QVERIFY2(left + fieldWidth <= width && f.top + f16.fieldHeight <= height, qPrintable(qs(f.label)));
        if (f.text >= 10 && f.text <= 17) QCOMPARE(f.bold, Choice::No);
        if (f.text == 18) {
            QCOMPARE(f.tabStop, Choice::No);
            QCOMPARE(f.bold, Choice::Yes);
            ++boldInputs;
        }
    }
    QCOMPARE(boldInputs, 1);
    for (const ButtonSpec& b : f16.buttons)
        QVERIFY(b.rect.left + b.rect.width <= width && b.rect.top + b.rect.height <= height);
    QCOMPARE(f16.lines.size(), std::size_t(2));
    // The lines separate the bands: inputs above the first, windings below the second.
    for (const FieldSpec& f : f16.fields) {
        const int band = f.top < f16.lines[0].y1 ? 1 : f.top < f16.lines[1].y1 ? 2 : 3;
        const int expected = f.text <= 7 ? 1 : (f.text <= 9 || f.text == 18) ? 2 : 3;
        QCOMPARE(band, expected);
    }
}

void TestFurther::drawingsNameEveryResult_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("labels");
    QTest::addRow("Form23") << "Form23" << QStringList{"C", "L", "HT - LP", "TT - LP"};
    QTest::addRow("Form24") << "Form24" << QStringList{"C1", "C2", "L", "L1", "L2", "C", "HT - LP", "TT - LP"};
    const QStringList sketch{"U1",     "U2",     "R", "C", "U2 / U1",       "1",    "0.7", "0.1",
                             "f[MHz]", "- 3 dB", "f", "0", "Grenzfrequenz", "-20dB"};
    QTest::addRow("Form26") << "Form26" << sketch;
    QTest::addRow("Form27") << "Form27" << sketch;
}

void TestFurther::drawingsNameEveryResult()
{
    QFETCH(QString, form);
    QFETCH(QStringList, labels);
    const FormDescription& description = formtest::form(form);
    QCOMPARE(description.pictures.size(), std::size_t(1));
    const PictureSpec& picture = description.pictures.front();
    QCOMPARE(picture.background, kWhite);
    QVERIFY(!picture.description.empty());

    const bool rc = form == "Form26" || form == "Form27";
    std::set<QString> texts;
    for (const Shape& s : picture.shapes) {
        // Everything lies inside the picture box.
        if (s.kind == Shape::Kind::FilledCircle) {
            QVERIFY(s.x1 - s.x2 >= 0 && s.x1 + s.x2 <= picture.rect.width);
            QVERIFY(s.y1 - s.x2 >= 0 && s.y1 + s.x2 <= picture.rect.height);
            if (rc) QCOMPARE(s.colour, (Rgb{64, 0, 0}));
        } else if (s.kind == Shape::Kind::Line) {
            QVERIFY(std::min(s.x1, s.x2) >= 0 && std::max(s.x1, s.x2) <= picture.rect.width);
            QVERIFY(std::min(s.y1, s.y2) >= 0 && std::max(s.y1, s.y2) <= picture.rect.height);
        } else {
            QVERIFY(s.x1 >= 0 && s.x1 + s.x2 <= picture.rect.width);
            QVERIFY(s.y1 >= 0 && s.y1 + s.y2 <= picture.rect.height);
        }
        if (s.kind == Shape::Kind::Text) {
            texts.insert(qs(s.text));
            if (rc) QVERIFY(s.font.pointSize >= 5 && s.font.pointSize <= 7);
        }
    }
    for (const QString& label : labels)
        QVERIFY2(texts.count(label), qPrintable(label));
    // Each result field's component can be found in the drawing.
    for (const FieldSpec& f : description.fields) {
        if (f.role != Role::Result || rc) continue;
        const QString component = qs(f.label).section(' ', 0, 0);
        QVERIFY2(texts.count(component), qPrintable(component));
    }
}

// The response curve: the thick polyline of the sketch, as its corners from left to right.
static std::vector<std::pair<int, int>> responseCurve(const QString& form)
{
    std::vector<std::pair<int, int>> corners;
    for (const Shape& s : formtest::form(form).pictures.front().shapes) {
        if (s.kind != Shape::Kind::Line || s.widthPixels != 2) continue;
        if (corners.empty()) corners.emplace_back(s.x1, s.y1);
        if (corners.back() != std::pair{s.x1, s.y1}) return {}; // not one connected line
        corners.emplace_back(s.x2, s.y2);
    }
    return corners;
}

// The high-pass curve is the low-pass curve mirrored about the corner frequency, where
// both cross 0.7: the same bends, as steep a flank. Only where a mirrored end would
// leave the axes is it cut off or drawn level on.
void TestFurther::highPassSketchMirrorsTheLowPass()
{
    const auto lowPass = responseCurve("Form26");
    const auto highPass = responseCurve("Form27");
    QVERIFY(lowPass.size() >= 4 && highPass.size() >= 4);
    // The corner: where the thin 0.7 line meets the curve, the same point in both.
    int cornerX = -1;
    for (const Shape& s : formtest::form("Form26").pictures.front().shapes)
        if (s.kind == Shape::Kind::Line && s.widthPixels == 1 && s.x1 == s.x2 &&
            std::find(lowPass.begin(), lowPass.end(), std::pair{s.x1, s.y1}) != lowPass.end())
            cornerX = s.x1;
    QVERIFY(cornerX > 0);

    // Every inner corner of the high-pass, mirrored, is a corner of the low-pass.
    for (std::size_t i = 1; i + 1 < highPass.size(); ++i) {
        const std::pair mirrored{2 * cornerX - highPass[i].first, highPass[i].second};
        const bool level = highPass[i].second == highPass.back().second; // drawn level on to the right
        QVERIFY2(level || std::find(lowPass.begin(), lowPass.end(), mirrored) != lowPass.end(),
                 qPrintable(QString("%1, %2").arg(highPass[i].first).arg(highPass[i].second)));
    }
    // The high-pass rises from left to right, the low-pass falls (y grows downwards).
    for (std::size_t i = 1; i < highPass.size(); ++i) {
        QVERIFY(highPass[i].first > highPass[i - 1].first && highPass[i].second <= highPass[i - 1].second);
        QVERIFY(i >= lowPass.size() ||
                (lowPass[i].first > lowPass[i - 1].first && lowPass[i].second >= lowPass[i - 1].second));
    }
}

QTEST_APPLESS_MAIN(TestFurther)
#include "test_further.moc"
