// The sweep: its steps from the range typed, its rows against "Rechnen" of the same
// window on the same texts, its gaps, and the operating point.
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "calculators/registry.h"
#include "core/fieldheader.h"
#include "core/numberrules.h"
#include "core/sweep.h"
#include "core/sweepfields.h"
#include "tests/support/shownumber.h"

using namespace core;

namespace {

using Texts = std::vector<std::string>;

QStringList qTexts(const Texts& texts)
{
    QStringList out;
    for (const std::string& text : texts)
        out << QString::fromStdString(text);
    return out;
}

// Every byte of the register, flags and counters included, to prove it untouched.
static_assert(std::is_trivially_copyable_v<Module1>);
using RegisterBytes = std::array<unsigned char, sizeof(Module1)>;
RegisterBytes bytesOf(const Module1& reg)
{
    RegisterBytes bytes;
    std::memcpy(bytes.data(), &reg, sizeof reg);
    return bytes;
}

Module1 freshRegister()
{
    Module1 reg;
    reg.startUp();
    return reg;
}

const FormDescription& form(const char* name)
{
    const FormDescription* description = calculators::findForm(name);
    if (!description) qFatal("no window kind %s", name);
    return *description;
}

// A result text that no calculation writes: a field still showing it was not written.
constexpr const char* kStale = " 7.5";

// The window as it stands: the inputs hold different numbers, falling from the first
// (an antenna's coil then sits below the radiator's top), every result the stale text.
Fields windowFields(const FormDescription& description)
{
    Fields fields;
    int value = int(sweepableInputs(description).size());
    for (const FieldSpec& field : description.fields)
        fields[field.text] = field.role == Role::Input ? displayNumber(value--) : kStale;
    return fields;
}

// The sweep's own fields as a table's columns, and the plan of the current row.
void rangeColumns()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("logarithmic");
}

SweepPlan planOfRow()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, steps);
    QFETCH(bool, logarithmic);
    return planSweep({from.toStdString(), to.toStdString(), steps.toStdString(),
                      logarithmic ? SweepScale::Logarithmic : SweepScale::Linear});
}

bool isGap(const SweepRow& row)
{
    return std::ranges::all_of(row.results, [](const SweepCell& cell) { return cell.text.empty() && !cell.value; });
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
    void planRefused_data();
    void planRefused();
    void narrowRange_data();
    void narrowRange();
    void manySteps_data();
    void manySteps();
    void rowsAsRechnen_data();
    void rowsAsRechnen();
    void gapWhereRechnenFallsBackOnTheRegister();
    void resultNotWrittenIsAGap();
    void inputValueByParseRule();
    void unsweepableInputGivesNoRows();
    void operatingPoint_data();
    void operatingPoint();
    void sweepFields_data();
    void sweepFields();
    void headers_data();
    void headers();
    void headersTellEveryColumnApart();
};

