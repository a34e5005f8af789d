// Formulas that compute and print themselves, and the explanation of a window.
#include <QtTest>
#include <functional>

#include "core/explanation.h"
#include "core/formula.h"

using namespace core;

namespace {

// The .text numbers tie kL and kC to field texts 1 and 2, as the form descriptions below number
// their fields; kZ carries a meaning and a unit for describing a named part; kPi has neither and
// serves only as a constant.
const Symbol kL{.html = "L", .spoken = "L", .text = 1};
const Symbol kC{.html = "C", .spoken = "C", .text = 2};
const Symbol kZ{.html = "Z", .spoken = "Z", .meaning = "Wellenwiderstand", .unit = "Ohm"};
const Symbol kPi{.html = "π", .spoken = "pi"};

// Each case builds its expression through a function, so every data row gets a fresh tree, and it
// gives three expected renderings: textbook HTML with italic symbols, filled-in HTML with the
// numbers, and the German spoken form.
struct PrintCase {
    const char* name;
    std::function<Expr()> build;
    const char* textbook;
    const char* filledIn;
    const char* spoken;
};

// printing_data numbers the rows by their position here, so a new case needs only a new entry.
const PrintCase kPrintCases[] = {
    {"resonance, unit factors written out only when filled in",
     [] {
         // The unit factor 1e-15 appears as 10<sup>−15</sup> only in the filled-in string. The
         // textbook and spoken forms leave it out, and both unit factors are dropped there.
         const Expr l = Expr::operand(kL, 10), c = Expr::operand(kC, 100), pi = Expr::constant(kPi, 3.14159265);
         // Plain numbers such as 1 and 2 combine with Expr through its operators. The printed
         // bracketing follows this tree: sqrt around 1 / (L · C), then division by 2 and by π.
         return fx::sqrt(1 / ((l * c) * Expr::unitFactor(1e-15, "µH · nF → H · F"))) / 2 / pi /
                Expr::unitFactor(1000000, "Hz → MHz");
     },
     "√(1 / (<i>L</i> · <i>C</i>)) / 2 / π", "√(1 / (10 · 100 · 10<sup>−15</sup>)) / 2 / 3.14159265 / 10<sup>6</sup>",
     "Wurzel aus Klammer auf 1 durch Klammer auf L mal C Klammer zu Klammer zu durch 2 durch pi"},
    {"right operand keeps its grouping", [] { return Expr::operand(kL, 5) - (Expr::operand(kC, 3) - 1) * 2; },
     "<i>L</i> − (<i>C</i> − 1) · 2", "5 − (3 − 1) · 2", "L minus Klammer auf C minus 1 Klammer zu mal 2"},
    {"equal binding on the right is bracketed", [] { return Expr::operand(kL, 8) / (Expr::operand(kC, 4) / 2); },
     "<i>L</i> / (<i>C</i> / 2)", "8 / (4 / 2)", "L durch Klammer auf C durch 2 Klammer zu"},
    {"unit factor as numerator becomes 1",
     [] { return Expr::unitFactor(1000, "mH → µH") / (Expr::operand(kC, 2) * 4); }, "1 / (<i>C</i> · 4)",
     "10<sup>3</sup> / (2 · 4)", "1 durch Klammer auf C mal 4 Klammer zu"},
    {"power, floor, logarithm, negative number",
     [] { return fx::floor(fx::pow(Expr::operand(kL, 1.5), 4)) - fx::ln(Expr::operand(kC, 0.25) * -2.5); },
     "⌊<i>L</i><sup>4</sup>⌋ − ln(<i>C</i> · (−2.5))", "⌊1.5<sup>4</sup>⌋ − ln(.25 · (−2.5))",
     "ganzzahliger Teil von Klammer auf L hoch 4 Klammer zu minus ln von Klammer auf C mal Klammer auf minus 2 Komma 5 "
     "Klammer zu Klammer zu"},
    {"named part stands as its symbol", [] { return Expr::named(kZ, 60 * fx::ln(Expr::operand(kL, 4))) * 2; },
     "<i>Z</i> · 2", "83.1776616671934 · 2", "Z mal 2"},
    {"exponent form as a power of ten", [] { return Expr::operand(kL, 2.5e-7) * 3; }, "<i>L</i> · 3",
     "2.5 · 10<sup>−7</sup> · 3", "L mal 3"},
    // The textbook writes L², the calculation shows the product the program forms.
    {"a symbol times itself is its square",
     [] { return Expr::operand(kL, 3) * Expr::operand(kL, 3) / (Expr::constant(kPi, 2) * Expr::constant(kPi, 2)); },
     "<i>L</i><sup>2</sup> / π<sup>2</sup>", "3 · 3 / (2 · 2)", "L hoch 2 durch pi hoch 2"},
    {"different symbols stay a product", [] { return Expr::operand(kL, 3) * Expr::operand(kC, 3); },
     "<i>L</i> · <i>C</i>", "3 · 3", "L mal C"},
    {"a number in exponent form spoken with its whole exponent",
     [] { return Expr(1.0004087e-6) * Expr::operand(kL, 2); }, "1.0004087 · 10<sup>−6</sup> · <i>L</i>",
     "1.0004087 · 10<sup>−6</sup> · 2", "1 Komma 0004087 mal 10 hoch minus 6 mal L"},
};

// A window of one input and one cut result, with its formula.
bool computeArea(Fields& f, Module1& reg)
{
    // A false return means no calculation. explainsWhatIsMissing expects an empty input and −2
    // both to be reported as missing or not greater than 0.
    if (!positiveGuard({reg.durchm.value()})) return false;
    // Example: with d = 3 the product is 3 · 3 · 0.785 = 7.065. Cut to 2 decimals, field 3 shows "
    // 7.06", not 7.07.
    showTruncated(f[3], (reg.durchm.value() * reg.durchm.value()) * 0.785, 2);
    return true;
}

// The formula must repeat computeArea's steps in the same order, (d · d) · 0.785. That way the
// explanation's last line matches the value written to field 3.
std::vector<ResultFormula> explainArea(const Fields&, const Module1& reg)
{
    // text = 1 links d to the diameter field, so the legend line reads "Durchmesser [cm], hier 3"
    // from that field's label and value.
    const Expr d = Expr::operand({.html = "d", .spoken = "d", .text = 1}, reg.durchm.value());
    return {{.text = 3,
             .symbol = {.html = "A", .spoken = "A"},
             .formula = (d * d) * 0.785,
             .decimals = 2,
             .approximation = "Näherung"}};
}

// Field 1 is the input and field 3 the result. slotInputs ties field text 1 to the register slot
// durchm, and compute and explain both receive the fields and the register.
const FormDescription kAreaForm{
    .name = "FormX",
    .fields = {{.text = 1, .label = "Durchmesser   [cm] :"},
               {.text = 3, .label = "Fläche [qcm] :", .role = Role::Result}},
    .slotInputs = {{1, &Module1::durchm, 3}},
    .compute = computeArea,
    .explain = explainArea,
};

// Each test takes its own started register. After startUp, durchm is still empty, as
// explainsACalculation asserts.
Module1 freshRegister()
{
    Module1 reg;
    reg.startUp();
    return reg;
}

// Joins a line vector with newlines so a whole legend or calculation is checked in one comparison.
// An empty vector gives an empty string.
QString joined(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines)
        out << QString::fromStdString(l);
    return out.join(QLatin1Char('\n'));
}

} // namespace

