// Solving a window backwards ("Zielwert") and the standard values it lands on: every
// answer typed back into the window's fields and computed as "Rechnen" would.
#include <QtTest>
#include <cmath>
#include <cstring>

#include "calculators/registry.h"
#include "core/numberrules.h"
#include "core/solver.h"
#include "core/standardvalues.h"

using namespace core;

namespace {

const FormDescription& form(const QString& name)
{
    const FormDescription* description = calculators::findForm(name.toStdString());
    if (!description) qFatal("no window kind %s", qPrintable(name));
    return *description;
}

// "Text1=4.7;Text2=100" into a window's fields.
Fields fieldsFrom(const QString& texts)
{
    Fields fields;
    for (const QString& pair : texts.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(u'=');
        fields[parts[0].mid(4).toInt()] = parts[1].toStdString();
    }
    return fields;
}

Module1 freshRegister()
{
    Module1 reg;
    reg.startUp();
    return reg;
}

// What the window shows in `result` once `input` holds `text` and "Rechnen" is pressed.
QString typedBack(const FormDescription& description, Fields fields, Module1 reg, int input, const std::string& text,
                  int result)
{
    fields[input] = text;
    calculate(description, fields, reg);
    return QString::fromStdString(fields[result]);
}

// A window whose result first falls, then rises: (x - 3)² + 1 with three decimals.
bool computeValley(Fields& fields, Module1&)
{
    const double x = parseField(fields[1]);
    if (!(x > 0)) return false;
    return showTruncated(fields[2], (x - 3) * (x - 3) + 1, 3);
}
const FormDescription kValley{
    .name = "Valley",
    .fields = {{.text = 1, .label = "x :"}, {.text = 2, .label = "y :", .role = Role::Result}},
    .compute = computeValley,
};

} // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    void solvesAndTypesBack_data();
    void solvesAndTypesBack();
    void nonMonotonic();
    void unreachableStep();
    void noSolution_data();
    void noSolution();
    void leavesWindowAlone();
    void monotonicBudget_data();
    void monotonicBudget();
    void neighbours_data();
    void neighbours();
    void seriesTables();
};

void TestSolver::solvesAndTypesBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("solutions");
    const auto row = [](const char* name, const char* kind, const char* texts, int result, double target, int input,
                        int solutions) {
        QTest::addRow("%s", name) << QString(kind) << QString(texts) << result << target << input << solutions;
    };
    // Which capacitance gives 7.1 MHz with 4.7 µH?
    row("resonance C for 7.1 MHz", "Form1", "Text1=4.7", 3, 7.1, 2, 1);
    // How long must the coil be for 11 µH with 40 turns on 2 cm? (The coil formula's
    // pole near D / 150, where its inductance leaps from high to negative, is no answer.)
    row("coil length for 11 uH", "Form2", "Text1=2;Text3=40", 4, 11.0, 2, 1);
    // The crossover's frequency that an E12 capacitor of 4.7 µF gives at 8 Ω.
    row("crossover through 4.7 uF", "Form23", "Text1=8;Text2=3000", 4, 4.7, 2, 1);
    // 0 dB: a ratio of one; and a loss.
    row("zero decibels", "Form14", "", 2, 0.0, 1, 1);
    row("negative decibels", "Form14", "", 2, -6.0, 1, 1);
}

void TestSolver::solvesAndTypesBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, texts);
    QFETCH(int, result);
    QFETCH(double, target);
    QFETCH(int, input);
    QFETCH(int, solutions);
    const FormDescription& description = form(kind);
    const Fields fields = fieldsFrom(texts);
    const Module1 reg = freshRegister();
    const auto [from, to] = defaultSolveRange(description, fields, reg, input);
    const SolveAnswer answer = solve(description, fields, reg, {result, target, input, from, to});
    QVERIFY2(answer.reason.empty(), answer.reason.c_str());
    QCOMPARE(answer.solutions.size(), std::size_t(solutions));
    for (const Solution& solution : answer.solutions) {
        QCOMPARE(solution.kind, Solution::Kind::Exact);
        const Trial& found = solution.trials.front();
        QCOMPARE(*found.shown, target);
        QCOMPARE(typedBack(description, fields, reg, input, found.input, result),
                 QString::fromStdString(displayNumber(target)));
        // Every result field as the answer said.
        Fields typed = fields;
        Module1 typedReg = reg;
        typed[input] = found.input;
        calculate(description, typed, typedReg);
        const std::vector<int> results = resultFields(description);
        for (std::size_t k = 0; k < results.size(); ++k)
            QCOMPARE(QString::fromStdString(found.results[k].text), QString::fromStdString(typed[results[k]]));
    }
}

