// The copyable windows' "Rechnen" on field texts and the register, their descriptions,
// and where a copy is set off from its source.
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "calculators/registry.h"
#include "calculators/copyable/coax_skin.h"
#include "calculators/copyable/copy.h"
#include "core/numberrules.h"
#include "formtest.h"

using namespace core;

using namespace formtest;

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool quantitySlotsEmpty(const Module1& reg)
{
    for (auto slot : {&Module1::freq, &Module1::induk, &Module1::kapaz, &Module1::antlaenge, &Module1::spullaenge,
                      &Module1::durchm, &Module1::windg, &Module1::bmass, &Module1::strahldm})
        if (!(reg.*slot).empty()) return false;
    return true;
}

} // namespace

class TestCopyable : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void skinFactorAtTheJoins_data();
    void skinFactorAtTheJoins();
    void inputsStoredBeforeTheGuard();
    void parallelOverflowKeepsTheResult();
    void copyOffset_data();
    void copyOffset();
    void descriptions_data();
    void descriptions();
    void formLayouts();
};

// Every field of the window before and after one press of "Rechnen", and whether the
// calculation passed its guard. Field lists are Text1, Text2, ... in number order.
void TestCopyable::compute_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("ran");

    QTest::addRow("Form12 RG-58") << "Form12" << QStringList{"2.95", "0.9", ""} << QStringList{"2.95", "0.9", " 47.1"}
                                  << true;
    QTest::addRow("Form12 3.5/1") << "Form12" << QStringList{"3.5", "1", ""} << QStringList{"3.5", "1", " 49.7"}
                                  << true;
    QTest::addRow("Form12 7.25/2.26") << "Form12" << QStringList{"7.25", "2.26", ""}
                                      << QStringList{"7.25", "2.26", " 46.3"} << true;
    QTest::addRow("Form12 D < d truncates down")
        << "Form12" << QStringList{"1", "2", ""} << QStringList{"1", "2", "-27.6"} << true;
    QTest::addRow("Form12 D = d") << "Form12" << QStringList{"5", "5", "old"} << QStringList{"5", "5", " 0"} << true;
    QTest::addRow("Form12 comma stops the number")
        << "Form12" << QStringList{"2,95", "0.9", ""} << QStringList{"2,95", "0.9", " 31.7"} << true;
    QTest::addRow("Form12 zero") << "Form12" << QStringList{"0", "1", "old"} << QStringList{"0", "1", "old"} << false;
    QTest::addRow("Form12 empty") << "Form12" << QStringList{"3", "", "old"} << QStringList{"3", "", "old"} << false;
    QTest::addRow("Form12 letters kept") << "Form12" << QStringList{"abc", "1", "old"} << QStringList{"abc", "1", "old"}
                                         << false;

    auto skin = [](const char* f, const char* d, const char* r0, const char* rs, const char* factor) {
        return QStringList{f, d, r0, rs, factor};
    };
    QTest::addRow("Form13 upper range") << "Form13" << skin("14", "1", "", "", "")
                                        << skin("14", "1", " .022", " .315", " 14.127") << true;
    QTest::addRow("Form13 middle range") << "Form13" << skin("1", "0.5", "", "", "")
                                         << skin("1", "0.5", " .089", " .193", " 2.162") << true;
    QTest::addRow("Form13 series range") << "Form13" << skin("0.01", "1", "", "", "")
                                         << skin("0.01", "1", " .022", " .022", " 1.006") << true;
    QTest::addRow("Form13 just below 3") << "Form13" << skin("0.05", "1", "", "", "")
                                         << skin("0.05", "1", " .022", " .025", " 1.146") << true;
    QTest::addRow("Form13 just above 3") << "Form13" << skin("0.06", "1", "", "", "")
                                         << skin("0.06", "1", " .022", " .027", " 1.225") << true;
    QTest::addRow("Form13 just below 100")
        << "Form13" << skin("1.7", "1", "", "", "") << skin("1.7", "1", " .022", " .115", " 5.182") << true;
    QTest::addRow("Form13 just above 100")
        << "Form13" << skin("1.8", "1", "", "", "") << skin("1.8", "1", " .022", " .113", " 5.065") << true;
    QTest::addRow("Form13 same x, thicker wire")
        << "Form13" << skin("3.5", "2", "", "", "") << skin("3.5", "2", " .005", " .078", " 14.127") << true;
    QTest::addRow("Form13 2 m band") << "Form13" << skin("145", "1", "", "", "")
                                     << skin("145", "1", " .022", " 1.015", " 45.465") << true;
    // Inputs for which x comes out exactly 3 and exactly 100 in double arithmetic.
    QTest::addRow("Form13 x = 3: series") << "Form13" << skin("0.05261007720881319", "1", "", "", "")
                                          << skin("0.05261007720881319", "1", " .022", " .025", " 1.159") << true;
    QTest::addRow("Form13 x = 100: middle") << "Form13" << skin("1.753669240293773", "1", "", "", "")
                                            << skin("1.753669240293773", "1", " .022", " .117", " 5.259") << true;
    QTest::addRow("Form13 empty frequency")
        << "Form13" << skin("", "1", "a", "b", "c") << skin("", "1", "a", "b", "c") << false;
    QTest::addRow("Form13 negative diameter")
        << "Form13" << skin("14", "-1", "a", "b", "c") << skin("14", "-1", "a", "b", "c") << false;

    auto wire = [](const char* j, const char* d, const char* area, const char* current) {
        return QStringList{j, d, area, current};
    };
    QTest::addRow("Form21 3 A/qmm, 1 mm")
        << "Form21" << wire("3", "1", "", "") << wire("3", "1", " .78", " 2.35") << true;
    QTest::addRow("Form21 0.5 mm") << "Form21" << wire("3", "0.5", "", "") << wire("3", "0.5", " .19", " .58") << true;
    QTest::addRow("Form21 current from the full area")
        << "Form21" << wire("2.5", "1.5", "", "") << wire("2.5", "1.5", " 1.76", " 4.41") << true;
    QTest::addRow("Form21 2 mm") << "Form21" << wire("3", "2", "", "") << wire("3", "2", " 3.14", " 9.42") << true;
    QTest::addRow("Form21 no trailing zero")
        << "Form21" << wire("4", "2.5", "", "") << wire("4", "2.5", " 4.9", " 19.63") << true;
    QTest::addRow("Form21 empty diameter") << "Form21" << wire("3", "", "a", "b") << wire("3", "", "a", "b") << false;
    QTest::addRow("Form21 zero density") << "Form21" << wire("0", "1", "a", "b") << wire("0", "1", "a", "b") << false;

    auto resistors = [](QStringList r, const char* result) {
        while (r.size() < 5)
            r << "";
        return r << result;
    };
    QTest::addRow("Form22 10 || 10") << "Form22" << resistors({"10", "10"}, "") << resistors({"10", "10"}, " 5")
                                     << true;
    QTest::addRow("Form22 3 || 6") << "Form22" << resistors({"3", "6"}, "") << resistors({"3", "6"}, " 2") << true;
    QTest::addRow("Form22 three") << "Form22" << resistors({"1", "2", "3"}, "") << resistors({"1", "2", "3"}, " .545")
                                  << true;
    QTest::addRow("Form22 five") << "Form22" << resistors({"100", "220", "470", "1000", "2200"}, "")
                                 << resistors({"100", "220", "470", "1000", "2200"}, " 55.164") << true;
    QTest::addRow("Form22 R4 after a gap takes no part")
        << "Form22" << resistors({"1", "2", "", "4"}, "") << resistors({"1", "2", "", "4"}, " .666") << true;
    QTest::addRow("Form22 0.3 three times truncates down")
        << "Form22" << resistors({"0.3", "0.3", "0.3"}, "") << resistors({"0.3", "0.3", "0.3"}, " .099") << true;
    QTest::addRow("Form22 kilo-ohm suffix kept")
        << "Form22" << resistors({"4.7k", "4.7k"}, "") << resistors({"4.7k", "4.7k"}, " 2.35") << true;
    QTest::addRow("Form22 R1 alone") << "Form22" << resistors({"10"}, "old") << resistors({"10"}, "old") << false;
    QTest::addRow("Form22 bad R2 emptied, R3 kept")
        << "Form22" << resistors({"1", "abc", "3"}, "old") << resistors({"1", "", "3"}, "old") << false;
    QTest::addRow("Form22 zero and negative emptied") << "Form22" << resistors({"0", "-2", "5", "x", "7"}, "old")
                                                      << resistors({"", "", "5", "", "7"}, "old") << false;

    // Text3 is the power, Text4 the effective voltage.
    auto power = [](const char* r, const char* vpp, const char* p, const char* veff) {
        return QStringList{r, vpp, p, veff};
    };
    QTest::addRow("Form25 50 ohm 100 Vpp")
        << "Form25" << power("50", "100", "", "") << power("50", "100", " 24.99", " 35.35") << true;
    QTest::addRow("Form25 8 ohm 40 Vpp") << "Form25" << power("8", "40", "", "") << power("8", "40", " 24.99", " 14.14")
                                         << true;
    QTest::addRow("Form25 50 ohm 10 Vpp")
        << "Form25" << power("50", "10", "", "") << power("50", "10", " .24", " 3.53") << true;
    QTest::addRow("Form25 1 ohm 2 Vpp") << "Form25" << power("1", "2", "", "") << power("1", "2", " .49", " .7")
                                        << true;
    QTest::addRow("Form25 zero load") << "Form25" << power("0", "10", "a", "b") << power("0", "10", "a", "b") << false;
    QTest::addRow("Form25 empty voltage")
        << "Form25" << power("50", "", "a", "b") << power("50", "", "a", "b") << false;
}