// QTest runs these slots in declaration order. Each _data slot supplies the rows for the slot of
// the same name without the suffix.
class TestFormula : public QObject {
    Q_OBJECT
private slots:
    void printing_data();
    void printing();
    void valueIsTheDoubleCalculation();
    void stagesReduceInnermostFirst();
    void partsAndQuantities();
    void numbers_data();
    void numbers();
    void labels_data();
    void labels();
    void legendSaysWhatASymbolIs();
    void textbookFormFirst();
    void explainsACalculation();
    void explainsWhatIsMissing_data();
    void explainsWhatIsMissing();
    void formWithoutFormulasExplainsNothing();
};

// Each row carries only an int index into kPrintCases and takes the case's name as the row name.
void TestFormula::printing_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kPrintCases)); ++i)
        QTest::addRow("%s", kPrintCases[i].name) << i;
}

void TestFormula::printing()
{
    QFETCH(int, index);
    const PrintCase& c = kPrintCases[index];
    // The expression is built anew here for each row, then rendered three ways.
    const Expr e = c.build();
    QCOMPARE(QString::fromStdString(e.textbookHtml()), QString::fromUtf8(c.textbook));
    QCOMPARE(QString::fromStdString(e.filledInHtml()), QString::fromUtf8(c.filledIn));
    QCOMPARE(QString::fromStdString(e.spoken()), QString::fromUtf8(c.spoken));
}

