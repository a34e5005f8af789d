// Every calculator kind's formulas against its "Rechnen": the last value of each
// filled-in calculation is, as text, what the result field shows.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <map>

#include "calculators/antenna/nec_reference.h"
#include "calculators/copyable/coax_reference.h"
#include "calculators/copyable/skin_reference.h"
#include "calculators/further/platecap_reference.h"
#include "calculators/further/rcfilter_reference.h"
#include "calculators/registry.h"
#include "calculators/resonance/coil_reference.h"
#include "core/accuracy.h"
#include "core/explanation.h"
#include "formtest.h"

using namespace core;
using namespace formtest;

namespace {

// Inputs in the order of the window's input fields; the worked examples among them.
// A kind not listed here runs with every input at 2.
const std::map<std::string_view, std::vector<QStringList>> kInputs{
    {"Form1", {{"10", "100"}, {"1", "1"}, {"3.3", "0.47"}, {"2.5E-3", "1E5"}}},
    {"Form7", {{"100", ".159"}, {"47", "14.17"}, {"1E-4", "1E4"}}},
    {"Form6", {{"10", ".159"}, {"2.5", "14.17"}}},
    {"Form3", {{"10", "3.5"}, {"0.3", "145"}, {"1E-7", "1E-7"}}},
    {"Form4", {{"100", "3.5"}, {"0.01", "0.001"}}},
    {"Form2", {{"2", "5", "40.7"}, {"0.8", "1", "20.9"}, {"10", "0.1", "3"}}},
    // the worked examples' coils; a coil so short that the correction turns negative
    {"Form5", {{"2", "5", "11.249"}, {"0.8", "1", "2.071"}, {"200", "1", "1"}}},
    {"Form9", {{"14.17", "1.2", "0.1", "5"}, {"145", "0.1", "0.05", "1"}, {"3.6", "10", "2", "20"}}},
    // the coil at the top of the radiator leaves the lengthening undefined
    {"Form10",
     {{"14.17", "1.2", "0.1", "5", "11.249"}, {"145", "0.1", "0.05", "1", "2.071"}, {"7", "2", "2", "4", "10"}}},
    // a negative impedance, equal diameters, a comma that ends the number
    {"Form12", {{"2.95", "0.9"}, {"1", "2"}, {"5", "5"}, {"2,95", "0.9"}}},
    // the skin factor's three forms, x exactly 3 and on both sides of x = 100
    {"Form13",
     {{"14", "1"},
      {"1", "0.5"},
      {"0.01", "1"},
      {"0.05261007720881319", "1"},
      {"1.7", "1"},
      {"1.8", "1"},
      {"145", "1"}}},
    {"Form21", {{"3", "1"}, {"4", "2.5"}, {"2.5", "1.5"}}},
    // a run broken by an empty R3, a quotient just below 0.1, units after the number
    {"Form22",
     {{"10", "10", "", "", ""},
      {"100", "220", "470", "1000", "2200"},
      {"1", "2", "", "4", ""},
      {"0.3", "0.3", "0.3", "", ""},
      {"4.7k", "4.7k", "", "", ""}}},
    {"Form25", {{"50", "100"}, {"8", "40"}, {"1", "2"}}},
    {"Form8", {{"100", "1"}, {"1", "0.1"}, {"200", "0.5"}}},
    {"Form14", {{"10"}, {"0.1"}, {"3"}, {"1"}}},
    {"Form15", {{"10"}, {"0.5"}, {"0.1"}}},
    // mains, three secondaries (volts, amperes), measured core; the last one's power is
    // exactly 10 W, a class boundary
    {"Form16",
     {{"230", "12", "2", "", "", "", "", "6"},
      {"230", "12", "2", "24", "1", "", "", "9"},
      {"230", "12", "0.5", "", "", "", "", "2"},
      {"230", "24", "6", "24", "6", "", "", "16"},
      {"230", "8.5", "1", "", "", "", "", "3"}}},
    {"Form23", {{"8", "3000"}, {"4", "2500"}}},
    {"Form24", {{"8", "3000"}, {"4", "2500"}}},
    {"Form26", {{"1000", "1", "3"}, {"1000", "10", "3"}, {"1000", "1", "20"}}},
    {"Form27", {{"1000", "1", "3"}, {"1000", "10", "3"}, {"1000", "1", "20"}}},
};

std::vector<int> inputFields(const FormDescription& form)
{
    std::vector<int> inputs;
    for (const FieldSpec& f : form.fields)
        if (f.role == Role::Input) inputs.push_back(f.text);
    return inputs;
}

Fields inputsOf(const FormDescription& form, const QStringList& inputs)
{
    Fields fields;
    const std::vector<int> numbers = inputFields(form);
    for (int i = 0; i < inputs.size(); ++i)
        fields[numbers.at(std::size_t(i))] = inputs[i].toStdString();
    return fields;
}

// The number that a calculation's last line ends on, as a reader takes it: "= 25",
// "= −1.5 · 10<sup>−5</sup>", or the binary value "= 24.999999999999996 – binär …".
double lastLineValue(const std::string& line)
{
    QString s = QString::fromStdString(line);
    s.remove(0, s.lastIndexOf(u'=') + 1);
    if (const qsizetype dash = s.indexOf(QStringLiteral(" – ")); dash >= 0) s.truncate(dash);
    s.replace(QStringLiteral("−"), QStringLiteral("-"));
    s = s.trimmed();
    static const QRegularExpression power(QStringLiteral("^(?:(-?[0-9.]+) · )?(-?)10<sup>(-?[0-9]+)</sup>$"));
    if (const QRegularExpressionMatch m = power.match(s); m.hasMatch()) {
        const double mantissa =
            m.captured(1).isEmpty() ? (m.captured(2).isEmpty() ? 1.0 : -1.0) : m.captured(1).toDouble();
        return QStringLiteral("%1e%2").arg(mantissa, 0, 'g', 17).arg(m.captured(3)).toDouble();
    }
    bool ok = false;
    const double value = s.toDouble(&ok);
    return ok ? value : std::nan("");
}

// Every kind with a calculation, once per listed input row.
void addExampleRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    for (const calculators::WindowKind& kind : calculators::windowKinds()) {
        if (!kind.form->compute) continue;
        const auto listed = kInputs.find(kind.name());
        const std::vector<QStringList> rows =
            listed != kInputs.end() ? listed->second
                                    : std::vector<QStringList>{QStringList(int(inputFields(*kind.form).size()), "2")};
        for (const QStringList& inputs : rows)
            QTest::addRow("%s %s", kind.name().data(), qPrintable(inputs.join(QLatin1Char(' '))))
                << QString::fromUtf8(kind.name()) << inputs;
    }
}