void TestCopyable::compute()
{
    QFETCH(QString, form);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, ran);
    Module1 reg = freshRegister();
    Fields fields = fieldsOf(before);
    QCOMPARE(core::calculate(formtest::form(form), fields, reg), ran);
    QCOMPARE(textsFrom(fields, 1, int(after.size())), after);
    // Only the skin effect and the wire store into the register, and only their inputs.
    if (form != "Form13" && form != "Form21") QVERIFY(quantitySlotsEmpty(reg));
}

void TestCopyable::skinFactorAtTheJoins_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("factor"); // cut to 6 decimals
    QTest::addRow("3: series") << 3.0 << " 1.159375";
    QTest::addRow("just above 3: middle") << std::nextafter(3.0, 4.0) << " 1.170151";
    QTest::addRow("100: middle") << 100.0 << " 5.259375";
    QTest::addRow("just above 100: leading term") << std::nextafter(100.0, 200.0) << " 5";
}

void TestCopyable::skinFactorAtTheJoins()
{
    QFETCH(double, x);
    QFETCH(QString, factor);
    QCOMPARE(QString::fromStdString(displayNumber(truncateTo(copyable::skinFactor(x), 6))), factor);

    // The window rows for x = 3 and x = 100 really reach the joins.
    QCOMPARE(copyable::skinParameter(parseField("0.05261007720881319"), 1.0), 3.0);
    QCOMPARE(copyable::skinParameter(parseField("1.753669240293773"), 1.0), 100.0);
}