void TestFormula::valueIsTheDoubleCalculation()
{
    // Values whose products and quotients round, so a changed order would show.
    for (double l : {0.1, 3.3, 47.0, 1e-3}) {
        for (double c : {0.7, 2.2, 1e4}) {
            // This tree repeats the plain double expression on the next line operation for
            // operation. The unit factors' empty labels do not affect the value.
            const Expr e = fx::sqrt(1 / ((Expr::operand(kL, l) * Expr::operand(kC, c)) * Expr::unitFactor(1e-15, ""))) /
                           2 / Expr::constant(kPi, 3.14159265) / Expr::unitFactor(1000000, "");
            const double d = std::sqrt(1 / ((l * c) * 1e-15)) / 2 / 3.14159265 / 1000000;
            QCOMPARE(e.value(), d); // exact: the same operations in the same order
        }
    }
    // The square root of a negative operand yields NaN instead of failing.
    QVERIFY(std::isnan(fx::sqrt(Expr::operand(kL, -1)).value()));
    // cot is checked against 1 / tan of the same argument.
    QCOMPARE(fx::cot(Expr(0.5)).value(), 1 / std::tan(0.5));
}

void TestFormula::stagesReduceInnermostFirst()
{
    // Each stage reduces the innermost operation: 3 + 4 becomes 7, then 2 · 7 becomes 14, then 1 +
    // 14 becomes 15, one line per stage.
    const Expr e = Expr::operand(kL, 1) + Expr::operand(kC, 2) * (Expr(3) + 4);
    QCOMPARE(joined(e.stagesHtml()), QStringLiteral("1 + 2 · (3 + 4)\n1 + 2 · 7\n1 + 14\n15"));
    // A lone operand has a single stage, and 0.5 is written without its leading zero.
    QCOMPARE(joined(Expr::operand(kL, 0.5).stagesHtml()), QStringLiteral(".5"));
}

void TestFormula::partsAndQuantities()
{
    const Expr l = Expr::operand(kL, 2), pi = Expr::constant(kPi, 3.14159265);
    // The named part z is defined through l, pi and a unit factor, so its quantities sit only
    // inside that definition.
    const Expr z = Expr::named(kZ, l * pi * Expr::unitFactor(0.001, "mm → m"));
    const Expr e = z / l + z * Expr::unitFactor(0.001, "mm → m");
    // The quantities reach into the named part: L and π, each listed once though both occur more
    // than once, with π second and marked as a constant.
    QCOMPARE(e.quantities().size(), std::size_t(2));
    QCOMPARE(QString::fromUtf8(e.quantities()[1].symbol.html), QStringLiteral("π"));
    QVERIFY(e.quantities()[1].constant);
    QCOMPARE(e.namedParts().size(), std::size_t(1)); // used twice, listed once
    // The definition's textbook form leaves out its unit factor.
    QCOMPARE(QString::fromStdString(e.namedParts()[0].definition().textbookHtml()), QStringLiteral("<i>L</i> · π"));
    // The factor 0.001 used inside z and again outside is listed as one conversion, its value
    // written as a power of ten.
    QCOMPARE(joined(e.unitConversions()), QStringLiteral("10<sup>−3</sup>: mm → m"));
}