void TestSweep::plan_data()
{
    rangeColumns();
    QTest::addColumn<QStringList>("inputs");

    QTest::addRow("linear, whole steps") << "0"
                                         << "10"
                                         << "6" << false << QStringList{" 0", " 2", " 4", " 6", " 8", " 10"};
    // The exact steps are 1/3 and 2/3: both end at the same decimal place.
    QTest::addRow("linear, thirds") << "0"
                                    << "1"
                                    << "4" << false << QStringList{" 0", " .333", " .667", " 1"};
    QTest::addRow("downwards") << "10"
                               << "1"
                               << "4" << false << QStringList{" 10", " 7", " 4", " 1"};
    QTest::addRow("through zero") << "-1"
                                  << "1"
                                  << "8" << false
                                  << QStringList{"-1", "-.714", "-.429", "-.143", " .143", " .429", " .714", " 1"};
    QTest::addRow("step that is zero but for rounding") << "-.1"
                                                        << ".2"
                                                        << "4" << false << QStringList{"-.1", " 0", " .1", " .2"};
    QTest::addRow("logarithmic, decades") << "1"
                                          << "1000"
                                          << "4" << true << QStringList{" 1", " 10", " 100", " 1000"};
    // 10 * 50^(i/5): 21.87, 47.82, 104.6, 228.7; the wider the step, the fewer decimals.
    QTest::addRow("logarithmic, uneven") << "10"
                                         << "500"
                                         << "6" << true << QStringList{" 10", " 21.9", " 47.8", " 105", " 229", " 500"};
    QTest::addRow("logarithmic, downwards") << "100"
                                            << ".01"
                                            << "3" << true << QStringList{" 100", " 1", " .01"};
    QTest::addRow("logarithmic over 600 decades")
        << "1E-300"
        << "1E300"
        << "4" << true << QStringList{" 1E-300", " 1E-100", " 1E+100", " 1E+300"};
    QTest::addRow("linear over the whole range of a double")
        << "-1.7E308"
        << "1.7E308"
        << "3" << false << QStringList{"-1.7E+308", " 0", " 1.7E+308"};
    QTest::addRow("ends as the display rule writes them") << "0.50"
                                                          << "2.0"
                                                          << "2" << false << QStringList{" .5", " 2"};
    QTest::addRow("von = bis: one row") << "12.5"
                                        << "12.5"
                                        << "10" << false << QStringList{" 12.5"};
    QTest::addRow("von = bis, written differently") << "1E1"
                                                    << "10"
                                                    << "3" << true << QStringList{" 10"};
    QTest::addRow("parse rule: blanks, hex, trailing letters") << " 1 0"
                                                               << "&H14"
                                                               << "3abc" << false << QStringList{" 10", " 15", " 20"};
    QTest::addRow("step count with exponent") << "0"
                                              << "3"
                                              << "4E0" << false << QStringList{" 0", " 1", " 2", " 3"};
    QTest::addRow("step count written with decimals") << "0"
                                                      << "1"
                                                      << "3.0" << false << QStringList{" 0", " .5", " 1"};
}

void TestSweep::plan()
{
    QFETCH(QStringList, inputs);
    const SweepPlan plan = planOfRow();
    QCOMPARE(QString::fromStdString(plan.error), QString());
    QCOMPARE(qTexts(plan.inputs), inputs);
}

void TestSweep::planRefused_data()
{
    rangeColumns();
    QTest::addColumn<QString>("error");

    const QString count = "Die Zahl der Schritte muss eine ganze Zahl von 2 bis 100000 sein.";
    const QString bound = "Logarithmisch müssen „von“ und „bis“ größer als 0 sein.";
    QTest::addRow("one step") << "0"
                              << "1"
                              << "1" << false << count;
    QTest::addRow("one step more than allowed") << "0"
                                                << "1"
                                                << "100001" << false << count;
    QTest::addRow("not a whole number") << "0"
                                        << "1"
                                        << "10.5" << false << count;
    QTest::addRow("no number") << "0"
                               << "1"
                               << "abc" << false << count;
    QTest::addRow("empty") << "0"
                           << "1"
                           << "" << false << count;
    QTest::addRow("negative") << "0"
                              << "1"
                              << "-5" << false << count;
    QTest::addRow("beyond any int") << "0"
                                    << "1"
                                    << "1E300" << false << count;
    QTest::addRow("count checked before von = bis") << "5"
                                                    << "5"
                                                    << "0" << false << count;
    QTest::addRow("log from 0") << "0"
                                << "10"
                                << "5" << true << bound;
    QTest::addRow("log to a negative bound") << "10"
                                             << "-1"
                                             << "5" << true << bound;
    QTest::addRow("log, von = bis = 0") << "0"
                                        << "0"
                                        << "5" << true << bound;
    QTest::addRow("log from a text without a number") << "abc"
                                                      << "10"
                                                      << "5" << true << bound;
}

void TestSweep::planRefused()
{
    QFETCH(QString, error);
    const SweepPlan plan = planOfRow();
    QCOMPARE(QString::fromStdString(plan.error), error);
    QVERIFY(plan.inputs.empty());
}