void TestCopyable::inputsStoredBeforeTheGuard()
{
    Module1 reg = freshRegister();
    reg.freq.store(7);
    reg.durchm.store(5);
    const FormDescription& skin = form("Form13");
    const FormDescription& wire = form("Form21");

    Fields fields = fieldsOf({"", "1"});
    QVERIFY(!core::calculate(skin, fields, reg));
    QVERIFY(!reg.freq.empty());
    QCOMPARE(reg.freq.value(), 0.0);
    QCOMPARE(reg.durchm.value(), 1.0);

    fields = fieldsOf({"-3", "abc"});
    QVERIFY(!core::calculate(skin, fields, reg));
    QCOMPARE(reg.freq.value(), -3.0);
    QCOMPARE(reg.durchm.value(), 0.0);

    fields = fieldsOf({"14", "1"});
    QVERIFY(core::calculate(skin, fields, reg));
    QCOMPARE(reg.freq.value(), 14.0);
    QCOMPARE(reg.durchm.value(), 1.0);

    // The wire stores its diameter even when the current density fails the guard.
    fields = fieldsOf({"0", "1.5"});
    QVERIFY(!core::calculate(wire, fields, reg));
    QCOMPARE(reg.durchm.value(), 1.5);
    fields = fieldsOf({"3", ""});
    QVERIFY(!core::calculate(wire, fields, reg));
    QVERIFY(!reg.durchm.empty());
    QCOMPARE(reg.durchm.value(), 0.0);
    fields = fieldsOf({"3", "-2"});
    QVERIFY(!core::calculate(wire, fields, reg));
    QCOMPARE(reg.durchm.value(), -2.0);
    QCOMPARE(reg.freq.value(), 14.0);
}