// How a single number is set and read out: the program's point, a power of ten as
// such, the exponent read as the whole number it is.
void TestFormula::numbers_data()
{
    // html is checked through numberHtml and spoken through a bare Expr of the same value.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("spoken");
    // The mantissa keeps its digits, the point is spoken as "Komma", and the exponent is read as
    // the whole number −12.
    QTest::addRow("field constant ε0") << 8.854188e-12 << "8.854188 · 10<sup>−12</sup>"
                                       << "8 Komma 854188 mal 10 hoch minus 12";
    // An exact power of ten drops the mantissa 1 in both forms.
    QTest::addRow("a power of ten alone") << 1e-6 << "10<sup>−6</sup>"
                                          << "10 hoch minus 6";
    QTest::addRow("large") << 1e16 << "10<sup>16</sup>"
                           << "10 hoch 16";
    QTest::addRow("negative power") << -1e-6 << "−10<sup>−6</sup>"
                                    << "minus 10 hoch minus 6";
    // The written form drops the leading zero, but speech keeps it as "0 Komma".
    QTest::addRow("below 1") << 0.5 << ".5"
                             << "0 Komma 5";
    QTest::addRow("negative below 1") << -0.25 << "−.25"
                                      << "minus 0 Komma 25";
    QTest::addRow("point inside") << 14.17 << "14.17"
                                  << "14 Komma 17";
    QTest::addRow("very small") << 5.5e-20 << "5.5 · 10<sup>−20</sup>"
                                << "5 Komma 5 mal 10 hoch minus 20";
}

void TestFormula::numbers()
{
    QFETCH(double, value);
    QTEST(QString::fromStdString(numberHtml(value)), "html");
    QTEST(QString::fromStdString(Expr(value).spoken()), "spoken");
}

void TestFormula::labels_data()
{
    // splitLabel takes the text before the brackets as the meaning and the bracket's content as
    // the unit. The trailing colon and the blanks go, and a label without brackets gives an empty
    // unit.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("unit");
    // The typewriter "u" for micro becomes µ.
    QTest::addRow("micro") << "Induktivität [uH] :"
                           << "Induktivität"
                           << "µH";
    QTest::addRow("blanks") << "Kapazität            [nF] :"
                            << "Kapazität"
                            << "nF";
    QTest::addRow("blanks in the unit") << "Leistung [ W ] :"
                                        << "Leistung"
                                        << "W";
    QTest::addRow("no unit") << "Windungszahl :"
                             << "Windungszahl"
                             << "";
    // The labels' typewriter units, as prose writes them.
    QTest::addRow("square centimetres") << "gemess. Eisenquerschnitt [qcm]:"
                                        << "gemess. Eisenquerschnitt"
                                        << "cm²";
    QTest::addRow("per square millimetre") << "Stromdichte [A/qmm] :"
                                           << "Stromdichte"
                                           << "A/mm²";
    QTest::addRow("decibel") << "Verstärkung [db] :"
                             << "Verstärkung"
                             << "dB";
    // A unit with no rewriting rule, such as "(k)Ohm", stays as written apart from its blanks.
    QTest::addRow("ohm or kiloohm") << "R1 [ (k)Ohm ] :"
                                    << "R1"
                                    << "(k)Ohm";
}

void TestFormula::labels()
{
    QFETCH(QString, label);
    const LabelParts parts = splitLabel(label.toStdString());
    QTEST(QString::fromStdString(parts.meaning), "meaning");
    QTEST(QString::fromStdString(parts.unit), "unit");
}