void TestSweep::narrowRange_data()
{
    rangeColumns();
    QTest::addColumn<QStringList>("inputs"); // empty: refused with the line below
    QTest::addColumn<QString>("error");

    // 15 digits tell 12.5 from 12.5000000000001 (one unit in the last place) and
    // nothing between them.
    const auto narrow = [](int steps) {
        return QStringLiteral("Der Bereich ist zu schmal für %1 Schritte: mit 15 Stellen lassen sie sich nicht "
                              "unterscheiden.")
            .arg(steps);
    };
    QTest::addRow("log, up: the steps ran backwards") << "12.5"
                                                      << "12.50000000000005"
                                                      << "20" << true << QStringList{} << narrow(20);
    QTest::addRow("log, down") << "12.50000000000005"
                               << "12.5"
                               << "20" << true << QStringList{} << narrow(20);
    QTest::addRow("linear, up") << "12.5"
                                << "12.50000000000005"
                                << "20" << false << QStringList{} << narrow(20);
    QTest::addRow("linear, down, negative") << "-12.5"
                                            << "-12.5000000000001"
                                            << "3" << false << QStringList{} << narrow(3);
    QTest::addRow("ends the same in 15 digits") << "12.5"
                                                << "12.500000000000001"
                                                << "2" << false << QStringList{} << narrow(2);
    QTest::addRow("log, ends the same in 15 digits") << "12.500000000000001"
                                                     << "12.5"
                                                     << "2" << true << QStringList{} << narrow(2);
    QTest::addRow("one unit in the last place, two steps")
        << "12.5"
        << "12.5000000000001"
        << "2" << false << QStringList{" 12.5", " 12.5000000000001"} << QString();
    QTest::addRow("one unit, log, down") << "12.5000000000001"
                                         << "12.5"
                                         << "2" << true << QStringList{" 12.5000000000001", " 12.5"} << QString();
    QTest::addRow("a unit each step") << "12.5"
                                      << "12.5000000000003"
                                      << "4" << false
                                      << QStringList{" 12.5", " 12.5000000000001", " 12.5000000000002",
                                                     " 12.5000000000003"}
                                      << QString();
    QTest::addRow("a unit each step, log")
        << "12.5"
        << "12.5000000000003"
        << "4" << true << QStringList{" 12.5", " 12.5000000000001", " 12.5000000000002", " 12.5000000000003"}
        << QString();
    QTest::addRow("one step more than units") << "12.5"
                                              << "12.5000000000003"
                                              << "5" << true << QStringList{} << narrow(5);
    QTest::addRow("100000 steps over 1E-10 at 1") << "1"
                                                  << "1.0000000001"
                                                  << "100000" << false << QStringList{} << narrow(100000);
}

// A range narrower than 15 digits can divide: each step lies beyond the one before,
// or there are no steps and one line says why.
void TestSweep::narrowRange()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, error);
    const SweepPlan plan = planOfRow();
    QCOMPARE(QString::fromStdString(plan.error), error);
    QCOMPARE(qTexts(plan.inputs), inputs);
}

void TestSweep::manySteps_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("logarithmic");

    QTest::addRow("linear") << "1"
                            << "2" << false;
    QTest::addRow("linear through zero, downwards") << "7.3"
                                                    << "-2.9" << false;
    QTest::addRow("logarithmic") << "1E-3"
                                 << "47000" << true;
    QTest::addRow("logarithmic, downwards") << "500"
                                            << "10" << true;
}

