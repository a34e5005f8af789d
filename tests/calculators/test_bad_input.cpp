// Hostile texts through the parse rule and through one window of each way of
// handling inputs: each gives a number, or a cleared or ignored field, never a crash.
#include <QtTest>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "calculators/registry.h"
#include "core/numberrules.h"
#include "tests/support/shownumber.h"

using namespace core;

namespace {

std::string bytes(const char* s, std::size_t n)
{
    return std::string(s, n);
}

Module1 freshRegister()
{
    Module1 reg;
    reg.startUp();
    return reg;
}

// The result fields of a window, by their number.
std::set<int> resultFields(const FormDescription& form)
{
    std::set<int> out;
    for (const FieldSpec& field : form.fields)
        if (field.role == Role::Result) out.insert(field.text);
    return out;
}

// After a press: every result field either kept its text (guard stopped) or shows a
// number in the display rule's shape; none shows "inf" or "nan".
void verifyResults(const FormDescription& form, const Fields& before, const Fields& after, bool computed)
{
    for (int number : resultFields(form)) {
        const QString shown = QString::fromStdString(after[number]);
        QVERIFY2(!checks::showsNonFinite(after[number]), qPrintable(shown));
        if (!computed) {
            QCOMPARE(shown, QString::fromStdString(before[number]));
        } else if (after[number] != before[number]) {
            QVERIFY2(checks::isWrittenText(after[number]) && !after[number].empty(), qPrintable(shown));
        }
    }
}

// "Rechnen" of a window on a fresh register, with the hostile text in Text1 and the
// given texts in other fields.
struct Pressed {
    Fields before, fields;
    Module1 reg;
    bool computed = false;
};

Pressed pressRechnen(const FormDescription& form, const std::string& hostile,
                     std::initializer_list<std::pair<int, const char*>> others)
{
    Pressed press;
    press.reg = freshRegister();
    press.fields[1] = hostile;
    for (const auto& [number, text] : others) press.fields[number] = text;
    press.before = press.fields;
    press.computed = core::calculate(form, press.fields, press.reg);
    return press;
}

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void parse_data() { hostileRows(); }
    void parse();
    void largestNumbersReadBack_data();
    void largestNumbersReadBack();
    void takeOrClearIntoSlots_data() { hostileRows(); }
    void takeOrClearIntoSlots();
    void takeOrClearIntoWorkingValues_data() { hostileRows(); }
    void takeOrClearIntoWorkingValues();
    void plainParse_data() { hostileRows(); }
    void plainParse();
    void parseAndStore_data() { hostileRows(); }
    void parseAndStore();

private:
    static void hostileRows();
};

// Each hostile text with what the parse rule makes of it, as the display rule shows it.
void TestBadInput::hostileRows()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");

    QTest::addRow("1E400, beyond the range") << QByteArray("1E400") << " 0";
    QTest::addRow("-1E400") << QByteArray("-1E400") << " 0";
    QTest::addRow("1E-400, below the range") << QByteArray("1E-400") << " 0";
    QTest::addRow("20 hex digits") << QByteArray("&HFFFFFFFFFFFFFFFFFFFF") << " 1.20892581961463E+24";
    QTest::addRow("hex without digits") << QByteArray("&H") << " 0";
    QTest::addRow("--1") << QByteArray("--1") << " 0";
    QTest::addRow("1e+, exponent without digits") << QByteArray("1e+") << " 1";
    QTest::addRow("..5") << QByteArray("..5") << " 0";
    QTest::addRow("+") << QByteArray("+") << " 0";
    QTest::addRow("-5, negative") << QByteArray("-5") << "-5";

    QTest::addRow("paste of 100000 nines") << QByteArray(100000, '9') << " 0";
    QTest::addRow("paste of a point and 99999 threes")
        << QByteArray(".") + QByteArray(99999, '3') << " .333333333333333";
    QTest::addRow("paste of 1, 99998 blanks, 2") << QByteArray("1") + QByteArray(99998, ' ') + "2"
                                                 << " 12";
    QTest::addRow("paste of 1.5 and 99997 letters") << QByteArray("1.5") + QByteArray(99997, 'x') << " 1.5";

    QTest::addRow("control character first") << QByteArray("\x01"
                                                           "5")
                                             << " 0";
    QTest::addRow("control character after") << QByteArray("5\x07") << " 5";
    QTest::addRow("NUL first") << QByteArray::fromStdString(bytes("\0"
                                                                  "5",
                                                                  2))
                               << " 0";
    QTest::addRow("NUL inside") << QByteArray::fromStdString(bytes("5\0"
                                                                   "5",
                                                                   3))
                                << " 5";
    QTest::addRow("tab and line feed round") << QByteArray("\t7\n") << " 7";
    QTest::addRow("carriage return first") << QByteArray("\r5") << " 0";
    QTest::addRow("escape sequence") << QByteArray("\x1b[31m9") << " 0";

    QTest::addRow("right-to-left override first") << QString("\u202E12").toUtf8() << " 0";
    QTest::addRow("right-to-left override after") << QString("12\u202E").toUtf8() << " 12";
    QTest::addRow("Arabic-Indic digits") << QString("\u0661\u0662").toUtf8() << " 0";
    QTest::addRow("Hebrew letters") << QString("\u05E9\u05DC\u05D5\u05DD").toUtf8() << " 0";
    QTest::addRow("emoji") << QString("\U0001F600").toUtf8() << " 0";
    QTest::addRow("digit, then emoji") << QString("3\U0001F600").toUtf8() << " 3";
    QTest::addRow("emoji, then digit") << QString("\U0001F6003").toUtf8() << " 0";
    QTest::addRow("invalid UTF-8") << QByteArray("\xff\xfe"
                                                 "8")
                                   << " 0";
}