QString withoutTags(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return html.remove(tag).remove(QChar(0x2060));
}

// A kind pressed with these inputs on a fresh register, as its Formel explains it.
Explanation explainedPress(const QString& kind, const QStringList& inputs)
{
    const FormDescription& description = form(kind);
    return explain(description, inputsOf(description, inputs), freshRegister(), true);
}

const ExplainedResult& resultOf(const Explanation& explanation, int text)
{
    for (const ExplainedResult& r : explanation.results)
        if (r.text == text) return r;
    qFatal("no formula for Text%d", text);
}

} // namespace

class TestFormulas : public QObject {
    Q_OBJECT
private slots:
    void lastValueIsTheField_data();
    void lastValueIsTheField();
    void refusedInputsAreNamed_data();
    void refusedInputsAreNamed();
    void windingsWaitForTheMeasuredCore();
    void accuracyHere_data();
    void accuracyHere();
    void rcCorrectionsAreNamed_data();
    void rcCorrectionsAreNamed();
    void sentencesStateTheMeasuredBands_data();
    void sentencesStateTheMeasuredBands();
    void rcFilterComputesWithTheRegistersCapacitance();
    void proseOfEveryKind_data();
    void proseOfEveryKind();
    void legendLines_data();
    void legendLines();
    void textbookForms_data();
    void textbookForms();
};

void TestFormulas::lastValueIsTheField_data()
{
    addExampleRows();
}

void TestFormulas::lastValueIsTheField()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    const FormDescription& description = form(kind);
    if (!description.explain) QFAIL(qPrintable(kind + QStringLiteral(" has no formula")));

    const Fields fields = inputsOf(description, inputs);
    const Module1 reg = freshRegister();
    const Explanation explanation = explain(description, fields, reg, true);

    Fields after = fields;
    Module1 computed = reg;
    QVERIFY2(calculate(description, after, computed), "the inputs pass the guard");
    QVERIFY(explanation.status.empty());
    QVERIFY(!explanation.results.empty());
    for (const ExplainedResult& r : explanation.results) {
        QVERIFY(!r.calculation.empty());
        QCOMPARE(QString::fromStdString(r.shown), text(after, r.text).trimmed());
        // The value the calculation ends on, cut and written by the field's rules, is
        // the field's text: where 15 digits round onto a step the value lies below, the
        // last line shows the binary value.
        if (r.shown.empty()) continue; // not finite: the field keeps its text
        std::string field;
        const double last = lastLineValue(r.calculation.back());
        const bool written =
            r.decimals == kUntruncated ? showUntruncated(field, last) : showTruncated(field, last, r.decimals);
        QVERIFY2(written, r.calculation.back().c_str());
        QCOMPARE(QString::fromStdString(field), text(after, r.text));
    }
    // Every result field of the window has its formula.
    for (const FieldSpec& f : description.fields) {
        if (f.role != Role::Result) continue;
        const bool explained = std::any_of(explanation.results.begin(), explanation.results.end(),
                                           [&f](const ExplainedResult& r) { return r.text == f.text; });
        QVERIFY2(explained, qPrintable(QStringLiteral("Text%1 has no formula").arg(f.text)));
    }
}