// 100000 steps: each text in the display rule's shape, read back as itself, and in
// the sweep's direction, never sharing a text with its neighbour.
void TestSweep::manySteps()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, logarithmic);
    const SweepPlan plan = planSweep(
        {from.toStdString(), to.toStdString(), "100000", logarithmic ? SweepScale::Logarithmic : SweepScale::Linear});
    QCOMPARE(int(plan.inputs.size()), kMaxSweepSteps);
    QCOMPARE(parseField(plan.inputs.front()), parseField(from.toStdString()));
    QCOMPARE(parseField(plan.inputs.back()), parseField(to.toStdString()));
    const double direction = parseField(to.toStdString()) > parseField(from.toStdString()) ? 1 : -1;
    for (std::size_t i = 0; i < plan.inputs.size(); ++i) {
        const std::string& text = plan.inputs[i];
        QVERIFY2(checks::isDisplayForm(text) && displayNumber(parseField(text)) == text, text.c_str());
        if (i == 0) continue;
        const double step = direction * (parseField(text) - parseField(plan.inputs[i - 1]));
        QVERIFY2(step > 0, text.c_str());
    }
}

void TestSweep::rowsAsRechnen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("input");
    for (const calculators::WindowKind& kind : calculators::windowKinds()) {
        if (!kind.form->compute) continue;
        for (int input : sweepableInputs(*kind.form))
            QTest::addRow("%s Text%d", kind.form->name.data(), input) << QString(kind.form->name.data()) << input;
    }
}

// Every kind, every input, over a range through zero and a logarithmic one: each row
// is what "Rechnen" shows for that row's text typed into a copy of the window, a gap
// where the guard stops it or the value is not positive; the window and the register
// stay as they were.
void TestSweep::rowsAsRechnen()
{
    QFETCH(QString, kind);
    QFETCH(int, input);
    const FormDescription& description = form(qPrintable(kind));
    const Fields fields = windowFields(description);
    const Module1 reg = freshRegister();
    const RegisterBytes regBefore = bytesOf(reg);
    const std::vector<int> results = resultFields(description);

    Texts inputs = planSweep({"-2", "4", "7", SweepScale::Linear}).inputs;
    const Texts logarithmic = planSweep({".3", "3000", "9", SweepScale::Logarithmic}).inputs;
    inputs.insert(inputs.end(), logarithmic.begin(), logarithmic.end());
    const SweepTable table = sweep(description, fields, reg, input, inputs);

    QCOMPARE(table.input, input);
    QCOMPARE(table.resultFields, results);
    QCOMPARE(table.rows.size(), inputs.size());
    int rowsWithResults = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const SweepRow& row = table.rows[i];
        QCOMPARE(row.input, inputs[i]);
        QCOMPARE(row.inputValue, parseField(inputs[i]));
        QCOMPARE(row.results.size(), results.size());

        Fields typed = fields;
        Module1 typedReg = reg;
        typed[input] = row.input;
        const bool passed = calculate(description, typed, typedReg);
        const bool gap = !passed || !(row.inputValue > 0);
        for (std::size_t k = 0; k < results.size(); ++k) {
            const SweepCell& cell = row.results[k];
            const std::string& shown = typed[results[k]];
            const std::string expected = gap || shown == kStale ? std::string() : shown;
            QCOMPARE(cell.text, expected);
            QCOMPARE(cell.value.has_value(), !expected.empty());
            if (cell.value) QCOMPARE(*cell.value, parseField(expected));
        }
        if (!isGap(row)) ++rowsWithResults;
    }
    QVERIFY2(rowsWithResults > 0, "the fixture should give results somewhere");
    QVERIFY(fields == windowFields(description));
    QVERIFY(bytesOf(reg) == regBefore);
}

// With 100 nF in the register, "Rechnen" on a capacitance of 0 or below clears the field
// and computes with the register; the sweep shows that step as a gap all the same.
void TestSweep::gapWhereRechnenFallsBackOnTheRegister()
{
    Module1 reg = freshRegister();
    reg.kapaz.store(100);
    Fields fields;
    fields[1] = "10";
    const SweepTable table = sweep(form("Form1"), fields, reg, 2, {"-1", " 0", "abc", " 100"});
    QCOMPARE(table.rows.size(), std::size_t(4));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(isGap(table.rows[std::size_t(i)]), table.rows[std::size_t(i)].input.c_str());
    QCOMPARE(table.rows[3].results.at(0).text, std::string(" .159"));
}