void TestSolver::nonMonotonic()
{
    const Fields fields;
    const Module1 reg;
    const SolveAnswer answer = solve(kValley, fields, reg, {2, 5, 1, 1e-3, 1e3});
    QCOMPARE(answer.solutions.size(), std::size_t(2));
    QStringList inputs;
    for (const Solution& solution : answer.solutions) {
        QCOMPARE(solution.kind, Solution::Kind::Exact);
        inputs << QString::fromStdString(solution.trials.front().input);
        QCOMPARE(typedBack(kValley, fields, reg, 1, solution.trials.front().input, 2), QStringLiteral(" 5"));
    }
    QCOMPARE(inputs, (QStringList{" 1", " 5"})); // (x - 3)² = 4
}

void TestSolver::unreachableStep()
{
    // Three decimals: 7.1005 MHz lies between the steps 7.1 and 7.101.
    const FormDescription& description = form("Form1");
    const Fields fields = fieldsFrom("Text1=4.7");
    const Module1 reg = freshRegister();
    const SolveAnswer answer = solve(description, fields, reg, {3, 7.1005, 2, 1e-6, 1e6});
    QCOMPARE(answer.solutions.size(), std::size_t(1));
    const Solution& solution = answer.solutions.front();
    QCOMPARE(solution.kind, Solution::Kind::Neighbours);
    QCOMPARE(solution.trials.size(), std::size_t(2));
    QStringList shown;
    for (const Trial& t : solution.trials)
        shown << typedBack(description, fields, reg, 2, t.input, 3);
    // The capacitance falls as the frequency rises: the smaller input gives the higher step.
    QCOMPARE(shown, (QStringList{" 7.101", " 7.1"}));
}

void TestSolver::noSolution_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char* name, const char* texts, double target, const char* reason) {
        QTest::addRow("%s", name) << QString(texts) << target << QString::fromUtf8(reason);
    };
    row("guard refuses", "", 7.1, "Im ganzen Bereich rechnet das Fenster nicht");
    row("never negative", "Text1=4.7", -1.0, "Dieses Ergebnis wird nie negativ.");
    row("out of range", "Text1=4.7", 1e30, "das Ziel liegt außerhalb");
}

void TestSolver::noSolution()
{
    QFETCH(QString, texts);
    QFETCH(double, target);
    QFETCH(QString, reason);
    const SolveAnswer answer = solve(form("Form1"), fieldsFrom(texts), freshRegister(), {3, target, 2, 1e-6, 1e6});
    QVERIFY(answer.solutions.empty());
    QVERIFY2(QString::fromStdString(answer.reason).contains(reason), answer.reason.c_str());
}

void TestSolver::leavesWindowAlone()
{
    const FormDescription& description = form("Form1");
    const Fields fields = fieldsFrom("Text1=4.7;Text2=100;Text3= 7.5");
    Module1 reg = freshRegister();
    reg.freq.store(3);
    const Fields fieldsBefore = fields;
    Module1 before = reg;
    solve(description, fields, reg, {3, 7.1, 2, 1e-6, 1e6});
    QVERIFY(fields == fieldsBefore);
    QCOMPARE(std::memcmp(&reg, &before, sizeof reg), 0);
}

void TestSolver::monotonicBudget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("input");
    const auto row = [](const char* name, const char* kind, const char* texts, int result, double target, int input) {
        QTest::addRow("%s", name) << QString(kind) << QString(texts) << result << target << input;
    };
    row("resonance", "Form1", "Text1=4.7;Text2=100", 3, 7.1, 2);
    row("coil turns", "Form2", "Text1=2;Text2=5;Text3=40", 4, 11.0, 3);
    row("transformer", "Form16", "Text1=230;Text2=12;Text3=1", 8, 20.0, 3);
}

// The solve's cost is counted, not timed: at most 200 computations for a result that
// moves one way.
void TestSolver::monotonicBudget()
{
    QFETCH(QString, kind);
    QFETCH(QString, texts);
    QFETCH(int, result);
    QFETCH(double, target);
    QFETCH(int, input);
    const FormDescription& description = form(kind);
    const Fields fields = fieldsFrom(texts);
    const Module1 reg = freshRegister();
    const auto [from, to] = defaultSolveRange(description, fields, reg, input);
    const SolveAnswer answer = solve(description, fields, reg, {result, target, input, from, to});
    QVERIFY2(!answer.solutions.empty(), answer.reason.c_str());
    QVERIFY2(answer.calculations <= 200, qPrintable(QString::number(answer.calculations)));
}