// A refused calculation names the inputs that its guard wants, and no others: not the
// transformer's empty secondaries or its measured core, nor a resistor after a gap.
void TestFormulas::refusedInputsAreNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("status");
    const QString one = QStringLiteral("Keine Rechnung: %1 fehlt oder ist nicht größer als 0.");
    QTest::newRow("coax, outer empty") << "Form12" << QStringList{"", "0.9"} << one.arg("Durchm. außen [mm]");
    QTest::newRow("skin, frequency 0") << "Form13" << QStringList{"0", "1"} << one.arg("Frequenz [MHz]");
    QTest::newRow("wire, diameter empty") << "Form21" << QStringList{"3", ""} << one.arg("Durchmesser [mm]");
    QTest::newRow("parallel, R2 no number")
        << "Form22" << QStringList{"1", "abc", "3", "", ""} << one.arg("R2 [(k)Ohm]");
    QTest::newRow("power, both empty")
        << "Form25" << QStringList{"", ""}
        << "Keine Rechnung: Lastwiderstand [Ohm] und Spannung [Vpp] fehlen oder sind nicht größer als 0.";
    QTest::newRow("decibels, ratio negative") << "Form14" << QStringList{"-2"} << one.arg("U1 / U2 - Verhältnis");
    QTest::newRow("transformer, mains empty")
        << "Form16" << QStringList{"", "12", "2", "", "", "", "", ""} << one.arg("Netzspannung [V]");
    QTest::newRow("transformer, no secondary power")
        << "Form16" << QStringList{"230", "", "", "", "", "", "", "5"}
        << "Keine Rechnung: die Eingaben erfüllen die Bedingung des Fensters nicht.";
    QTest::newRow("crossover, frequency negative")
        << "Form23" << QStringList{"8", "-100"} << one.arg("Trennfrequenz [Hz]");
    QTest::newRow("low-pass, no capacitance anywhere")
        << "Form26" << QStringList{"1000", "", "3"} << one.arg("Kapazität [nF]");
    QTest::newRow("high-pass, attenuation negative")
        << "Form27" << QStringList{"1000", "1", "-3"} << one.arg("Dämpfung [dB]");
}

void TestFormulas::refusedInputsAreNamed()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, status);
    const Explanation explanation = explainedPress(kind, inputs);
    QCOMPARE(QString::fromStdString(explanation.status), status);
    for (const ExplainedResult& r : explanation.results) {
        QVERIFY(!r.formulaHtml.empty());
        QVERIFY(r.calculation.empty());
    }
}