// Without a measured core the transformer shows power and core but writes no windings:
// their cells are gaps, not the texts the window showed before.
void TestSweep::resultNotWrittenIsAGap()
{
    const FormDescription& transformer = form("Form16");
    Fields fields = windowFields(transformer);
    for (int n = 2; n <= 7; ++n)
        fields[n] = " 12";
    fields[18] = "";
    const SweepTable table = sweep(transformer, fields, freshRegister(), 1, {" 110", " 230"});
    for (const SweepRow& row : table.rows) {
        for (std::size_t k = 0; k < table.resultFields.size(); ++k) {
            const int number = table.resultFields[k];
            QCOMPARE(row.results[k].text.empty(), number != 8 && number != 9);
        }
    }
}

// Any text, typed or planned, has the value the parse rule reads from it, to the bit.
void TestSweep::inputValueByParseRule()
{
    const Texts texts{" 12.5",
                      "-.25",
                      " 1.5E-05",
                      " 1E+22",
                      " 1E+23",
                      " 1E-22",
                      " 1E-23",
                      "-0",
                      "1.",
                      ".",
                      "1E",
                      "1e400",
                      "1E-400",
                      " 1 0",
                      "&H10",
                      "4.7k",
                      "+3",
                      " -3",
                      "- 3",
                      "",
                      " 123456789012345",
                      " 1234567890123456",
                      "0000000000000000000001.5",
                      " 9007199254740993",
                      " 4.94065645841247E-324",
                      " 1.79769313486231E+308",
                      " .000000000000000000000123"};
    const SweepTable table = sweep(form("Form14"), Fields{}, freshRegister(), 1, texts);
    QCOMPARE(table.rows.size(), texts.size());
    for (const SweepRow& row : table.rows) {
        const double parsed = parseField(row.input);
        QVERIFY2(row.inputValue == parsed && std::signbit(row.inputValue) == std::signbit(parsed), row.input.c_str());
        if (!row.results[0].value) continue;
        const SweepCell& cell = row.results[0];
        QVERIFY2(*cell.value == parseField(cell.text), cell.text.c_str());
    }
}

void TestSweep::unsweepableInputGivesNoRows()
{
    const FormDescription& resonance = form("Form1");
    for (int input : {0, 3, 42, -1}) {
        const SweepTable table = sweep(resonance, Fields{}, freshRegister(), input, {" 1", " 2"});
        QVERIFY(table.rows.empty());
        QCOMPARE(core::operatingPoint(resonance, Fields{}, freshRegister(), input).input, std::optional<double>());
    }
}

void TestSweep::operatingPoint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("input");
    QTest::addColumn<QStringList>("fields");  // Text1, Text2, ...
    QTest::addColumn<double>("kapaz");        // in the register; 0: empty
    QTest::addColumn<QString>("inputValue");  // empty: none
    QTest::addColumn<QStringList>("results"); // as the window shows them; empty: none

    QTest::addRow("the field's value") << "Form1" << 2 << QStringList{"10", "100", kStale} << 22.0 << "100"
                                       << QStringList{" .159"};
    QTest::addRow("empty slot input: the register")
        << "Form1" << 2 << QStringList{"10", "", ""} << 100.0 << "100" << QStringList{" .159"};
    QTest::addRow("negative slot input: the register")
        << "Form1" << 2 << QStringList{"10", "-5", ""} << 100.0 << "100" << QStringList{" .159"};
    QTest::addRow("nothing to fall back on")
        << "Form1" << 2 << QStringList{"10", "0", kStale} << 0.0 << "" << QStringList{""};
    QTest::addRow("other input refused by the guard")
        << "Form1" << 2 << QStringList{"abc", "100", kStale} << 0.0 << "100" << QStringList{""};
    QTest::addRow("plain input has no register")
        << "Form12" << 1 << QStringList{"0", "1", kStale} << 100.0 << "" << QStringList{""};
    QTest::addRow("result the window does not write")
        << "Form16" << 1 << QStringList{"230", "12", "1", "", "", "", "", kStale, kStale, kStale} << 0.0 << "230"
        << QStringList{" 14.1", " 3.75", "", "", "", "", "", "", "", ""};
}

