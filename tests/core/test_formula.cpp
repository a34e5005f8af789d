// Formulas that compute and print themselves, and the explanation of a window.
#include <QtTest>
#include <functional>

#include "core/explanation.h"
#include "core/formula.h"

using namespace core;

namespace {

const Symbol kL{.html = "L", .spoken = "L", .text = 1};
const Symbol kC{.html = "C", .spoken = "C", .text = 2};
const Symbol kZ{.html = "Z", .spoken = "Z", .meaning = "Wellenwiderstand", .unit = "Ohm"};
const Symbol kPi{.html = "π", .spoken = "pi"};

struct PrintCase {
    const char* name;
    std::function<Expr()> build;
    const char* textbook;
    const char* filledIn;
    const char* spoken;
};

const PrintCase kPrintCases[] = {
    {"resonance, unit factors written out only when filled in",
     [] {
         const Expr l = Expr::operand(kL, 10), c = Expr::operand(kC, 100), pi = Expr::constant(kPi, 3.14159265);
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
};

// A window of one input and one cut result, with its formula.
bool computeArea(Fields& f, Module1& reg)
{
    if (!positiveGuard({reg.durchm.value()})) return false;
    showTruncated(f[3], (reg.durchm.value() * reg.durchm.value()) * 0.785, 2);
    return true;
}

std::vector<ResultFormula> explainArea(const Fields&, const Module1& reg)
{
    const Expr d = Expr::operand({.html = "d", .spoken = "d", .text = 1}, reg.durchm.value());
    return {{.text = 3,
             .symbol = {.html = "A", .spoken = "A"},
             .formula = (d * d) * 0.785,
             .decimals = 2,
             .approximation = "Näherung"}};
}

const FormDescription kAreaForm{
    .name = "FormX",
    .fields = {{.text = 1, .label = "Durchmesser   [cm] :"},
               {.text = 3, .label = "Fläche [qcm] :", .role = Role::Result}},
    .slotInputs = {{1, &Module1::durchm, 3}},
    .compute = computeArea,
    .explain = explainArea,
};

Module1 freshRegister()
{
    Module1 reg;
    reg.startUp();
    return reg;
}

QString joined(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines)
        out << QString::fromStdString(l);
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TestFormula : public QObject {
    Q_OBJECT
private slots:
    void printing_data();
    void printing();
    void valueIsTheDoubleCalculation();
    void stagesReduceInnermostFirst();
    void partsAndQuantities();
    void labels_data();
    void labels();
    void explainsACalculation();
    void explainsWhatIsMissing_data();
    void explainsWhatIsMissing();
    void formWithoutFormulasExplainsNothing();
};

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
            const Expr e = fx::sqrt(1 / ((Expr::operand(kL, l) * Expr::operand(kC, c)) * Expr::unitFactor(1e-15, ""))) /
                           2 / Expr::constant(kPi, 3.14159265) / Expr::unitFactor(1000000, "");
            const double d = std::sqrt(1 / ((l * c) * 1e-15)) / 2 / 3.14159265 / 1000000;
            QCOMPARE(e.value(), d); // exact: the same operations in the same order
        }
    }
    QVERIFY(std::isnan(fx::sqrt(Expr::operand(kL, -1)).value()));
    QCOMPARE(fx::cot(Expr(0.5)).value(), 1 / std::tan(0.5));
}

void TestFormula::stagesReduceInnermostFirst()
{
    const Expr e = Expr::operand(kL, 1) + Expr::operand(kC, 2) * (Expr(3) + 4);
    QCOMPARE(joined(e.stagesHtml()), QStringLiteral("1 + 2 · (3 + 4)\n1 + 2 · 7\n1 + 14\n15"));
    QCOMPARE(joined(Expr::operand(kL, 0.5).stagesHtml()), QStringLiteral(".5"));
}

void TestFormula::partsAndQuantities()
{
    const Expr l = Expr::operand(kL, 2), pi = Expr::constant(kPi, 3.14159265);
    const Expr z = Expr::named(kZ, l * pi * Expr::unitFactor(0.001, "mm → m"));
    const Expr e = z / l + z * Expr::unitFactor(0.001, "mm → m");
    QCOMPARE(e.quantities().size(), std::size_t(2));
    QCOMPARE(QString::fromUtf8(e.quantities()[1].symbol.html), QStringLiteral("π"));
    QVERIFY(e.quantities()[1].constant);
    QCOMPARE(e.namedParts().size(), std::size_t(1)); // used twice, listed once
    QCOMPARE(QString::fromStdString(e.namedParts()[0].definition().textbookHtml()), QStringLiteral("<i>L</i> · π"));
    QCOMPARE(joined(e.unitConversions()), QStringLiteral("10<sup>−3</sup>: mm → m"));
}

void TestFormula::labels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("unit");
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
    fields[1] = QByteArrayLiteral("3").toStdString();
    const Module1 reg = freshRegister();
    const Explanation e = explain(kAreaForm, fields, reg, true);
    QVERIFY(e.status.empty());
    QCOMPARE(e.results.size(), std::size_t(1));
    const ExplainedResult& r = e.results[0];
    QCOMPARE(QString::fromStdString(r.label), QStringLiteral("Fläche [qcm]"));
    QCOMPARE(QString::fromStdString(r.formulaHtml), QStringLiteral("<i>A</i> = <i>d</i> · <i>d</i> · .785"));
    QCOMPARE(QString::fromStdString(r.formulaSpoken), QStringLiteral("A gleich d mal d mal 0 Komma 785"));
    QCOMPARE(joined(r.legend), QStringLiteral("<i>A</i> – Fläche [qcm]\n<i>d</i> – Durchmesser [cm], hier 3"));
    QCOMPARE(joined(r.calculation), QStringLiteral("<i>A</i> = 3 · 3 · .785\n= 9 · .785\n= 7.065"));
    QCOMPARE(QString::fromStdString(r.shown), QStringLiteral("7.06")); // cut, not rounded to 7.07
    QVERIFY(r.cutNote.find("2 Nachkommastellen") != std::string::npos);

    Fields after = fields;
    Module1 computed = reg;
    QVERIFY(calculate(kAreaForm, after, computed));
    QCOMPARE(QString::fromStdString(after[3]), QStringLiteral(" 7.06"));
    QCOMPARE(reg.durchm.empty(), true); // worked on copies

    const QString html = QString::fromStdString(toHtml(e));
    QVERIFY(html.contains(QStringLiteral("Fläche [qcm]: 7.06")));
    QVERIFY(!html.contains(QStringLiteral("color"))); // the theme's colours
    QCOMPARE(QString::fromStdString(toSpeech(e)),
             QStringLiteral("Fläche [qcm]: A gleich d mal d mal 0 Komma 785. Ergebnis 7 Komma 06."));
}

void TestFormula::explainsWhatIsMissing_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("status");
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
    FormDescription bare = kAreaForm;
    bare.explain = nullptr;
    QVERIFY(explain(bare, Fields{}, freshRegister(), true).results.empty());
}

QTEST_APPLESS_MAIN(TestFormula)
#include "test_formula.moc"