void TestBadInput::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(displayNumber(parseField(text.toStdString()))), shown);
}

// A number shown in a field reads back as itself, up to the largest double: rounded
// to 15 digits it would lie beyond the range and read as 0.
void TestBadInput::largestNumbersReadBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    const double largest = std::numeric_limits<double>::max();
    QTest::addRow("largest double") << largest << " 1.79769313486231E+308";
    QTest::addRow("largest negative double") << -largest << "-1.79769313486231E+308";
    QTest::addRow("just below, rounds up") << 1.797693134862315e308 << " 1.79769313486231E+308";
    QTest::addRow("largest that rounds within the range") << 1.79769313486231e308 << " 1.79769313486231E+308";
    QTest::addRow("one digit lower") << 1.79769313486230e308 << " 1.7976931348623E+308";
}

void TestBadInput::largestNumbersReadBack()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    const std::string text = displayNumber(value);
    QCOMPARE(QString::fromStdString(text), shown);
    QVERIFY(checks::sameWithin15Digits(parseField(text), value));
}

// Form1: a text that reads as > 0 is stored and stays; any other is cleared and the
// slot is left alone. "Übernehmen" fills a cleared or non-positive field from the slot.
void TestBadInput::takeOrClearIntoSlots()
{
    QFETCH(QByteArray, text);
    const FormDescription* form = calculators::findForm("Form1");
    QVERIFY(form);
    const std::string hostile = text.toStdString();
    const double value = parseField(hostile);

    const auto [before, fields, reg, computed] = pressRechnen(*form, hostile, {{2, "100"}});

    QCOMPARE(computed, value > 0);
    QCOMPARE(fields[1] == hostile, value > 0);
    if (value > 0) {
        QCOMPARE(reg.induk.value(), value);
    } else {
        QVERIFY(fields[1].empty());
        QVERIFY(reg.induk.empty());
    }
    verifyResults(*form, before, fields, computed);

    Fields exchange;
    exchange[1] = hostile;
    Module1 fresh = freshRegister();
    core::takeOver(*form, exchange, fresh);
    QCOMPARE(QString::fromStdString(exchange[1]), value > 0 ? QString::fromStdString(hostile) : QString(" 0"));
}

// Form22: working values start empty on every press, so a cleared field stops it.
void TestBadInput::takeOrClearIntoWorkingValues()
{
    QFETCH(QByteArray, text);
    const FormDescription* form = calculators::findForm("Form22");
    QVERIFY(form);
    const std::string hostile = text.toStdString();
    const double value = parseField(hostile);

    // Text6 holds an earlier result
    const auto [before, fields, reg, computed] = pressRechnen(*form, hostile, {{2, "10"}, {6, " 7"}});

    QCOMPARE(computed, value > 0);
    QCOMPARE(fields[1] == hostile, value > 0);
    if (value <= 0) QVERIFY(fields[1].empty());
    QCOMPARE(fields[2], std::string("10"));
    verifyResults(*form, before, fields, computed);
}

// Form12: the fields are read and never changed; the guard alone decides.
void TestBadInput::plainParse()
{
    QFETCH(QByteArray, text);
    const FormDescription* form = calculators::findForm("Form12");
    QVERIFY(form);
    const std::string hostile = text.toStdString();
    const double value = parseField(hostile);

    const auto [before, fields, reg, computed] = pressRechnen(*form, hostile, {{2, "1"}});

    QCOMPARE(computed, value > 0);
    QCOMPARE(fields[1], hostile);
    QCOMPARE(fields[2], std::string("1"));
    verifyResults(*form, before, fields, computed);
}

// Form13: the frequency is stored whatever it reads as, 0 included, before the
// guard; the fields keep their text.
void TestBadInput::parseAndStore()
{
    QFETCH(QByteArray, text);
    const FormDescription* form = calculators::findForm("Form13");
    QVERIFY(form);
    const std::string hostile = text.toStdString();
    const double value = parseField(hostile);

    // the frequency in Text1, the diameter in Text2
    const auto [before, fields, reg, computed] = pressRechnen(*form, hostile, {{2, "1"}});

    QCOMPARE(computed, value > 0);
    QCOMPARE(fields[1], hostile);
    QVERIFY(!reg.freq.empty());
    QCOMPARE(reg.freq.value(), value);
    verifyResults(*form, before, fields, computed);
}

QTEST_APPLESS_MAIN(TestBadInput)
#include "test_bad_input.moc"