void TestSolver::neighbours_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("below");
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("nearest");
    const auto row = [](const char* name, Series s, double x, double below, double above, double nearest) {
        QTest::addRow("%s", name) << int(s) << x << below << above << nearest;
    };
    // E24's values that the rounded geometric series does not have.
    row("E24 2.7 not 2.6", Series::E24, 2.65, 2.4, 2.7, 2.7);
    row("E24 3.0 not 2.9", Series::E24, 2.9, 2.7, 3.0, 3.0);
    row("E24 3.3 exact", Series::E24, 3.3, 3.3, 3.3, 3.3);
    row("E24 3.6 not 3.5", Series::E24, 3.5, 3.3, 3.6, 3.6);
    row("E24 3.9 not 3.8", Series::E24, 3.8, 3.6, 3.9, 3.9);
    row("E24 4.3 not 4.2", Series::E24, 4.2, 3.9, 4.3, 4.3);
    row("E24 4.7 not 4.6", Series::E24, 4.6, 4.3, 4.7, 4.7);
    row("E24 8.2 not 8.3", Series::E24, 8.3, 8.2, 9.1, 8.2);
    row("E192 9.20 not 9.19", Series::E192, 9.19, 9.09, 9.20, 9.20);
    // Nearest by ratio: the geometric midpoint of 4.7 and 5.6 is 5.13, not 5.15.
    row("E12 below midpoint", Series::E12, 5.12, 4.7, 5.6, 4.7);
    row("E12 above midpoint", Series::E12, 5.14, 4.7, 5.6, 5.6);
    // Decades, both ways, and the step from a decade's last value to the next decade.
    row("E12 microfarads", Series::E12, 4.69e-6, 3.9e-6, 4.7e-6, 4.7e-6);
    row("E12 kiloohms", Series::E12, 4690, 3900, 4700, 4700);
    row("E6 above 6.8", Series::E6, 9.0, 6.8, 10, 10);
    row("E6 below 1", Series::E6, 0.99, 0.68, 1, 1);
    row("E96 exact", Series::E96, 1.02e3, 1.02e3, 1.02e3, 1.02e3);
    row("E12 power of ten", Series::E12, 1e-9, 1e-9, 1e-9, 1e-9);
    // Enamelled wire: the R40 intermediates from 0.1 mm on.
    row("wire 0.3", Series::Wire, 0.29, 0.28, 0.30, 0.30);
    row("wire below midpoint", Series::Wire, 0.289, 0.28, 0.30, 0.28);
    row("wire R40", Series::Wire, 1.07, 1.06, 1.12, 1.06);
    row("wire exact", Series::Wire, 0.5, 0.5, 0.5, 0.5);
}

void TestSolver::neighbours()
{
    QFETCH(int, series);
    QFETCH(double, x);
    QFETCH(double, below);
    QFETCH(double, above);
    QFETCH(double, nearest);
    const std::optional<Neighbours> n = standardNeighbours(Series(series), x);
    QVERIFY(n);
    QCOMPARE(n->below, below);
    QCOMPARE(n->above, above);
    QCOMPARE(n->nearest, nearest);
}

void TestSolver::seriesTables()
{
    // Each series is every other value of the next finer one, from E48 on.
    const auto everyOther = [](Series coarse, Series fine) {
        const std::span<const double> c = seriesValues(coarse), f = seriesValues(fine);
        if (f.size() != 2 * c.size()) return false;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i] != f[2 * i]) return false;
        return true;
    };
    QVERIFY(everyOther(Series::E6, Series::E12));
    QVERIFY(everyOther(Series::E12, Series::E24));
    QVERIFY(everyOther(Series::E48, Series::E96));
    QVERIFY(everyOther(Series::E96, Series::E192));
    for (Series s : {Series::E6, Series::E12, Series::E24, Series::E48, Series::E96, Series::E192, Series::Wire})
        QVERIFY(std::ranges::is_sorted(seriesValues(s)));
    // Nothing for what no part has.
    QVERIFY(!standardNeighbours(Series::E12, 0));
    QVERIFY(!standardNeighbours(Series::E12, -4.7));
    QVERIFY(!standardNeighbours(Series::E12, INFINITY));
    QVERIFY(!standardNeighbours(Series::Wire, 6.0));
}

QTEST_GUILESS_MAIN(TestSolver)
#include "test_solver.moc"