void TestSweep::operatingPoint()
{
    QFETCH(QString, kind);
    QFETCH(int, input);
    QFETCH(QStringList, fields);
    QFETCH(double, kapaz);
    QFETCH(QString, inputValue);
    QFETCH(QStringList, results);

    Fields window;
    for (int i = 0; i < fields.size(); ++i)
        window[i + 1] = fields[i].toStdString();
    const Fields windowBefore = window;
    Module1 reg = freshRegister();
    if (kapaz > 0) reg.kapaz.store(kapaz);
    const RegisterBytes regBefore = bytesOf(reg);

    const OperatingPoint point = core::operatingPoint(form(qPrintable(kind)), window, reg, input);
    QCOMPARE(point.input, inputValue.isEmpty() ? std::optional<double>() : parseField(inputValue.toStdString()));
    QCOMPARE(int(point.results.size()), int(results.size()));
    for (int k = 0; k < results.size(); ++k) {
        const std::optional<double> expected =
            results[k].isEmpty() ? std::optional<double>() : parseField(results[k].toStdString());
        QCOMPARE(point.results[std::size_t(k)], expected);
    }
    QVERIFY(window == windowBefore);
    QVERIFY(bytesOf(reg) == regBefore);
}

void TestSweep::sweepFields_data()
{
    rangeColumns();
    QTest::addColumn<QString>("error"); // the one line; empty: read
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("read"); // von, bis, Schritte as the parse rule gets them

    const QString equal = "„von“ und „bis“ sind gleich: die Tabelle hat eine Zeile.";
    const QString stepsRule = "„Schritte“ muss eine ganze Zahl von 2 bis 100000 sein.";
    QTest::addRow("plain") << "1"
                           << "100"
                           << "100" << true << ""
                           << "" << QStringList{"1", "100", "100"};
    QTest::addRow("decimal comma") << "1,5"
                                   << "-2,25"
                                   << "5" << false << ""
                                   << "" << QStringList{"1.5", "-2.25", "5"};
    QTest::addRow("blanks and tabs around") << "  1.5 "
                                            << "\t10\t"
                                            << " 7 " << false << ""
                                            << "" << QStringList{"1.5", "10", "7"};
    QTest::addRow("no digit before the mark") << ",5"
                                              << "-.5"
                                              << "2" << false << ""
                                              << "" << QStringList{".5", "-.5", "2"};
    QTest::addRow("mark at the end") << "5,"
                                     << "10."
                                     << "2" << false << ""
                                     << "" << QStringList{"5.", "10.", "2"};
    QTest::addRow("plus sign and exponents") << "+1E-3"
                                             << "2,5e+4"
                                             << "1e3" << true << ""
                                             << "" << QStringList{"1e-3", "2.5e+4", "1000"};
    QTest::addRow("von = bis") << "5"
                               << "5,0"
                               << "100" << false << "" << equal << QStringList{"5", "5.0", "100"};
    QTest::addRow("von = bis, 0") << "0"
                                  << "-0"
                                  << "3" << false << "" << equal << QStringList{"0", "-0", "3"};
    QTest::addRow("von empty") << ""
                               << "10"
                               << "100" << false << "„von“ ist leer."
                               << "" << QStringList{};
    QTest::addRow("von blanks only") << "   "
                                     << "10"
                                     << "100" << false << "„von“ ist leer."
                                     << "" << QStringList{};
    QTest::addRow("von letters") << "abc"
                                 << "10"
                                 << "100" << false << "„von“ ist keine Zahl."
                                 << "" << QStringList{};
    QTest::addRow("von 1,5 with a unit") << "1,5 mH"
                                         << "10"
                                         << "100" << false << "„von“ ist keine Zahl."
                                         << "" << QStringList{};
    QTest::addRow("von with blanks inside") << "1 000"
                                            << "10"
                                            << "100" << false << "„von“ ist keine Zahl."
                                            << "" << QStringList{};
    QTest::addRow("von with two marks") << "1.000,5"
                                        << "10"
                                        << "100" << false << "„von“ ist keine Zahl."
                                        << "" << QStringList{};
    QTest::addRow("von hexadecimal") << "&H10"
                                     << "10"
                                     << "100" << false << "„von“ ist keine Zahl."
                                     << "" << QStringList{};
    QTest::addRow("von lone mark") << ","
                                   << "10"
                                   << "100" << false << "„von“ ist keine Zahl."
                                   << "" << QStringList{};
    QTest::addRow("von exponent without digits") << "1E"
                                                 << "10"
                                                 << "100" << false << "„von“ ist keine Zahl."
                                                 << "" << QStringList{};
    QTest::addRow("von beyond a double") << "1E400"
                                         << "10"
                                         << "100" << false << "„von“ liegt außerhalb des Zahlenbereichs."
                                         << "" << QStringList{};
    QTest::addRow("bis letters") << "1"
                                 << "xyz"
                                 << "100" << false << "„bis“ ist keine Zahl."
                                 << "" << QStringList{};
    QTest::addRow("bis empty") << "1"
                               << ""
                               << "100" << false << "„bis“ ist leer."
                               << "" << QStringList{};
    QTest::addRow("von named before bis") << "a"
                                          << "b"
                                          << "c" << false << "„von“ ist keine Zahl."
                                          << "" << QStringList{};
    QTest::addRow("steps with a comma") << "1"
                                        << "10"
                                        << "10,5" << false << stepsRule << "" << QStringList{};
    QTest::addRow("steps 1") << "1"
                             << "10"
                             << "1" << false << stepsRule << "" << QStringList{};
    QTest::addRow("steps too many") << "1"
                                    << "10"
                                    << "100001" << false << stepsRule << "" << QStringList{};
    QTest::addRow("steps negative") << "1"
                                    << "10"
                                    << "-5" << false << stepsRule << "" << QStringList{};
    QTest::addRow("steps whole with a mark") << "1"
                                             << "10"
                                             << "10,0" << false << ""
                                             << "" << QStringList{"1", "10", "10"};
    QTest::addRow("steps letters") << "1"
                                   << "10"
                                   << "viele" << false << "„Schritte“ ist keine Zahl."
                                   << "" << QStringList{};
    QTest::addRow("steps empty") << "1"
                                 << "10"
                                 << "" << false << "„Schritte“ ist leer."
                                 << "" << QStringList{};
    QTest::addRow("log from 0") << "0"
                                << "10"
                                << "100" << true << "Logarithmisch muss „von“ größer als 0 sein."
                                << "" << QStringList{};
    QTest::addRow("log to a negative") << "1"
                                       << "-10"
                                       << "100" << true << "Logarithmisch muss „bis“ größer als 0 sein."
                                       << "" << QStringList{};
    QTest::addRow("linear through 0") << "-10"
                                      << "10"
                                      << "21" << false << ""
                                      << "" << QStringList{"-10", "10", "21"};
}

