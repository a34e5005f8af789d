// The number rules, the register and the input rules.
#include <QtTest>
#include <cmath>
#include <limits>

#include "core/inputrules.h"
#include "core/numberrules.h"
#include "core/register.h"

using namespace core;

// Checks the core rules against fixed expectations: how typed text is read as a number, the note
// that explains a reading, how a double is formatted for display and cut to a number of decimals,
// and how a Slot, the Module1 register and text fields hand values to each other. Most checks are
// data driven, so a table built by one slot is run row by row by its partner. No test shares state
// with another, because each builds its own Slot, Module1 or Fields. The take-over test calls
// startUp before it stores into kapaz, so the later store is the value that test relies on.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs each *_data slot with the slot of the same name without the suffix, and runs
    // the latter once per row that the former adds.
    void parse_data();
    void parse();
    void readingNote_data();
    void readingNote();
    void display_data();
    void display();
    void displayNeverShowsNonFinite();
    void truncate_data();
    void truncate();
    void emptySlotReadsAsZero();
    void startUp();
    void takeOrClearIntoSlot_data();
    void takeOrClearIntoSlot();
    void workingValueStartsEmpty();
    void guard_data();
    void guard();
    void takeOver_data();
    void takeOver();
    void nonFiniteIsNeitherShownNorStored();
};

// The rows fix the reading rule: the longest leading number is read, blanks, tabs and line feeds
// are skipped even inside it, and a comma or any other stray character ends it. Text that does not
// start with a number reads as 0.
void TestCore::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addRow("comma stops the number") << "1,5" << 1.0;
    QTest::addRow("exponent") << "2.5E3" << 2500.0;
    QTest::addRow("small exponent letter, signed") << "2.5e-3" << 0.0025;
    QTest::addRow("leading blank as displayed") << " 14.17" << 14.17;
    QTest::addRow("blanks inside the number") << "1 000" << 1000.0;
    QTest::addRow("tabs and line feeds") << "\t1\n2" << 12.0;
    QTest::addRow("letters") << "abc" << 0.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("trailing letters") << "12abc" << 12.0;
    QTest::addRow("lone point") << "." << 0.0;
    QTest::addRow("lone sign") << "-" << 0.0;
    QTest::addRow("plus sign") << "+" << 0.0;
    QTest::addRow("point first") << ".5" << 0.5;
    QTest::addRow("negative") << "-0.25" << -0.25;
    // Only one point belongs to a number, so "1.2.3" stops before the second point and reads as
    // 1.2.
    QTest::addRow("second point stops") << "1.2.3" << 1.2;
    QTest::addRow("double sign") << "--1" << 0.0;
    QTest::addRow("two points") << "..5" << 0.0;
    // An exponent letter with no digits after it does not count, so "1e+" falls back to the 1 read
    // before it.
    QTest::addRow("exponent without digits") << "1e+" << 1.0;
    QTest::addRow("hex") << "&H1F" << 31.0;
    QTest::addRow("hex lower case") << "&hff" << 255.0;
    QTest::addRow("octal") << "&O17" << 15.0;
    // &H and &O prefixes read hexadecimal and octal digits until a character outside that base, so
    // "&H1G" gives 1. A bare "&" or an unknown letter such as &X gives 0.
    QTest::addRow("hex stops at non-digit") << "&H1G" << 1.0;
    QTest::addRow("ampersand alone") << "&" << 0.0;
    QTest::addRow("unknown radix") << "&X12" << 0.0;
    QTest::addRow("4.7k") << "4.7k" << 4.7;
    // Values outside the double range, whether too large in either sign or too small, are expected
    // as 0 rather than as infinity or a rounded-off tiny value.
    QTest::addRow("beyond double range") << "1E400" << 0.0;
    QTest::addRow("beyond double range, negative") << "-1E400" << 0.0;
    QTest::addRow("below double range") << "1E-400" << 0.0;
    // Twenty hex digits are 80 bits, more than a 64-bit integer holds, yet the row expects the
    // double 2^80 - 1 and not 0 or a wrapped value.
    QTest::addRow("huge hex stays a number") << "&HFFFFFFFFFFFFFFFFFFFF" << std::ldexp(1.0, 80) - 1;
    QTest::addRow("umlaut stops") << "3ä" << 3.0;
}

void TestCore::parse()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // parseField takes std::string, so the QString reaches it as UTF-8 bytes. In "3ä" the digit is
    // followed by the two-byte letter.
    QCOMPARE(parseField(text.toStdString()), value);
}