// The first press gives power and core; the windings, wires included, wait for the
// measured core and say so, while the window as a whole did compute.
void TestFormulas::accuracyHere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("warning");
    const auto row = [](const char* name, const char* kind, QStringList inputs, int result, const char* accuracy,
                        const char* warning) {
        QTest::addRow("%s", name) << QString(kind) << inputs << result << QString::fromUtf8(accuracy)
                                  << QString::fromUtf8(warning);
    };
    // The worked examples: the current sheet has 11.115 and 2.028 µH.
    row("coil, worked example", "Form2", {"2", "5", "40.7"}, 4,
        "Die Stromschicht nach Nagaoka ergibt 11.12 µH; die Formel liegt hier 1.1 % zu hoch.", "");
    row("coil, antenna's coil", "Form2", {"0.8", "1", "20.9"}, 4,
        "Die Stromschicht nach Nagaoka ergibt 2.028 µH; die Formel liegt hier 1.5 % zu hoch.", "");
    row("coil, turns", "Form5", {"2", "5", "11.249"}, 4,
        "Die Stromschicht nach Nagaoka braucht 40.94 Windungen; die Formel liegt hier 0.5 % zu niedrig.", "");
    row("coil, short", "Form2", {"10", "0.5", "20"}, 4,
        "Die Stromschicht nach Nagaoka ergibt 97.6 µH; die Formel liegt hier 6.9 % zu niedrig.",
        "Die Spule ist kürzer als 0.4 D (hier l = 0.05 D), wo die Formel nicht geprüft ist; siehe „Genauigkeit hier“.");
    row("coil, flat", "Form2", {"200", "1", "10"}, 4,
        "Die Stromschicht nach Nagaoka ergibt 777.2 µH; die Formel ergibt hier keinen brauchbaren Wert.",
        "Die Spule ist kürzer als D / 152, wo der Korrekturfaktor der Formel negativ wird.");
    // NEC-2's line is the shell's; the window itself warns only outside its model.
    row("loading coil, worked example", "Form9", {"14.17", "1.2", "0.1", "5"}, 6, "", "");
    // 0.95 lambda / 4 = 0.95 * 21.171 / 4 = 5.028 m
    row("loading coil, radiator too long", "Form9", {"14.17", "6", "0.1", "5"}, 6, "",
        "Der Strahler ist länger als 0.95 · λ / 4 = 5.03 m, die Länge, die die Formel als resonant annimmt; für ihn "
        "gilt sie nicht (eine negative Induktivität ist keine Spule). Ein dünner Stab ist nach NEC-2 erst bei 0.96 "
        "bis 0.97 · λ / 4 resonant: bis dahin braucht er eine kleine Spule, ein längerer ist zu kürzen oder mit einem "
        "Kondensator in Reihe abzustimmen.");
    // beyond lambda / 2 above the coil the cotangent turns positive again, and so does L
    row("loading coil, radiator beyond half a wave", "Form9", {"14.17", "12", "0.1", "5"}, 6, "",
        "Der Strahler ist länger als 0.95 · λ / 4 = 5.03 m, die Länge, die die Formel als resonant annimmt; für ihn "
        "gilt sie nicht. Ein dünner Stab ist nach NEC-2 erst bei 0.96 bis 0.97 · λ / 4 resonant: bis dahin braucht "
        "er eine kleine Spule, ein längerer ist zu kürzen oder mit einem Kondensator in Reihe abzustimmen.");
    row("lengthening, worked example", "Form10", {"14.17", "1.2", "0.1", "5", "11.249"}, 6, "", "");
    // e lambda = -2.5947 m; lambda / 2 = 10.5857 m more is 7.9911 m
    row("lengthening, coil too large", "Form10", {"14.17", "1.2", "0.1", "5", "20"}, 6, "",
        "Die Spule ist für diesen Strahler so groß, dass q, ihr Blindwiderstand über Z, größer ist als k, der "
        "Kotangens des "
        "Strahlers über der Spule: das Stück ab der Spule ist dann elektrisch länger als λ / 4, und der Arkustangens "
        "der Formel gibt nur seinen "
        "Hauptwert. Die Verlängerung, die die Spule wirklich gibt, ist eine halbe Wellenlänge (λ / 2 = 10.59 m) "
        "mehr als die Formel: etwa 7.99 m.");
    row("lengthening, radiator too long", "Form10", {"14.17", "6", "0.1", "5", "1"}, 6, "",
        "Der Strahler ist schon ohne Spule länger als 0.95 · λ / 4 = 5.03 m, die Länge, die die Formel als "
        "resonant annimmt; was eine Spule ihn verlängert, ist für ihn nicht geprüft. Das Stück des Strahlers über "
        "der Spule ist schon ohne Spule länger als λ / 4 (k, der Kotangens, ist nicht positiv), und der "
        "Arkustangens der Formel gibt nur seinen Hauptwert. Die Verlängerung, die die Spule wirklich gibt, ist eine "
        "halbe Wellenlänge (λ / 2 = 10.59 m) mehr als die Formel: etwa 0.62 m.");
    // long, but the section above the coil still below lambda / 4: the first warning alone
    row("lengthening, radiator a little too long", "Form10", {"14.17", "5.2", "0.1", "5", ".1"}, 6, "",
        "Der Strahler ist schon ohne Spule länger als 0.95 · λ / 4 = 5.03 m, die Länge, die die Formel als "
        "resonant annimmt; was eine Spule ihn verlängert, ist für ihn nicht geprüft.");
    // 10^(-3/20) exactly with pi uncut: 0.158777 and 0.159533 MHz; 1 / (2 pi 1 us) = 0.159155 MHz
    row("RC low-pass, 3 dB", "Form26", {"1000", "1", "3"}, 4,
        "Das RC-Glied dämpft genau 3 dB bei 0.158777 MHz; das Fenster liegt hier 0.250 % zu hoch. Die "
        "Grenzfrequenz 1 / (2π R C), bei 3.01 dB, ist 0.159155 MHz.",
        "");
    row("RC high-pass, 3 dB", "Form27", {"1000", "1", "3"}, 4,
        "Das RC-Glied dämpft genau 3 dB bei 0.159533 MHz; das Fenster liegt hier 0.225 % zu niedrig. Die "
        "Grenzfrequenz 1 / (2π R C), bei 3.01 dB, ist 0.159155 MHz.",
        "");
    row("RC high-pass, 20 dB", "Form27", {"1000", "1", "20"}, 4,
        "Das RC-Glied dämpft genau 20 dB bei 0.0159957 MHz; das Fenster liegt hier 0.225 % zu niedrig. Die "
        "Grenzfrequenz 1 / (2π R C), bei 3.01 dB, ist 0.159155 MHz.",
        "");
    // Kelvin functions by mpmath: the window's x = 798.3 has 14.38, copper's 787.6 has 14.29
    row("skin, upper form", "Form13", {"14", "1"}, 4,
        "Für wirkliches Kupfer (κ = 57 m/(Ω·mm²), x = (r / δ)² = 787.6) ergibt die exakte Lösung mit "
        "Kelvin-Funktionen den Faktor 14.29, also R-Skin = 0.3191 Ω/m: das Fenster liegt hier 1.1 % zu "
        "niedrig. Beim x des Fensters (798.3) ergibt sie 14.38: die Näherung allein liegt 1.8 % zu niedrig.",
        "");
    row("skin, middle form", "Form13", {"1", "0.5"}, 4,
        "Für wirkliches Kupfer (κ = 57 m/(Ω·mm²), x = (r / δ)² = 14.06) ergibt die exakte Lösung mit "
        "Kelvin-Funktionen den Faktor 2.15, also R-Skin = 0.1921 Ω/m: das Fenster liegt hier 0.6 % zu hoch. "
        "Beim x des Fensters (14.26) ergibt sie 2.163: die Näherung allein liegt auf 0.0 % genau.",
        "");
    // 60 against 59.9585 in the worked example of 47.17 ohm
    row("coax", "Form12", {"2.95", "0.9"}, 3,
        "Die exakte Formel ergibt 47.14 Ω; das Fenster liegt hier 0.07 % zu hoch.", "");
    // Kirchhoff: R = 5.642 cm, d = 0.177 R, 11.18 pF against the window's 8.854
    row("plate capacitor", "Form8", {"100", "1"}, 3,
        "Mit dem Randfeld nach Kirchhoff haben kreisförmige Platten (R = 5.64 cm, d = 0.18 R) 11.18 pF; das Fenster "
        "liegt hier 20.8 % zu niedrig.",
        "");
    row("plate capacitor, far apart", "Form8", {"1", "1"}, 3, "",
        "Die Platten stehen weiter auseinander als ihr Radius (d = 1.8 R bei kreisförmigen Platten): die Formel "
        "liegt dort um mehr als 57 % zu niedrig, und auch Kirchhoffs Formel für das Randfeld gilt nicht mehr.");
    row("crossover, 12 dB", "Form23", {"8", "3000"}, 3,
        "Mit diesen Bauteilen an 8 Ω dämpfen bei 3000 Hz der Tiefpass um 3.010 dB und der Hochpass um 3.010 dB; "
        "Butterworth verlangt 3.010 dB.",
        "");
    row("crossover, 18 dB", "Form24", {"4", "2500"}, 6,
        "Mit diesen Bauteilen an 4 Ω dämpfen bei 2500 Hz der Tiefpass um 3.010 dB und der Hochpass um 3.010 dB; "
        "Butterworth verlangt 3.010 dB.",
        "");
}