// The sweep's own fields are read strictly: a text that is not wholly a number gives one
// line naming its field, and what is read reaches the plan as the same number.
void TestSweep::sweepFields()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, steps);
    QFETCH(bool, logarithmic);
    QFETCH(QString, error);
    QFETCH(QString, note);
    QFETCH(QStringList, read);

    const SweepScale scale = logarithmic ? SweepScale::Logarithmic : SweepScale::Linear;
    const SweepFieldsReading reading =
        readSweepFields(from.toStdString(), to.toStdString(), steps.toStdString(), scale);
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(QString::fromStdString(reading.note), note);
    if (!error.isEmpty()) {
        QVERIFY(!error.contains('\n'));
        return;
    }
    QCOMPARE(qTexts({reading.request.from, reading.request.to, reading.request.steps}), read);
    QCOMPARE(reading.request.scale, scale);
    // The plan's parse rule reads the numbers the fields were read as.
    QCOMPARE(parseField(reading.request.from), strictNumber(from.toStdString()).value());
    QCOMPARE(parseField(reading.request.to), strictNumber(to.toStdString()).value());

    const SweepPlan plan = planSweep(reading.request);
    QVERIFY(plan.error.empty());
    QCOMPARE(int(plan.inputs.size()), note.isEmpty() ? read[2].toInt() : 1);
}