void TestFormula::explainsACalculation()
{
    Fields fields;
    // Fields are indexed by text number; only the diameter field 1 is set.
    fields[1] = QByteArrayLiteral("3").toStdString();
    const Module1 reg = freshRegister();
    // The last argument true explains the state after "Rechnen". An empty status below means the
    // calculation ran.
    const Explanation e = explain(kAreaForm, fields, reg, true);
    QVERIFY(e.status.empty());
    QCOMPARE(e.results.size(), std::size_t(1));
    const ExplainedResult& r = e.results[0];
    // The result label drops the colon and writes "qcm" as cm².
    QCOMPARE(QString::fromStdString(r.label), QStringLiteral("Fläche [cm²]"));
    // The formula shows d · d as d², while groupingHtml keeps the product as the program forms it.
    QCOMPARE(QString::fromStdString(r.formulaHtml), QStringLiteral("<i>A</i> = <i>d</i><sup>2</sup> · .785"));
    QCOMPARE(QString::fromStdString(r.groupingHtml), QStringLiteral("<i>A</i> = <i>d</i> · <i>d</i> · .785"));
    QCOMPARE(QString::fromStdString(r.formulaSpoken), QStringLiteral("A gleich d hoch 2 mal 0 Komma 785"));
    QCOMPARE(joined(r.legend), QStringLiteral("<i>A</i> – Fläche [cm²]\n<i>d</i> – Durchmesser [cm], hier 3"));
    // The stages trace 3 · 3 = 9, then 9 · 0.785 = 7.065.
    QCOMPARE(joined(r.calculation), QStringLiteral("<i>A</i> = 3 · 3 · .785\n= 9 · .785\n= 7.065"));
    QCOMPARE(QString::fromStdString(r.shown), QStringLiteral("7.06")); // cut, not rounded to 7.07
    // The cut note names the number of decimals kept.
    QVERIFY(r.cutNote.find("2 Nachkommastellen") != std::string::npos);

    // calculate runs on copies, so the explained fields and register stay as given.
    Fields after = fields;
    Module1 computed = reg;
    QVERIFY(calculate(kAreaForm, after, computed));
    // The field text carries a leading blank; the explanation's shown value is the same number
    // without it.
    QCOMPARE(QString::fromStdString(after[3]), QStringLiteral(" 7.06"));
    QCOMPARE(reg.durchm.empty(), true); // worked on copies

    const QString html = QString::fromStdString(toHtml(e));
    QVERIFY(html.contains(QStringLiteral("Fläche [cm²]: 7.06")));
    QVERIFY(!html.contains(QStringLiteral("color"))); // the theme's colours
    // No line breaks after the point that starts a number: a word joiner holds it.
    QVERIFY(html.contains(QStringLiteral("<i>A</i> = 3 · 3 · .\u2060785")));
    // Speech gives the label with "in" before the unit, the spoken formula, then "Ergebnis" with
    // the shown value.
    QCOMPARE(QString::fromStdString(toSpeech(e)),
             QStringLiteral("Fläche in cm²: A gleich d hoch 2 mal 0 Komma 785. Ergebnis 7 Komma 06."));
}