// "Genauigkeit hier": the exact reference at the window's own numbers, and a warning
// where the numbers leave the range the approximation was checked over.
void TestFormulas::accuracyHere()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(int, result);
    QFETCH(QString, accuracy);
    QFETCH(QString, warning);
    const FormDescription& description = form(kind);
    const Explanation explanation = explainedPress(kind, inputs);
    const ExplainedResult& r = resultOf(explanation, result);
    QCOMPARE(QString::fromStdString(r.accuracy), accuracy);
    QCOMPARE(QString::fromStdString(r.warning), warning);
    const QString html = QString::fromStdString(toHtml(explanation));
    QCOMPARE(html.contains("Genauigkeit hier: " + accuracy), !accuracy.isEmpty());
    QCOMPARE(html.contains("Achtung"), !warning.isEmpty());
    // both lines are read out as they stand: plain words, no markup
    QVERIFY(QString::fromStdString(toSpeech(explanation)).contains(accuracy));
    QVERIFY(!accuracy.contains('<') && !warning.contains('<'));
    // before "Rechnen" the window has no numbers to compare
    const Explanation before = explain(description, inputsOf(description, inputs), freshRegister(), false);
    QVERIFY(resultOf(before, result).accuracy.empty() && resultOf(before, result).warning.empty());
}

// The factors 1.0025 and 0.99775 correct the result and say so; the unit list holds
// the conversion to MHz alone, and the field is what it was.
void TestFormulas::rcCorrectionsAreNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QString>("shown");
    QTest::addRow("low-pass") << "Form26"
                              << "<i>k</i> = 1.0025: Korrektur, die das Ergebnis bei 3 dB auf die "
                                 "Grenzfrequenz 1 / (2π R C) legt, bei der das Glied 3.01 dB dämpft; bei "
                                 "jeder Dämpfung hebt sie es um 0.25 % an."
                              << ".159174";
    QTest::addRow("high-pass") << "Form27"
                               << "<i>k</i> = 0.99775: Korrektur, die das Ergebnis bei 3 dB auf die "
                                  "Grenzfrequenz 1 / (2π R C) legt, bei der das Glied 3.01 dB dämpft; bei "
                                  "jeder Dämpfung senkt sie es um 0.225 %."
                               << ".159174";
}

void TestFormulas::rcCorrectionsAreNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, correction);
    QFETCH(QString, shown);
    const Explanation explanation = explainedPress(kind, {"1000", "1", "3"});
    const ExplainedResult& r = resultOf(explanation, 4);
    QCOMPARE(QString::fromStdString(r.shown), shown);
    QCOMPARE(r.corrections, std::vector<std::string>{correction.toStdString()});
    QCOMPARE(r.units, (std::vector<std::string>{"10<sup>−9</sup>: nF → F", "10<sup>−6</sup>: Hz → MHz"}));
    QVERIFY2(QString::fromStdString(r.formulaHtml).endsWith(" · <i>k</i>"), r.formulaHtml.c_str());
    QVERIFY(QString::fromStdString(r.formulaSpoken).contains("mal k"));
    // filled in, the factor stays the one number the window multiplies by
    QVERIFY(QString::fromStdString(r.calculation.front())
                .contains(kind == "Form26" ? "1.0025 · 10<sup>−6</sup>" : "9.9775 · 10<sup>−7</sup>"));
    QVERIFY(QString::fromStdString(toHtml(explanation)).contains("<p>Korrekturen:<br>" + correction + "<br></p>"));
}