void TestSweep::headers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("header");
    QTest::addRow("colon after a blank") << "Frequenz [MHz] :"
                                         << "Frequenz [MHz]";
    QTest::addRow("padding inside") << "Widerstand     [Ohm] :"
                                    << "Widerstand [Ohm]";
    QTest::addRow("colon without a blank") << "gemess. Eisenquerschnitt [qcm]:"
                                           << "gemess. Eisenquerschnitt [qcm]";
    QTest::addRow("blanks around") << "  R - Skin  [Ohm/m] :  "
                                   << "R - Skin [Ohm/m]";
    QTest::addRow("no unit") << "Prim. Windungszahl :"
                             << "Prim. Windungszahl";
    QTest::addRow("blanks inside the brackets stay single") << "R parallel [ (k)Ohm]:"
                                                            << "R parallel [ (k)Ohm]";
    QTest::addRow("a tab") << "Spannung\t[V] :"
                           << "Spannung [V]";
    QTest::addRow("no colon") << "Frequenz [MHz]"
                              << "Frequenz [MHz]";
    QTest::addRow("a colon inside stays") << "R (0MHz/DC) [Ohm/m] :"
                                          << "R (0MHz/DC) [Ohm/m]";
    QTest::addRow("colon only") << " : "
                                << "";
}

void TestSweep::headers()
{
    QFETCH(QString, label);
    QFETCH(QString, header);
    QCOMPARE(QString::fromStdString(labelWithoutColon(label.toStdString())), header);
}

// Over every calculator: the headers of a Verlauf table are the labels without their
// colon and padding, and no two columns of one window share a header.
void TestSweep::headersTellEveryColumnApart()
{
    int calculatorsSeen = 0;
    for (const calculators::WindowKind& kind : calculators::windowKinds()) {
        const FormDescription& description = *kind.form;
        if (sweepableInputs(description).empty()) continue;
        ++calculatorsSeen;
        std::vector<int> columns = sweepableInputs(description);
        for (const int result : resultFields(description))
            columns.push_back(result);
        QStringList headers;
        for (const int text : columns) {
            const QString header = QString::fromStdString(fieldHeader(description, text));
            const QString where =
                QString("%1 Text%2: \"%3\"")
                    .arg(QString::fromUtf8(description.name.data(), qsizetype(description.name.size())))
                    .arg(text)
                    .arg(header);
            QVERIFY2(!header.isEmpty() && !header.endsWith(':') && !header.endsWith(' ') && !header.startsWith(' ') &&
                         !header.contains("  "),
                     qPrintable(where));
            QVERIFY2(!headers.contains(header), qPrintable(where + " twice"));
            headers << header;
        }
    }
    QVERIFY(calculatorsSeen >= 20);

    // The transformer's four wires, by the winding each belongs to.
    const FormDescription& transformer = form("Form16");
    QCOMPARE(QString::fromStdString(fieldHeader(transformer, 11)), "Drahtdurchm. prim. [mm]");
    QCOMPARE(QString::fromStdString(fieldHeader(transformer, 13)), "Drahtdurchm. sek. 1 [mm]");
    QCOMPARE(QString::fromStdString(fieldHeader(transformer, 17)), "Drahtdurchm. sek. 3 [mm]");
    QCOMPARE(QString::fromStdString(fieldHeader(transformer, 12)), "Sek. Windungszahl 1");
    QCOMPARE(QString::fromStdString(fieldHeader(transformer, 99)), "Text99");
}

QTEST_APPLESS_MAIN(TestSweep)
#include "test_sweep.moc"