// A legend line says what its symbol is: a label that is only the symbol ("B [m]")
// or names the wrong thing ("Impedanz" for a reactance) gives way to the symbol's own
// words; a constant shows its value with its unit, a power of ten set as such.
void TestFormula::legendSaysWhatASymbolIs()
{
    // This form has no compute and no slotInputs, only explain, which is enough for a legend.
    const FormDescription form{
        .name = "FormY",
        .fields = {{.text = 1, .label = "B [m] :"},
                   {.text = 2, .label = "Spannung [ Vpp ] :"},
                   {.text = 3, .label = "Impedanz [Ohm] :", .role = Role::Result}},
        .explain = [](const Fields&, const Module1&) -> std::vector<ResultFormula> {
            // The label is only "B", so the words "Höhe der Spule" passed here stand in the
            // legend, and the unit [m] still comes from the label.
            const Expr b = fieldOperand("B", 1, 0.1, "Höhe der Spule");
            const Expr u =
                Expr::operand({.html = "U", .spoken = "U", .text = 2, .meaning = "Spannung", .unit = "V"}, 2);
            const Expr c = Expr::constant(
                {.html = "c", .spoken = "c", .meaning = "Lichtgeschwindigkeit", .unit = "10<sup>6</sup> m/s"}, 300);
            const Expr e = Expr::constant({.html = "ε", .spoken = "epsilon", .meaning = "Feldkonstante", .unit = "F/m"},
                                          8.854188e-12);
            // The result's meaning "Blindwiderstand" replaces "Impedanz" in the legend, while the
            // unit comes from the field's label.
            return {{.text = 3,
                     .symbol = {.html = "X", .spoken = "X", .meaning = "Blindwiderstand"},
                     .formula = b * u * c * e}};
        },
    };
    // The legend is built even with empty fields and no press.
    const Explanation e = explain(form, Fields{}, freshRegister(), false);
    // Operand lines put their unit in brackets. Constant lines add a colon, their value and their
    // unit.
    QCOMPARE(joined(e.results.at(0).legend), QStringLiteral("<i>X</i> – Blindwiderstand [Ohm]\n"
                                                            "<i>B</i> – Höhe der Spule [m]\n"
                                                            "<i>U</i> – Spannung [V]\n"
                                                            "c – Lichtgeschwindigkeit: 300 · 10<sup>6</sup> m/s\n"
                                                            "ε – Feldkonstante: 8.854188 · 10<sup>−12</sup> F/m"));
    // The heading names the field, as its label does, with the unit as prose writes it.
    QCOMPARE(QString::fromStdString(e.results.at(0).label), QStringLiteral("Impedanz [Ohm]"));
}