// Each approximation sentence quotes the bands that test_references measures against
// the exact references, printed by the same rule, so no sentence can state another band.
void TestFormulas::sentencesStateTheMeasuredBands_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("parts");
    const auto band = [](const AccuracyBand& b) { return QString::fromStdString(bandText(b)); };
    const QString nec = band({.lowPercent = antenna::kLoadingCoilBandLowPercent,
                              .highPercent = antenna::kLoadingCoilBandHighPercent,
                              .decimals = 0});
    const QStringList necParts{nec + ", gemessen bei 14 MHz für h von 0.1 bis 0.75 · λ / 4, B von 0.1 bis 0.8 h und "
                                     "h / d von 100 bis 1000",
                               "bei h = 120 d mit 0.948 · λ / 4", "h = 500 d: 0.961 · λ / 4", "h = 3000 d: 0.971"};
    QTest::addRow("coil") << "Form2" << 4 << QStringList{"von 0.4 D bis 100 D Länge " + band(resonance::kCoilBand)};
    QTest::addRow("loading coil") << "Form9" << 6 << necParts;
    QTest::addRow("lengthening") << "Form10" << 6 << necParts;
    QTest::addRow("skin effect") << "Form13" << 4
                                 << QStringList{"(x bis 3) " + band(copyable::kSkinSeriesBand),
                                                "(x über 3 bis 100) " + band(copyable::kSkinMiddleBand),
                                                "(x über 100 bis 10000) " + band(copyable::kSkinUpperBand),
                                                "(x bis 3) " + band(copyable::kSkinSeriesBandAtUser),
                                                "(x über 3 bis 100) " + band(copyable::kSkinMiddleBandAtUser),
                                                "(x über 100 bis 10000) " + band(copyable::kSkinUpperBandAtUser),
                                                "um 1.36 % größer",
                                                "bei 1.7536 MHz 5.259, bei 1.7537 MHz 5.000, wo der exakte Faktor "
                                                "für Kupfer 5.226 ist"};
    QTest::addRow("coax") << "Form12" << 3
                          << QStringList{band(copyable::kCoaxBand) + ", geprüft für D / d von 1.01 bis 1000",
                                         "Innendurchmesser des Schirms, nicht der Außendurchmesser des Mantels"};
    QTest::addRow("plate capacitor") << "Form8" << 3
                                     << QStringList{"für d von 0.01 R bis 1 R " + band(further::kPlateCapacitorBand),
                                                    "1.29-mal", "selbst " + band(further::kKirchhoffBand)};
    QTest::addRow("RC low-pass") << "Form26" << 4
                                 << QStringList{"für D von 0.1 bis 60 dB " + band(further::kRcLowPassBand),
                                                "bei 3 dB 0.012 % über der Grenzfrequenz"};
    QTest::addRow("RC high-pass") << "Form27" << 4
                                  << QStringList{"für D von 0.1 bis 60 dB " + band(further::kRcHighPassBand),
                                                 "bei 3 dB 0.012 % über der Grenzfrequenz"};
    QTest::addRow("crossover, 12 dB") << "Form23" << 3
                                      << QStringList{"Butterworth",
                                                     "um 3.01 dB, nicht um 6 dB wie eine Linkwitz-Riley"};
    QTest::addRow("crossover, 18 dB") << "Form24" << 6
                                      << QStringList{"Butterworth",
                                                     "um 3.01 dB, nicht um 6 dB wie eine Linkwitz-Riley"};
    QTest::addRow("power, rms voltage") << "Form25" << 4 << QStringList{"gilt nur für eine Sinusspannung"};
    QTest::addRow("power") << "Form25" << 3 << QStringList{"nur für eine Sinusspannung"};
}

void TestFormulas::sentencesStateTheMeasuredBands()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QStringList, parts);
    const FormDescription& description = form(kind);
    // the sentence stands before "Rechnen" as after it
    const QString sentence =
        QString::fromStdString(resultOf(explain(description, {}, freshRegister(), false), result).approximation);
    for (const QString& part : parts)
        QVERIFY2(sentence.contains(part), qPrintable(part + "\n in: " + sentence));
    // one decimal mark in the prose, the program's point
    static const QRegularExpression comma(QStringLiteral("[0-9],[0-9]"));
    QVERIFY2(!sentence.contains(comma), qPrintable(sentence));
}

void TestFormulas::windingsWaitForTheMeasuredCore()
{
    const FormDescription& description = form("Form16");
    const Fields fields = inputsOf(description, {"230", "12", "2", "", "", "", "", ""});
    const Explanation explanation = explain(description, fields, freshRegister(), true);
    QVERIFY(explanation.status.empty());
    QCOMPARE(QString::fromStdString(resultOf(explanation, 8).shown), QString("28.2"));
    QCOMPARE(QString::fromStdString(resultOf(explanation, 9).shown), QString("5.31"));
    for (int text = 10; text <= 17; ++text) {
        const ExplainedResult& r = resultOf(explanation, text);
        QVERIFY2(r.calculation.empty() && r.shown.empty(), qPrintable(QString::number(text)));
        QCOMPARE(QString::fromStdString(r.status),
                 QString("Nicht gerechnet: gemess. Eisenquerschnitt [cm²] fehlt oder ist nicht größer als 0."));
    }
    QVERIFY(QString::fromStdString(toSpeech(explanation)).contains("Eisenquerschnitt [cm²] fehlt"));
}