void TestCopyable::parallelOverflowKeepsTheResult()
{
    // Two of them give 5E+149; the product of three overflows. The result for R1 and R2
    // alone must not stand as the result for all three.
    Module1 reg = freshRegister();
    Fields fields = fieldsOf({"1E150", "1E150", "1E150", "", "", "old"});
    core::calculate(form("Form22"), fields, reg);
    QCOMPARE(text(fields, 6), QString("old"));

    fields = fieldsOf({"1E150", "1E150", "", "", "", "old"});
    QVERIFY(core::calculate(form("Form22"), fields, reg));
    QCOMPARE(text(fields, 6), QString(" 5E+149"));
}

void TestCopyable::copyOffset_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<long>("dx");
    QTest::addColumn<long>("dy");
    QTest::addRow("3135 x 2505") << 3135.0 << 2505.0 << 313L << 250L;
    QTest::addRow("half goes to the even 3150") << 3149.5 << 2400.0 << 315L << 240L;
    QTest::addRow("half goes to the even 3148") << 3148.5 << 2400.0 << 314L << 240L;
    QTest::addRow("half below, height") << 3000.0 << 2524.5 << 300L << 252L;
    QTest::addRow("remainder dropped") << 3159.0 << 2519.0 << 315L << 251L;
}

void TestCopyable::copyOffset()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(long, dx);
    QFETCH(long, dy);
    const copyable::CopyOffset offset = copyable::copyOffset(width, height);
    QCOMPARE(offset.dx, dx);
    QCOMPARE(offset.dy, dy);
    if (width == 3135.0) {
        QCOMPARE(1200 + offset.dx, 1513L);
        QCOMPARE(600 + offset.dy, 850L);
    }
}