// Where textbooks print a formula otherwise than the program groups it, the textbook's
// form comes first, then the program's own grouping, said to be the same, then the
// numbers in the program's grouping.
void TestFormula::textbookFormFirst()
{
    const FormDescription form{
        .name = "FormZ",
        .fields = {{.text = 1, .label = "Induktivität [uH] :"},
                   {.text = 2, .label = "Kapazität [nF] :"},
                   {.text = 3, .label = "Frequenz [MHz] :", .role = Role::Result}},
        .slotInputs = {{1, &Module1::induk, 3}, {2, &Module1::kapaz, 3}},
        .compute =
            [](Fields& f, Module1& reg) {
                // Computes sqrt(1 / (L · C)) / 2 and cuts it to 3 decimals. The formula below
                // repeats this order.
                showTruncated(f[3], std::sqrt(1 / (reg.induk.value() * reg.kapaz.value())) / 2, 3);
                return true;
            },
        .explain = [](const Fields&, const Module1& reg) -> std::vector<ResultFormula> {
            const Expr l = fieldOperand("L", 1, reg.induk.value()), c = fieldOperand("C", 2, reg.kapaz.value());
            // .formula follows compute's grouping, and .textbook gives the form printed first.
            return {{.text = 3,
                     .symbol = {.html = "f", .spoken = "f"},
                     .formula = fx::sqrt(1 / (l * c)) / 2,
                     .decimals = 3,
                     .textbook = 1 / (2 * fx::sqrt(l * c))}};
        },
    };
    Fields fields;
    fields[1] = "4";
    fields[2] = "1";
    // The numbers 4 and 1 in the first calculation line come from the field texts.
    const Explanation e = explain(form, fields, freshRegister(), true);
    const ExplainedResult& r = e.results.at(0);
    QCOMPARE(QString::fromStdString(r.formulaHtml), QStringLiteral("<i>f</i> = 1 / (2 · √(<i>L</i> · <i>C</i>))"));
    QCOMPARE(QString::fromStdString(r.groupingHtml), QStringLiteral("<i>f</i> = √(1 / (<i>L</i> · <i>C</i>)) / 2"));
    // Speech joins the textbook form and the program's grouping with "vom Programm gerechnet als".
    QCOMPARE(QString::fromStdString(r.formulaSpoken),
             QStringLiteral("f gleich 1 durch Klammer auf 2 mal Wurzel aus Klammer auf L mal C Klammer zu Klammer zu, "
                            "vom Programm gerechnet als f gleich Wurzel aus Klammer auf 1 durch Klammer auf L mal C "
                            "Klammer zu Klammer zu durch 2"));
    QCOMPARE(QString::fromStdString(r.calculation.front()), QStringLiteral("<i>f</i> = √(1 / (4 · 1)) / 2"));
    const QString html = QString::fromStdString(toHtml(e));
    // The positions in the HTML prove the order: textbook form, the sentence of sameness, the
    // grouping, then the numbers.
    const qsizetype textbook = html.indexOf(QString::fromStdString(r.formulaHtml));
    const qsizetype same = html.indexOf(QStringLiteral("Das Programm rechnet dieselbe Formel in dieser Gruppierung:"));
    const qsizetype grouping = html.indexOf(QString::fromStdString(r.groupingHtml));
    const qsizetype numbers = html.indexOf(QString::fromStdString(r.calculation.front()));
    QVERIFY(textbook >= 0 && textbook < same && same < grouping && grouping < numbers);

    // Without a textbook form of its own and without squares there is nothing to add.
    const Explanation area = explain(kAreaForm, fields, freshRegister(), true);
    QVERIFY(!area.results.at(0).groupingHtml.empty()); // d · d is written d²
    // With no press and no field texts, the grouping sentence still appears.
    const Explanation plain = explain(form, Fields{}, freshRegister(), false);
    QVERIFY(QString::fromStdString(toHtml(plain)).contains("Das Programm rechnet dieselbe Formel")); // also before a press
}

void TestFormula::explainsWhatIsMissing_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("status");
    // An empty, unpressed input reports the missing value. Input "2" unpressed only asks for a
    // press. Input −2 pressed is refused with "Keine Rechnung".
    QTest::addRow("not yet, empty") << "" << false
                                    << "Noch nicht gerechnet: Durchmesser [cm] fehlt oder ist nicht größer als 0.";
    QTest::addRow("not yet, ready") << "2" << false << "Noch nicht gerechnet: „Rechnen“ drücken.";
    QTest::addRow("refused, negative") << "-2" << true
                                       << "Keine Rechnung: Durchmesser [cm] fehlt oder ist nicht größer als 0.";
}

void TestFormula::explainsWhatIsMissing()
{
    QFETCH(QString, input);
    QFETCH(bool, pressed);
    Fields fields;
    fields[1] = input.toStdString();
    // In every row the formula and legend exist, while the calculation and the shown value stay
    // empty.
    const Explanation e = explain(kAreaForm, fields, freshRegister(), pressed);
    QTEST(QString::fromStdString(e.status), "status");
    QCOMPARE(e.results.size(), std::size_t(1));
    QVERIFY(!e.results[0].formulaHtml.empty());
    QVERIFY(!e.results[0].legend.empty());
    QVERIFY(e.results[0].calculation.empty());
    QVERIFY(e.results[0].shown.empty());
}

void TestFormula::formWithoutFormulasExplainsNothing()
{
    // A copy of the area form with explain cleared yields no results, even after a press.
    FormDescription bare = kAreaForm;
    bare.explain = nullptr;
    QVERIFY(explain(bare, Fields{}, freshRegister(), true).results.empty());
}

// The tests run without a QApplication object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestFormula)
#include "test_formula.moc"