// An empty capacitance field computes with what the register holds, and the formula
// shows that value.
void TestFormulas::rcFilterComputesWithTheRegistersCapacitance()
{
    const FormDescription& description = form("Form26");
    Module1 reg = freshRegister();
    reg.kapaz.store(10);
    const Explanation explanation = explain(description, inputsOf(description, {"1000", "", "3"}), reg, true);
    QVERIFY(explanation.status.empty());
    const ExplainedResult& r = resultOf(explanation, 4);
    QCOMPARE(QString::fromStdString(r.shown), QString(".015917"));
    const auto holdsTheRegistersValue = [](const std::string& line) {
        return QString::fromStdString(line).startsWith("<i>w</i> = 2 · 3.14159265 · 1000 · 10 · ");
    };
    QVERIFY(std::any_of(r.parts.begin(), r.parts.end(), holdsTheRegistersValue));
}

void TestFormulas::proseOfEveryKind_data()
{
    addExampleRows();
}

// What every kind's Formel says, in rich text and in words: the program's decimal
// point, powers of ten set or read as powers, units as prose writes them, legends
// that do not explain a symbol by itself, no line break after a point that starts a
// number. The textbook forms compute what the program computes.
void TestFormulas::proseOfEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    const FormDescription& description = form(kind);
    const Fields fields = inputsOf(description, inputs);
    const Explanation explanation = explain(description, fields, freshRegister(), true);
    const QString html = QString::fromStdString(toHtml(explanation));
    const QString speech = QString::fromStdString(toSpeech(explanation));
    const QString text = withoutTags(html);
    // what the user typed is quoted as typed ("„2,95“ wird als 2 gelesen"): not the program's prose
    static const QRegularExpression quoted(QStringLiteral("„[^“]*“"));
    for (QString prose : {text, speech}) {
        prose.remove(quoted);
        QVERIFY2(!prose.contains(QRegularExpression(QStringLiteral("\\d,\\d"))), qPrintable(prose));      // 0,4 D
        QVERIFY2(!prose.contains(QRegularExpression(QStringLiteral("\\dE[-+]?\\d"))), qPrintable(prose)); // 8.85E-12
        for (const char* typed : {"qcm", "qmm", "[db]", "[uH]", "[uF]", "[ "})
            QVERIFY2(!prose.contains(QLatin1String(typed)), typed);
    }
    QVERIFY2(!speech.contains(QRegularExpression(QStringLiteral("hoch (minus )?0\\d"))), qPrintable(speech));
    QVERIFY2(!html.contains(QRegularExpression(QStringLiteral("(^|[^0-9])\\.[0-9]"))), qPrintable(html));

    for (const ExplainedResult& r : explanation.results)
        for (const std::string& line : r.legend) {
            const QString plain = withoutTags(QString::fromStdString(line));
            const QString symbol = plain.section(QStringLiteral(" – "), 0, 0);
            QString meaning = plain.section(QStringLiteral(" – "), 1);
            meaning = meaning.section(QStringLiteral(" ["), 0, 0).section(u':', 0, 0).section(u',', 0, 0);
            QVERIFY2(meaning.compare(symbol, Qt::CaseInsensitive) != 0, qPrintable(plain));
        }

    // The formulas as explain() builds them: from the inputs that "Rechnen" takes.
    Fields taken = fields;
    Module1 reg = freshRegister();
    takeOrClear(taken, reg, description.slotInputs);
    for (const ResultFormula& r : description.explain(taken, reg)) {
        if (!r.textbook) continue;
        const double program = r.formula.value(), textbook = r.textbook->value();
        // the same up to rounding and the program's cut ln 10 (2.30258509, 4 · 10^-10 low)
        QVERIFY2(std::abs(textbook - program) <= 1e-8 * std::abs(program),
                 qPrintable(QStringLiteral("%1 against %2").arg(textbook, 0, 'g', 17).arg(program, 0, 'g', 17)));
    }
}

// Legend lines that once explained a symbol by its own label, or by a wrong word.
void TestFormulas::legendLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("gone");
    const auto row = [](const char* name, const char* kind, QStringList inputs, const char* line, const char* gone) {
        QTest::addRow("%s", name) << QString(kind) << inputs << QString::fromUtf8(line) << QString::fromUtf8(gone);
    };
    row("coil reactance", "Form3", {"10", "3.5"}, "X<sub>L</sub></i> – induktiver Blindwiderstand der Spule [Ohm]",
        "– Impedanz");
    row("capacitor reactance", "Form4", {"100", "3.5"},
        "X<sub>C</sub></i> – kapazitiver Blindwiderstand des Kondensators [Ohm]", "– Impedanz");
    row("coil height", "Form9", {"14.17", "1.2", "0.1", "5"},
        "<i>B</i> – Höhe der Spule über dem Fußpunkt, bis zu ihrem unteren Ende [m], hier .\u20601", "B – B [m]");
    row("speed of light", "Form10", {"14.17", "1.2", "0.1", "5", "11.249"},
        "c – Lichtgeschwindigkeit, gerundet: 300 · 10<sup>6</sup> m/s", "[10<sup>6</sup> m/s]");
    row("field constant", "Form8", {"100", "1"},
        "ε<sub>0</sub> – elektrische Feldkonstante: 8.854188 · 10<sup>−12</sup> F/m", "E-12");
    row("plate area", "Form8", {"100", "1"}, "<i>A</i> – Fläche einer Platte [cm²], hier 100", "qcm");
    row("voltage gain", "Form14", {"10"}, "<i>g</i> – Spannungsverstärkung [dB]", "[db]");
    row("power gain", "Form15", {"10"}, "<i>g</i> – Leistungsverstärkung [dB]", "[db]");
    row("skin ratio", "Form13", {"14", "1"}, "<i>F</i> – Verhältnis R<sub>s</sub> / R<sub>0</sub>", "– Faktor");
    row("wire cross-section", "Form21", {"3", "1"}, "<i>A</i> – Querschnitt des Drahts [mm²]", "qmm");
    row("current density", "Form21", {"3", "1"}, "<i>J</i> – Stromdichte [A/mm²], hier 3", "A/qmm");
    row("crossover coil", "Form23", {"8", "3000"},
        "<i>L</i> – Induktivität der Spule, in Hoch- und Tiefpass gleich [mH]", "L – L [mH]");
    row("measured core", "Form16", {"230", "12", "2", "", "", "", "", "9"},
        "<i>A<sub>M</sub></i> – gemessener Eisenquerschnitt des Kerns [cm²], hier 9", "[qcm]");
    row("peak to peak", "Form25", {"50", "100"}, "<i>U<sub>ss</sub></i> – Spannung von Spitze zu Spitze [V], hier 100",
        "[Vpp]");
    row("coax screen", "Form12", {"2.95", "0.9"},
        "<i>D</i> – Innendurchmesser des Schirms (Durchmesser des Dielektrikums) [mm], hier 2.95", "Durchm. außen");
}