// An empty note means the text reads exactly as typed. Any other note quotes the text, gives the
// number that is read and names one reason.
void TestCore::readingNote_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    // The "%s" format keeps row names from being read as format strings. fromUtf8 is needed
    // because the notes hold typographic quotes, dashes and umlauts.
    const auto row = [](const char* name, const char* typed, const char* note) {
        QTest::addRow("%s", name) << QString::fromUtf8(typed) << QString::fromUtf8(note);
    };
    // Read as they stand: no note.
    row("empty", "", "");
    row("blanks only", "   ", "");
    row("shown by a field", " .159", "");
    row("negative exponent form", "-1.5E-05", "");
    row("blanks around", "  4.7 ", "");
    row("zero", "0", "");
    row("plus sign", "+5", "");
    row("hexadecimal", "&H1F", "");
    // Read otherwise: what is read, and why.
    row("comma", "4,7", "„4,7“ wird als 4 gelesen – Dezimalpunkt verwenden: 4.7");
    row("thousands comma", "1,000.5", "„1,000.5“ wird als 1 gelesen – das Komma beendet die Zahl.");
    row("unit prefix", "10n", "„10n“ wird als 10 gelesen – was nach der Zahl steht, zählt nicht.");
    row("exponent without digits", "1E", "„1E“ wird als 1 gelesen – was nach der Zahl steht, zählt nicht.");
    row("blanks inside", "1 000", "„1 000“ wird als 1000 gelesen – Leerzeichen in der Zahl zählen nicht.");
    row("lone sign", "-", "„-“ wird als 0 gelesen – das ist keine Zahl.");
    row("letters", "abc", "„abc“ wird als 0 gelesen – das ist keine Zahl.");
    row("too large", "1e400", "„1e400“ wird als 0 gelesen – die Zahl liegt außerhalb des Zahlenbereichs.");
    row("too small", "1e-400", "„1e-400“ wird als 0 gelesen – die Zahl liegt außerhalb des Zahlenbereichs.");
    row("comma first", ",5", "„,5“ wird als 0 gelesen – Dezimalpunkt verwenden: .5");
    row("letters before digits", "abc5", "„abc5“ wird als 0 gelesen – am Anfang steht keine Zahl.");
    row("letters before a comma", "ca 4,7", "„ca 4,7“ wird als 0 gelesen – am Anfang steht keine Zahl.");
    row("octal with a digit 8", "&O8", "„&O8“ wird als 0 gelesen – am Anfang steht keine Zahl.");
    // A printed minus sign and an en dash are not read as a sign, so the value is 0 and the note
    // asks for the ASCII hyphen.
    row("printed minus", "−6.1", "„−6.1“ wird als 0 gelesen – als Minus „-“ schreiben: -6.1");
    row("dash as minus", "–6", "„–6“ wird als 0 gelesen – als Minus „-“ schreiben: -6");
    // For long input the note quotes only the start of the text, here its first 40 characters (Ω
    // and ± count as one each), and marks the cut with an ellipsis.
    row("long paste", "Widerstand laut Datenblatt: 4.7 kΩ ± 5 % bei 20 °C",
        "„Widerstand laut Datenblatt: 4.7 kΩ ± 5 %…“ wird als 0 gelesen – am Anfang steht keine Zahl.");
}

// The note says what the parse rule reads: the number it quotes is parseField's.
void TestCore::readingNote()
{
    QFETCH(QString, typed);
    QFETCH(QString, note);
    QCOMPARE(QString::fromStdString(core::readingNote(typed.toStdString())), note);
}

// The rows fix the display format. A blank or a minus comes first, a zero before the point is
// dropped, at most 15 significant digits are kept after rounding, and exponent form uses E with a
// sign and at least two exponent digits.
void TestCore::display_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("below one") << 0.5 << " .5";
    QTest::addRow("negative below one") << -0.25 << "-.25";
    QTest::addRow("whole") << 100.0 << " 100";
    QTest::addRow("zero") << 0.0 << " 0";
    // Negative zero is shown like zero, with a leading blank and no minus.
    QTest::addRow("negative zero") << -0.0 << " 0";
    QTest::addRow("three") << 3.0 << " 3";
    QTest::addRow("ten to the 16") << 1e16 << " 1E+16";
    QTest::addRow("one third") << 1.0 / 3 << " .333333333333333";
    QTest::addRow("15 significant digits") << 0.15915494327 << " .15915494327";
    // 24.99999999999999 has 16 significant digits. Rounded to 15 it becomes 25, and the trailing
    // zeros and point are dropped.
    QTest::addRow("rounded to 15 digits") << 24.99999999999999 << " 25";
    QTest::addRow("0.09999999999999999") << 0.09999999999999999 << " .1";
    QTest::addRow("large positional") << 123456789012345.0 << " 123456789012345";
    // Rounded to 15 digits, 999999999999999.9 becomes 1000000000000000, which needs 16 digits, so
    // it switches to " 1E+15".
    QTest::addRow("rounds up into exponent form") << 999999999999999.9 << " 1E+15";
    QTest::addRow("one thousandth") << 0.001 << " .001";
    QTest::addRow("small positional") << 0.000123 << " .000123";
    QTest::addRow("small exponent form") << 1.5e-5 << " 1.5E-05";
    QTest::addRow("negative exponent form") << -2.5e20 << "-2.5E+20";
    QTest::addRow("three-digit exponent") << 1e-300 << " 1E-300";
    QTest::addRow("negative whole") << -1.235 << "-1.235";
}