void TestCopyable::descriptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QStringList>("rows"); // label name, label text and field, top to bottom
    QTest::addRow("Form12") << "Form12"
                            << "Koax - Impedanz" << 3015 << 2100 << "kopien_koax"
                            << QStringList{"Label1(0)|Durchm. außen [mm] :|Text1",
                                           "Label1(1)|Durchm. innen [mm] :|Text2",
                                           "Label1(2)|Impedanz [Ohm] :|Text3 bold"};
    QTest::addRow("Form13") << "Form13"
                            << "Skin - Effekt" << 3285 << 2700 << "kopien_skin"
                            << QStringList{"Label1(0)|Frequenz [MHz] :|Text1", "Label1(1)|Durchmesser [mm] :|Text2",
                                           "Label1(2)|R (0MHz/DC) [Ohm/m] :|Text3 bold",
                                           "Label1(3)|R - Skin  [Ohm/m] :|Text4 bold",
                                           "Label1(4)|Faktor               :|Text5 bold"};
    QTest::addRow("Form21") << "Form21"
                            << "Drahtquerschnitt / zul. Strom [A] " << 3240 << 2550 << "kopien_draht"
                            << QStringList{"Label1(0)|Stromdichte [A/qmm] :|Text1",
                                           "Label1(1)|Durchmesser [mm] :|Text2",
                                           "Label1(2)|Querschnitt [qmm] :|Text3 bold",
                                           "Label1(3)|zulässiger Strom [A] :|Text4 bold"};
    QTest::addRow("Form22") << "Form22"
                            << "Widerstand parallel" << 2880 << 2985 << "kopien_widpara"
                            << QStringList{
                                   "Label1(0)|R1 [ (k)Ohm ] :|Text1", "Label1(1)|R2 [ (k)Ohm ] :|Text2",
                                   "Label1(2)|R3 [ (k)Ohm ] :|Text3", "Label1(3)|R4 [ (k)Ohm ] :|Text4",
                                   "Label1(4)|R5 [ (k)Ohm ] :|Text5", "Label1(5)|R parallel [ (k)Ohm]:|Text6 bold"};
    QTest::addRow("Form25") << "Form25"
                            << "Leistung ( Vpp )" << 3285 << 2430 << "kopien_leistung"
                            << QStringList{
                                   "Label1(0)|Lastwiderstand [Ohm] :|Text1", "Label1(1)|Spannung  [ Vpp ] :|Text2",
                                   "Label1(2)|Spannung [ Veff ] :|Text4 bold", "Label1(3)|Leistung [ W ] :|Text3 bold"};
}

void TestCopyable::descriptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, counter);
    QFETCH(QStringList, rows);
    const FormDescription& f = form(name);
    QCOMPARE(qs(f.caption), caption);
    QCOMPARE(f.client, (TwipsSize{width, height}));
    QCOMPARE(f.frame, Frame::NoClose);
    QCOMPARE(f.background, kFormBackground);
    QVERIFY(f.slotInputs.empty());
    const std::map<QString, int Module1::*> counters{{"kopien_koax", &Module1::kopien_koax},
                                                     {"kopien_skin", &Module1::kopien_skin},
                                                     {"kopien_draht", &Module1::kopien_draht},
                                                     {"kopien_leistung", &Module1::kopien_leistung},
                                                     {"kopien_widpara", &Module1::kopien_widpara}};
    QVERIFY(f.copyCounter == counters.at(counter));

    // Rows top to bottom, each inside the client area and clear of the one above.
    std::vector<const FieldSpec*> byTop;
    for (const FieldSpec& field : f.fields)
        byTop.push_back(&field);
    std::sort(byTop.begin(), byTop.end(), [](auto* a, auto* b) { return a->top < b->top; });
    QStringList shown;
    int previousBottom = 0;
    for (const FieldSpec* field : byTop) {
        const bool bold = field->bold == Choice::Auto ? field->role == Role::Result : field->bold == Choice::Yes;
        shown << qs(field->labelName) + "|" + qs(field->label) + "|Text" + QString::number(field->text) +
                     (bold ? " bold" : "");
        QVERIFY(field->top >= previousBottom);
        previousBottom = field->top + f.fieldHeight;
        const int right = (field->fieldLeft >= 0 ? field->fieldLeft : f.fieldLeft) +
                          (field->fieldWidth >= 0 ? field->fieldWidth : f.fieldWidth);
        QVERIFY(right <= width);
    }
    QCOMPARE(shown, rows);

    // "Rechnen" left, 1000 x 285; "Kopie" right in the same row, 585 x 285; both under the fields.
    QCOMPARE(f.buttons.size(), std::size_t(2));
    const ButtonSpec& rechnen = f.buttons[0];
    const ButtonSpec& kopie = f.buttons[1];
    QCOMPARE(qs(rechnen.name), QString("Command1"));
    QCOMPARE(qs(rechnen.caption), QString("Rechnen"));
    QCOMPARE(rechnen.action, Action::Compute);
    QCOMPARE(qs(kopie.name), QString("Command2"));
    QCOMPARE(qs(kopie.caption), QString("Kopie"));
    QCOMPARE(kopie.action, Action::Copy);
    QCOMPARE(rechnen.rect.width, 1000);
    QCOMPARE(rechnen.rect.height, 285);
    QCOMPARE(kopie.rect.width, 585);
    QCOMPARE(kopie.rect.height, 285);
    QCOMPARE(kopie.rect.top, rechnen.rect.top);
    QVERIFY(rechnen.rect.left + rechnen.rect.width < kopie.rect.left);
    QVERIFY(rechnen.rect.top >= previousBottom);
    QVERIFY(kopie.rect.left + kopie.rect.width <= width);
    QVERIFY(rechnen.rect.top + rechnen.rect.height <= height);
}

