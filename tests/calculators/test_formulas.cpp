// Every calculator kind's formulas against its "Rechnen": the last value of each
// filled-in calculation is, as text, what the result field shows.
#include <QtTest>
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
};

std::vector<int> inputFields(const FormDescription& form)
{
    std::vector<int> inputs;
    for (const FieldSpec& f : form.fields)
        if (f.role == Role::Input) inputs.push_back(f.text);
    return inputs;
}

} // namespace

class TestFormulas : public QObject {
    Q_OBJECT
private slots:
    void lastValueIsTheField_data();
    void lastValueIsTheField();
};

void TestFormulas::lastValueIsTheField_data()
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

void TestFormulas::lastValueIsTheField()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    const FormDescription& description = form(kind);
    if (!description.explain) QFAIL(qPrintable(kind + QStringLiteral(" has no formula")));

    Fields fields;
    const std::vector<int> numbers = inputFields(description);
    for (int i = 0; i < inputs.size(); ++i)
        fields[numbers.at(std::size_t(i))] = inputs[i].toStdString();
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
    }
    // Every result field of the window has its formula.
    for (const FieldSpec& f : description.fields) {
        if (f.role != Role::Result) continue;
        const bool explained = std::any_of(explanation.results.begin(), explanation.results.end(),
                                           [&f](const ExplainedResult& r) { return r.text == f.text; });
        QVERIFY2(explained, qPrintable(QStringLiteral("Text%1 has no formula").arg(f.text)));
    }
}

QTEST_APPLESS_MAIN(TestFormulas)
#include "test_formulas.moc"