void TestCore::display()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(displayNumber(value)), text);
}

// Infinity and NaN give an empty string instead of any text.
void TestCore::displayNeverShowsNonFinite()
{
    QVERIFY(displayNumber(std::numeric_limits<double>::infinity()).empty());
    QVERIFY(displayNumber(-std::numeric_limits<double>::infinity()).empty());
    QVERIFY(displayNumber(std::nan("")).empty());
}

void TestCore::truncate_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addRow("stays") << 14.17 << 3 << " 14.17";
    QTest::addRow("binary product loses a unit") << 0.57 << 2 << " .56";
    QTest::addRow("8.2") << 8.2 << 2 << " 8.19";
    QTest::addRow("0.57 with 3 decimals") << 0.57 << 3 << " .57";
    QTest::addRow("negative goes down") << -1.2345 << 3 << "-1.235";
    QTest::addRow("never rounds") << 2.9999 << 3 << " 2.999";
    QTest::addRow("one decimal") << 6.283 << 1 << " 6.2";
    QTest::addRow("six decimals") << 0.15917443 << 6 << " .159174";
}

void TestCore::truncate()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(displayNumber(truncateTo(value, decimals))), shown);
}

void TestCore::emptySlotReadsAsZero()
{
    // An empty Slot reads as 0, counts as not positive and is shown as " 0" both cut and uncut.
    Slot slot;
    QVERIFY(slot.empty());
    QCOMPARE(slot.value(), 0.0);
    QVERIFY(!slot.positive());
    QCOMPARE(QString::fromStdString(displayNumber(truncateTo(slot.value(), 3))), QString(" 0"));
    QCOMPARE(QString::fromStdString(displayNumber(slot.value())), QString(" 0"));
}

void TestCore::startUp()
{
    // The counters and flags are set to nonzero first, so the test proves that startUp clears them
    // rather than leaving their initial values.
    Module1 reg;
    reg.kopien_koax = 4;
    reg.bannerzeigt = 1;
    reg.svarmodus = 1;
    reg.startUp();
    QCOMPARE(reg.pi.value(), 3.14159265);
    QCOMPARE(reg.kopien_koax, 0);
    QCOMPARE(reg.bannerzeigt, 0);
    QCOMPARE(reg.svarmodus, 0);
    // Pointers to members let one loop check each of the listed slots on the same register.
    for (Slot Module1::*slot :
         {&Module1::freq, &Module1::induk, &Module1::kapaz, &Module1::antlaenge, &Module1::spullaenge, &Module1::durchm,
          &Module1::windg, &Module1::bmass, &Module1::strahldm})
        QVERIFY((reg.*slot).empty());
}

// The slot holds 7.0 before every row, so a row whose text does not give a positive number shows
// that the slot keeps its old value while the text is cleared.
void TestCore::takeOrClearIntoSlot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<double>("slotAfter");
    QTest::addRow("positive is stored, text as typed") << "10abc"
                                                       << "10abc" << 10.0;
    QTest::addRow("zero clears, slot kept") << "0"
                                            << "" << 7.0;
    QTest::addRow("negative clears") << "-3"
                                     << "" << 7.0;
    QTest::addRow("letters clear") << "abc"
                                   << "" << 7.0;
}

void TestCore::takeOrClearIntoSlot()
{
    QFETCH(QString, text);
    QFETCH(QString, textAfter);
    QFETCH(double, slotAfter);
    Slot slot;
    slot.store(7.0);
    std::string field = text.toStdString();
    takeOrClear(field, slot);
    QCOMPARE(QString::fromStdString(field), textAfter);
    QCOMPARE(slot.value(), slotAfter);
}

void TestCore::workingValueStartsEmpty()
{
    // The one-argument form returns a working Slot. Text that gives no positive number yields an
    // empty Slot and clears the text, while a good text is stored and left as typed.
    std::string bad = "x";
    QVERIFY(takeOrClear(bad).empty());
    QVERIFY(bad.empty());
    std::string good = "4.7k";
    QCOMPARE(takeOrClear(good).value(), 4.7);
    QCOMPARE(QString::fromStdString(good), QString("4.7k"));
}

