// Every calculator kind's formulas against its "Rechnen": the last value of each
// filled-in calculation is, as text, what the result field shows.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <map>

#include "calculators/registry.h"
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
    void coilAccuracyHere_data();
    void coilAccuracyHere();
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
void TestFormulas::coilAccuracyHere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("warning");
    const auto row = [](const char* name, const char* kind, QStringList inputs, const char* accuracy,
                        const char* warning) {
        QTest::addRow("%s", name) << QString(kind) << inputs << QString::fromUtf8(accuracy)
                                  << QString::fromUtf8(warning);
    };
    // The worked examples: the current sheet has 11.115 and 2.028 µH.
    row("worked example", "Form2", {"2", "5", "40.7"},
        "Die Stromschicht nach Nagaoka ergibt 11.12 µH; die Formel liegt hier 1.1 % zu hoch.", "");
    row("antenna's coil", "Form2", {"0.8", "1", "20.9"},
        "Die Stromschicht nach Nagaoka ergibt 2.028 µH; die Formel liegt hier 1.5 % zu hoch.", "");
    row("turns", "Form5", {"2", "5", "11.249"},
        "Die Stromschicht nach Nagaoka braucht 40.94 Windungen; die Formel liegt hier 0.5 % zu niedrig.", "");
    row("short coil", "Form2", {"10", "0.5", "20"},
        "Die Stromschicht nach Nagaoka ergibt 97.6 µH; die Formel liegt hier 6.9 % zu niedrig.",
        "Die Spule ist kürzer als 0.4 D (hier l = 0.05 D), wo die Formel nicht geprüft ist; siehe „Genauigkeit hier“.");
    row("flat coil", "Form2", {"200", "1", "10"},
        "Die Stromschicht nach Nagaoka ergibt 777.2 µH; die Formel ergibt hier keinen brauchbaren Wert.",
        "Die Spule ist kürzer als D / 152, wo der Korrekturfaktor der Formel negativ wird.");
}

// "Genauigkeit hier": the exact current sheet at the window's own numbers, and a warning
// where the coil is shorter than the lengths the band was measured over.
void TestFormulas::coilAccuracyHere()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, accuracy);
    QFETCH(QString, warning);
    const Explanation explanation = explainedPress(kind, inputs);
    const ExplainedResult& r = resultOf(explanation, 4);
    QCOMPARE(QString::fromStdString(r.accuracy), accuracy);
    QCOMPARE(QString::fromStdString(r.warning), warning);
    const QString html = QString::fromStdString(toHtml(explanation));
    QVERIFY(html.contains("Genauigkeit hier: " + accuracy));
    QCOMPARE(html.contains("Achtung"), !warning.isEmpty());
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
    for (const QString& prose : {text, speech}) {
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