void TestFormulas::legendLines()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, line);
    QFETCH(QString, gone);
    const QString html = QString::fromStdString(toHtml(explainedPress(kind, inputs)));
    QVERIFY2(html.contains(line), qPrintable(html));
    QVERIFY2(!html.contains(gone), qPrintable(html));
}

// The form textbooks print first; where the program groups it otherwise, that grouping
// after it, and the numbers in the program's grouping.
void TestFormulas::textbookForms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("textbook");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("resonance") << "Form1" << QStringList{"10", "100"}
                               << "<i>f</i> = 1 / (2 · π · √(<i>L</i> · <i>C</i>))"
                               << "<i>f</i> = √(1 / (<i>L</i> · <i>C</i>)) / 2 / π"
                               << "f gleich 1 durch Klammer auf 2 mal pi mal Wurzel aus Klammer auf L mal C Klammer zu "
                                  "Klammer zu, vom Programm gerechnet als f gleich Wurzel aus Klammer auf 1 durch "
                                  "Klammer auf L mal C Klammer zu Klammer zu durch 2 durch pi";
    QTest::addRow("inductance for resonance")
        << "Form7" << QStringList{"47", "14.17"}
        << "<i>L</i> = 1 / (4 · π<sup>2</sup> · <i>f</i><sup>2</sup> · <i>C</i>)"
        << "<i>L</i> = 1 / (4 · (π · π) · (<i>f</i> · <i>f</i>) · <i>C</i>)"
        << "L gleich 1 durch Klammer auf 4 mal pi hoch 2 mal f hoch 2 mal C Klammer zu";
    QTest::addRow("capacitance for resonance")
        << "Form6" << QStringList{"2.5", "14.17"}
        << "<i>C</i> = 1 / (4 · π<sup>2</sup> · <i>f</i><sup>2</sup> · <i>L</i>)"
        << "<i>C</i> = 1 / (4 · (π · π) · (<i>f</i> · <i>f</i>) · <i>L</i>)"
        << "C gleich 1 durch Klammer auf 4 mal pi hoch 2 mal f hoch 2 mal L Klammer zu";
    QTest::addRow("voltage gain") << "Form14" << QStringList{"10"} << "<i>g</i> = 20 · lg(<i>r</i>)"
                                  << "<i>g</i> = 20 · ln(<i>r</i>) / ln 10"
                                  << "g gleich 20 mal Zehnerlogarithmus von r, vom Programm gerechnet als g gleich 20 "
                                     "mal ln von r durch l n 10";
    QTest::addRow("coil reactance, already the textbook's")
        << "Form3" << QStringList{"10", "3.5"} << "<i>X<sub>L</sub></i> = 2 · π · <i>f</i> · <i>L</i>"
        << ""
        << "X L gleich 2 mal pi mal f mal L";
}

void TestFormulas::textbookForms()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, grouping);
    const Explanation explanation = explainedPress(kind, inputs);
    const ExplainedResult& r = explanation.results.at(0);
    QTEST(QString::fromStdString(r.formulaHtml), "textbook");
    QCOMPARE(QString::fromStdString(r.groupingHtml), grouping);
    QTEST(QString::fromStdString(r.formulaSpoken), "spoken");
    const QString html = QString::fromStdString(toHtml(explanation));
    QVERIFY(html.indexOf(QString::fromStdString(r.formulaHtml)) <
            html.indexOf(QString::fromStdString(r.calculation.front())));
    QCOMPARE(
        html.contains(QStringLiteral("Das Programm rechnet dieselbe Formel in dieser Gruppierung:<br>") + grouping),
        !grouping.isEmpty());
}

QTEST_APPLESS_MAIN(TestFormulas)
#include "test_formulas.moc"