// positiveGuard lets work go on only when every value is above zero. Zero, a negative or NaN in
// any position stops it.
void TestCore::guard_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("goesOn");
    QTest::addRow("both positive") << 1.0 << 2.0 << true;
    QTest::addRow("zero") << 0.0 << 2.0 << false;
    QTest::addRow("negative") << 1.0 << -2.0 << false;
    QTest::addRow("nan") << std::nan("") << 2.0 << false;
}

void TestCore::guard()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, goesOn);
    QCOMPARE(positiveGuard({a, b}), goesOn);
}

// In every row, field 1 pairs with induk and field 2 with kapaz. A positive text is stored and
// kept as typed, and any other text, empty included, is replaced by the slot's value cut to 3
// decimals. 0.0253 therefore shows as " .025", and the empty induk shows as " 0".
void TestCore::takeOver_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text1After");
    QTest::addColumn<QString>("text2After");
    QTest::addColumn<double>("indukAfter");
    QTest::addColumn<bool>("kapazEmptyAfter");
    // kapaz holds 0.0253 before every row, induk is empty.
    QTest::addRow("store one, fill the other") << "10"
                                               << ""
                                               << "10"
                                               << " .025" << 10.0 << false;
    QTest::addRow("fresh slot fills 0") << ""
                                        << ""
                                        << " 0"
                                        << " .025" << 0.0 << false;
    QTest::addRow("negative is replaced") << "-5"
                                          << "0"
                                          << " 0"
                                          << " .025" << 0.0 << false;
    QTest::addRow("trailing letters kept") << "12uH"
                                           << "1,5"
                                           << "12uH"
                                           << "1,5" << 12.0 << false;
}

void TestCore::takeOver()
{
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, text1After);
    QFETCH(QString, text2After);
    QFETCH(double, indukAfter);
    QFETCH(bool, kapazEmptyAfter);

    Module1 reg;
    reg.startUp();
    reg.kapaz.store(0.0253);
    Fields fields;
    fields[1] = text1.toStdString();
    fields[2] = text2.toStdString();
    // Each entry names a field index, the slot member it exchanges with, and the number of
    // decimals to cut to when the field is filled.
    const SlotInput exchange[] = {{1, &Module1::induk, 3}, {2, &Module1::kapaz, 3}};
    core::takeOver(fields, reg, exchange);
    QCOMPARE(QString::fromStdString(fields[1]), text1After);
    QCOMPARE(QString::fromStdString(fields[2]), text2After);
    QCOMPARE(reg.induk.value(), indukAfter);
    // Only a positive text is stored, so induk stays empty exactly in the rows that expect 0.
    QCOMPARE(reg.induk.empty(), indukAfter == 0.0);
    QCOMPARE(reg.kapaz.empty(), kapazEmptyAfter);
    // Only the comma row overwrites kapaz, with the 1 read from "1,5". Every other row leaves
    // 0.0253 in it.
    if (text2 == "1,5") QCOMPARE(reg.kapaz.value(), 1.0);
}

void TestCore::nonFiniteIsNeitherShownNorStored()
{
    Slot slot;
    slot.store(2.0);
    std::string field = "kept";
    QVERIFY(!storeAndShow(slot, field, std::numeric_limits<double>::infinity(), 3));
    QVERIFY(!storeAndShow(slot, field, std::nan(""), 3));
    QCOMPARE(slot.value(), 2.0);
    QCOMPARE(QString::fromStdString(field), QString("kept"));

    // Finite, but cutting it to 3 decimals leaves the range: stored, not shown.
    QVERIFY(!storeAndShow(slot, field, 1e307, 3));
    // Scaled by 10^3, 1e307 would reach 1e310, past the largest double of about 1.8e308. The slot
    // still takes the uncut value, while the field keeps its old text.
    QCOMPARE(slot.value(), 1e307);
    QCOMPARE(QString::fromStdString(field), QString("kept"));

    // Untruncated take-over of a large slot shows it in exponent form.
    Module1 reg;
    reg.antlaenge.store(1e300);
    Fields fields;
    // Fields starts with field 2 empty, so the take-over fills it from antlaenge shown at full
    // precision, which puts 1e300 in exponent form.
    const SlotInput untruncated[] = {{2, &Module1::antlaenge, kUntruncated}};
    core::takeOver(fields, reg, untruncated);
    QCOMPARE(QString::fromStdString(fields[2]), QString(" 1E+300"));
}

// The tests run without constructing a QApplication. Because TestCore is declared in this file
// with Q_OBJECT, this file's moc output has to be included after it.
QTEST_APPLESS_MAIN(TestCore)
#include "test_core.moc"