void TestCopyable::formLayouts()
{
    // The current density opens at 3 and is no tab stop; every other field opens empty.
    for (const calculators::WindowKind& kind : calculators::windowKinds()) {
        if (!kind.form->copyCounter) continue;
        for (const FieldSpec& field : kind.form->fields) {
            const bool density = kind.name() == "Form21" && field.text == 1;
            QCOMPARE(qs(field.initialText), density ? QString("3") : QString());
            QCOMPARE(field.tabStop, density ? Choice::No : Choice::Auto);
        }
    }

    // The "Kupfer" divider: its two lines run through the middle of the caption.
    const FormDescription& skin = form("Form13");
    QCOMPARE(skin.labels.size(), std::size_t(1));
    const LabelSpec& kupfer = skin.labels[0];
    QCOMPARE(qs(kupfer.name), QString("Label2"));
    QCOMPARE(qs(kupfer.text), QString("Kupfer"));
    QVERIFY(kupfer.font.family.empty()); // the window's own font, not bold
    QCOMPARE(kupfer.font.pointSize, 0.0);
    QVERIFY(!kupfer.font.bold);
    QVERIFY(!kupfer.ownBackground);
    const int middle = kupfer.rect.top + kupfer.rect.height / 2;
    QCOMPARE(skin.lines.size(), std::size_t(2));
    QCOMPARE(qs(skin.lines[0].name), QString("Line1"));
    QCOMPARE(qs(skin.lines[1].name), QString("Line2"));
    QCOMPARE((std::array{skin.lines[0].x1, skin.lines[0].x2, skin.lines[1].x1, skin.lines[1].x2}),
             (std::array{540, 960, 2400, 2940}));
    for (const LineSpec& line : skin.lines) {
        QCOMPARE(line.y1, middle);
        QCOMPARE(line.y2, middle);
    }
    // The caption sits between the lines, below the inputs and above the results.
    QVERIFY(kupfer.rect.left >= 960 && kupfer.rect.left + kupfer.rect.width <= 2400);
    QVERIFY(skin.fields[1].top + skin.fieldHeight <= kupfer.rect.top);
    QVERIFY(kupfer.rect.top + kupfer.rect.height <= skin.fields[2].top);

    // The parallel result stands apart: a wider gap than between the input rows.
    const FormDescription& parallel = form("Form22");
    const int inputPitch = parallel.fields[1].top - parallel.fields[0].top;
    for (int i = 1; i < 5; ++i)
        QCOMPARE(parallel.fields[i].top - parallel.fields[i - 1].top, inputPitch);
    QVERIFY(parallel.fields[5].top - parallel.fields[4].top > inputPitch);
}

QTEST_APPLESS_MAIN(TestCopyable)
#include "test_copyable.moc"
