// The Formel window beside a resonance-frequency window, driven as a user does:
// typing into the calculator's fields and pressing "Rechnen" with the mouse.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "calculators/registry.h"
#include "guitest.h"
#include "shell/explorers/formelwindow.h"

using guitest::press;
using guitest::read;
using guitest::type;

namespace {

const core::FormDescription kFormel{.name = "Formel", .caption = "Formel", .client = {8400, 6600}};

} // namespace

class TestFormel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void beforeAnyPress();
    void showsTheCalculationOfAPress();
    void followsEveryPress();
    void namesTheRefusedInput();
    void missingInputsFollowTheFields_data();
    void missingInputsFollowTheFields();
    void readsAsWords();
    void notesAFieldReadOtherThanTyped_data();
    void notesAFieldReadOtherThanTyped();
    void noteGoesWithTheText();
    void everyKindNotesItsInputs();
    void resultFieldsGetNoNote();
    void typedMarkupStaysText();
    void takeOverNotesWhatItStores();
    void readsPowersAsPowers();
    void numbersStayWhole();
    void textCanBeCopied();
    void resizable();
    void outlivesItsCalculator();

private:
    // What the window shows; the word joiners that keep numbers whole are invisible.
    QString shown() const { return formel_->view()->toPlainText().remove(QChar(0x2060)); }

    core::Module1 reg_;
    std::unique_ptr<shell::FormWindow> calculator_;
    std::unique_ptr<shell::FormelWindow> formel_;
};

void TestFormel::init()
{
    reg_ = core::Module1{};
    reg_.startUp();
    calculator_ = std::make_unique<shell::FormWindow>(*calculators::findForm("Form1"), reg_);
    calculator_->show();
    shell::ChildForm* content = shell::createFormelWindow(kFormel, *calculator_);
    formel_.reset(qobject_cast<shell::FormelWindow*>(content));
    QVERIFY(formel_);
    formel_->show();
}

void TestFormel::cleanup()
{
    formel_.reset();
    calculator_.reset();
}

void TestFormel::beforeAnyPress()
{
    QCOMPARE(formel_->windowTitle(), QStringLiteral("Formel – Resonanzfrequenz"));
    const QString text = shown();
    QVERIFY2(text.contains(QStringLiteral("f = √(1 / (L · C)) / 2 / π")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("L – Induktivität [µH]")));
    QVERIFY(text.contains(QStringLiteral("C – Kapazität [nF]")));
    QVERIFY(text.contains(QStringLiteral("π – Kreiszahl, wie das Programm sie führt: 3.14159265")));
    QVERIFY(text.contains(QStringLiteral(
        "Noch nicht gerechnet: Induktivität [µH] und Kapazität [nF] fehlen oder sind nicht größer als 0.")));
    QVERIFY(!text.contains(QStringLiteral("3.14159265 / 10")));
}

void TestFormel::showsTheCalculationOfAPress()
{
    type(calculator_.get(), 1, QStringLiteral("10"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    press(calculator_.get(), QStringLiteral("Command1"));
    QCOMPARE(read(calculator_.get(), 3), QStringLiteral(" .159"));

    const QString text = shown();
    QVERIFY2(text.contains(QStringLiteral("f = √(1 / (10 · 100 · 10−15)) / 2 / 3.14159265 / 106")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("= .159154943273756")));
    QVERIFY(text.contains(QStringLiteral("Frequenz [MHz]: ") + read(calculator_.get(), 3).trimmed()));
    QVERIFY(text.contains(QStringLiteral("schneidet auf 3 Nachkommastellen ab")));
    QVERIFY(!text.contains(QStringLiteral("Noch nicht gerechnet")));
}

void TestFormel::followsEveryPress()
{
    type(calculator_.get(), 1, QStringLiteral("10"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    press(calculator_.get(), QStringLiteral("Command1"));
    type(calculator_.get(), 1, QStringLiteral("1"));
    type(calculator_.get(), 2, QStringLiteral("1"));
    QVERIFY(shown().contains(QStringLiteral("Frequenz [MHz]: .159"))); // typing alone changes nothing
    press(calculator_.get(), QStringLiteral("Command1"));
    QCOMPARE(read(calculator_.get(), 3), QStringLiteral(" 5.032"));
    QVERIFY(shown().contains(QStringLiteral("Frequenz [MHz]: 5.032")));
    QVERIFY(shown().contains(QStringLiteral("= 5.03292121")));
}

void TestFormel::namesTheRefusedInput()
{
    type(calculator_.get(), 1, QStringLiteral("0"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    press(calculator_.get(), QStringLiteral("Command1"));
    QVERIFY2(shown().contains(QStringLiteral("Keine Rechnung: Induktivität [µH] fehlt oder ist nicht größer als 0.")),
             qPrintable(shown()));
    QVERIFY(shown().contains(QStringLiteral("f = √(1 / (L · C)) / 2 / π")));
    QVERIFY(!shown().contains(QStringLiteral("Frequenz [MHz]: ")));
}

void TestFormel::missingInputsFollowTheFields_data()
{
    // Steps: "1=10" types 10 into Text1, "Rechnen" presses it; then the first line.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("line");
    const QString both =
        "Noch nicht gerechnet: Induktivität [µH] und Kapazität [nF] fehlen oder sind nicht größer als 0.";
    const QString ready = "Noch nicht gerechnet: „Rechnen“ drücken.";
    QTest::addRow("nothing typed") << QStringList{} << both;
    QTest::addRow("one typed") << QStringList{"1=10"}
                               << "Noch nicht gerechnet: Kapazität [nF] fehlt oder ist nicht größer als 0.";
    QTest::addRow("both typed") << QStringList{"1=10", "2=100"} << ready;
    QTest::addRow("one typed, then emptied again") << QStringList{"1=10", "2=100", "1="}
                                                   << "Noch nicht gerechnet: Induktivität [µH] fehlt oder ist nicht "
                                                      "größer als 0.";
    QTest::addRow("zero is missing too") << QStringList{"1=10", "2=0"}
                                         << "Noch nicht gerechnet: Kapazität [nF] fehlt oder ist nicht größer als 0.";
    QTest::addRow("a refused press") << QStringList{"2=100", "Rechnen"}
                                     << "Keine Rechnung: Induktivität [µH] fehlt oder ist nicht größer als 0.";
    QTest::addRow("typed after a refused press") << QStringList{"2=100", "Rechnen", "1=10"} << ready;
}

// Typed as a user types, key by key; before a press computes, the window's first
// line says what is still missing.
void TestFormel::missingInputsFollowTheFields()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, line);
    for (const QString& step : steps) {
        if (step == "Rechnen")
            press(calculator_.get(), QStringLiteral("Command1"));
        else
            type(calculator_.get(), step.section('=', 0, 0).toInt(), step.section('=', 1));
    }
    QCOMPARE(shown().section('\n', 0, 0), line);
    QVERIFY(formel_->view()->accessibleDescription().startsWith(line)); // what a screen reader hears
}

void TestFormel::readsAsWords()
{
    QCOMPARE(formel_->view()->accessibleName(), QStringLiteral("Formel – Resonanzfrequenz"));
    type(calculator_.get(), 1, QStringLiteral("10"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    press(calculator_.get(), QStringLiteral("Command1"));
    const QString speech = formel_->view()->accessibleDescription();
    QCOMPARE(speech, QStringLiteral("Frequenz in MHz: f gleich 1 durch Klammer auf 2 mal pi mal Wurzel aus Klammer "
                                    "auf L mal C Klammer zu Klammer zu, vom Programm gerechnet als f gleich Wurzel aus "
                                    "Klammer auf 1 durch Klammer auf L mal C Klammer zu Klammer zu durch 2 durch pi. "
                                    "Ergebnis 0 Komma 159."));
}

// What a screen reader reads of the text itself (over AT-SPI: the accessible text
// interface): a superscript as a power, "10 hoch 6", never the digits run together.
void TestFormel::readsPowersAsPowers()
{
    type(calculator_.get(), 1, QStringLiteral("10"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    press(calculator_.get(), QStringLiteral("Command1"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(formel_->view());
    QVERIFY(accessible && accessible->textInterface());
    QVERIFY(accessible->state().readOnly);
    QAccessibleTextInterface* text = accessible->textInterface();
    const QString read = text->text(0, text->characterCount());
    QVERIFY2(read.contains(QStringLiteral("f = √(1 / (10 · 100 · 10 hoch −15)) / 2 / 3.14159265 / 10 hoch 6")),
             qPrintable(read));
    QVERIFY(read.contains(QStringLiteral("Einheiten:\n10 hoch −15: µH · nF → H · F")));
    QVERIFY(!read.contains(QStringLiteral("/ 106")));
    QVERIFY(!read.contains(QChar(0x2060)));
    QCOMPARE(accessible->text(QAccessible::Value), read);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Formel – Resonanzfrequenz"));
    // Line by line, as a reader moves through it.
    int start = -1, end = -1;
    const int at = int(read.indexOf(QStringLiteral("= .159154943273756")));
    QCOMPARE(text->textAtOffset(at + 3, QAccessible::LineBoundary, &start, &end).trimmed(),
             QStringLiteral("= .159154943273756"));
}

// At any width, a line never breaks inside a number, not after the point that starts
// one ("exp(." / "3453877635)"); copied, the numbers read as they show.
void TestFormel::numbersStayWhole()
{
    shell::FormWindow lowPass(*calculators::findForm("Form26"), reg_);
    lowPass.show();
    std::unique_ptr<shell::FormelWindow> formel(
        qobject_cast<shell::FormelWindow*>(shell::createFormelWindow(kFormel, lowPass)));
    formel->show();
    type(&lowPass, 1, QStringLiteral("1000"));
    type(&lowPass, 2, QStringLiteral("1"));
    type(&lowPass, 3, QStringLiteral("3"));
    press(&lowPass, QStringLiteral("Command2"));
    QTextDocument* document = formel->view()->document();
    QVERIFY(document->toPlainText().contains(QStringLiteral("exp(.")));
    const auto inNumber = [](QChar c) { return c.isDigit() || c == u'.' || c == QChar(0x2060); };
    for (int width = 200; width <= 700; width += 3) {
        formel->resize(width, 400);
        QCoreApplication::processEvents();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextLayout* layout = block.layout();
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                QVERIFY2(!(inNumber(text.at(start - 1)) && inNumber(text.at(start))),
                         qPrintable(QStringLiteral("width %1: %2|%3")
                                        .arg(width)
                                        .arg(text.left(start).right(12), text.mid(start, 12))));
            }
        }
    }
    formel->view()->selectAll();
    formel->view()->copy();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("exp(.3453877635)")));
    QVERIFY(!copied.contains(QChar(0x2060)));
}

void TestFormel::notesAFieldReadOtherThanTyped_data()
{
    // Typed into the inductance field beside 100 nF; the field's text after the press;
    // the number the parse rule reads, as typed; the note.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("note");
    const auto row = [](const char* name, const char* typed, const char* after, const char* value, const char* note) {
        QTest::addRow("%s", name) << QString::fromUtf8(typed) << QString::fromUtf8(after) << QString::fromUtf8(value)
                                  << QString::fromUtf8(note);
    };
    row("comma", "4,7", "4,7", "4", "„4,7“ wird als 4 gelesen – Dezimalpunkt verwenden: 4.7");
    row("unit prefix", "10n", "10n", "10", "„10n“ wird als 10 gelesen – was nach der Zahl steht, zählt nicht.");
    row("blanks inside", "1 000", "1 000", "1000",
        "„1 000“ wird als 1000 gelesen – Leerzeichen in der Zahl zählen nicht.");
    // The calculation empties a field that reads as 0 and, with nothing in the register,
    // computes nothing; the note tells why the text went.
    row("lone sign", "-", "", "", "„-“ wird als 0 gelesen – das ist keine Zahl.");
    row("read as typed", "4.7", "4.7", "4.7", "");
    row("as a field writes it", " .159", " .159", " .159", "");
}

// Typed and pressed as a user does: the field keeps its text and the calculation its
// number, and the field, its screen-reader description and the Formel window say what
// was read.
void TestFormel::notesAFieldReadOtherThanTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, value);
    QFETCH(QString, note);
    QLineEdit* inductance = calculator_->field(1);
    type(calculator_.get(), 1, typed);
    type(calculator_.get(), 2, QStringLiteral("100"));
    QCOMPARE(inductance->toolTip(), QString()); // nothing before a press
    press(calculator_.get(), QStringLiteral("Command1"));

    QCOMPARE(inductance->text(), after);
    QCOMPARE(inductance->toolTip(), note);
    QCOMPARE(inductance->accessibleDescription(), note);
    QCOMPARE(calculator_->field(2)->toolTip(), QString());
    const QString label = QStringLiteral("Induktivität [µH]: ");
    if (note.isEmpty()) {
        QVERIFY2(!shown().contains(QStringLiteral("gelesen")), qPrintable(shown()));
    } else {
        // near the top, before the formula
        const qsizetype at = shown().indexOf(label + note);
        QVERIFY2(at >= 0, qPrintable(shown()));
        QVERIFY(at < shown().indexOf(QStringLiteral("f = ")));
        QVERIFY(formel_->view()->accessibleDescription().contains(QStringLiteral("Induktivität in µH: ") + note));
    }

    // The result is the one of the number read, typed as it stands.
    if (value.isEmpty()) {
        QCOMPARE(read(calculator_.get(), 3), QString()); // no inductance in the register yet
        QVERIFY(shown().startsWith(QStringLiteral("Keine Rechnung: Induktivität [µH]")));
        return;
    }
    const QString result = read(calculator_.get(), 3);
    type(calculator_.get(), 1, value);
    press(calculator_.get(), QStringLiteral("Command1"));
    QCOMPARE(read(calculator_.get(), 3), result);
    QCOMPARE(inductance->toolTip(), QString());
    QVERIFY(!shown().contains(QStringLiteral("gelesen")));
}

// The note stands until the text changes, by a key or by the program.
void TestFormel::noteGoesWithTheText()
{
    QLineEdit* inductance = calculator_->field(1);
    type(calculator_.get(), 1, QStringLiteral("4,7"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    press(calculator_.get(), QStringLiteral("Command1"));
    QVERIFY(!inductance->toolTip().isEmpty());
    QTest::keyClick(inductance, Qt::Key_Backspace);
    QCOMPARE(inductance->text(), QStringLiteral("4,"));
    QCOMPARE(inductance->toolTip(), QString()); // "4," is half typed: no new note either
    QCOMPARE(inductance->accessibleDescription(), QString());

    type(calculator_.get(), 1, QStringLiteral("4,7"));
    press(calculator_.get(), QStringLiteral("Command1"));
    QVERIFY(!inductance->toolTip().isEmpty());
    inductance->setText(QStringLiteral(" 4.7")); // as another window writes a field
    QCOMPARE(inductance->toolTip(), QString());
    QCOMPARE(inductance->accessibleDescription(), QString());
}

// The same in every calculator window: "4,7" typed into every field, "Rechnen" pressed.
void TestFormel::everyKindNotesItsInputs()
{
    const QString note = QStringLiteral("„4,7“ wird als 4 gelesen – Dezimalpunkt verwenden: 4.7");
    int kinds = 0;
    for (const calculators::WindowKind& kind : calculators::windowKinds()) {
        if (kind.handMade || !kind.form->compute) continue;
        ++kinds;
        core::Module1 reg;
        reg.startUp();
        shell::FormWindow window(*kind.form, reg);
        window.show();
        QString rechnen;
        for (const core::ButtonSpec& b : kind.form->buttons)
            if (b.action == core::Action::Compute) rechnen = QString::fromUtf8(b.name);
        for (const core::FieldSpec& f : kind.form->fields)
            type(&window, f.text, QStringLiteral("4,7"));
        press(&window, rechnen);
        for (const core::FieldSpec& f : kind.form->fields) {
            const QString where = QStringLiteral("%1 Text%2").arg(QString::fromUtf8(kind.name())).arg(f.text);
            const QString expected = f.role == core::Role::Input ? note : QString();
            QVERIFY2(window.field(f.text)->toolTip() == expected, qPrintable(where));
            QVERIFY2(window.field(f.text)->accessibleDescription() == expected, qPrintable(where));
        }
    }
    QCOMPARE(kinds, 22); // every calculator window
}

// A result field is written, never read: whatever stands in it, it gets no note, also
// when a refused press leaves its text standing.
void TestFormel::resultFieldsGetNoNote()
{
    QLineEdit* frequency = calculator_->field(3);
    type(calculator_.get(), 1, QStringLiteral("0"));
    type(calculator_.get(), 2, QStringLiteral("100"));
    type(calculator_.get(), 3, QStringLiteral("4,7"));
    press(calculator_.get(), QStringLiteral("Command1"));
    QCOMPARE(frequency->text(), QStringLiteral("4,7"));
    QCOMPARE(frequency->toolTip(), QString());
    QCOMPARE(frequency->accessibleDescription(), QString());
    QVERIFY(!shown().contains(QStringLiteral("gelesen")));
}

// Typed text that looks like markup is shown as typed, in the tooltip and the Formel.
void TestFormel::typedMarkupStaysText()
{
    const QString typed = QStringLiteral("<b>4</b>&amp;");
    const QString note = "„" + typed + "“ wird als 0 gelesen – am Anfang steht keine Zahl.";
    type(calculator_.get(), 1, typed);
    press(calculator_.get(), QStringLiteral("Command1"));
    QLineEdit* inductance = calculator_->field(1);
    QCOMPARE(inductance->accessibleDescription(), note);
    QCOMPARE(QTextDocumentFragment::fromHtml(inductance->toolTip()).toPlainText(), note);
    QVERIFY2(shown().contains(QStringLiteral("Induktivität [µH]: ") + note), qPrintable(shown()));
}

// "Übernehmen" reads its fields by the same rule: a field that it stores as read gets
// the note, one that it fills from the register does not.
void TestFormel::takeOverNotesWhatItStores()
{
    type(calculator_.get(), 1, QStringLiteral("4,7"));
    type(calculator_.get(), 2, QStringLiteral("abc"));
    press(calculator_.get(), QStringLiteral("Command2"));
    QCOMPARE(reg_.induk.value(), 4.0);
    QCOMPARE(calculator_->field(1)->toolTip(),
             QStringLiteral("„4,7“ wird als 4 gelesen – Dezimalpunkt verwenden: 4.7"));
    QCOMPARE(read(calculator_.get(), 2), QStringLiteral(" 0"));
    QCOMPARE(calculator_->field(2)->toolTip(), QString());
}

void TestFormel::textCanBeCopied()
{
    QVERIFY(formel_->view()->isReadOnly());
    QVERIFY(formel_->view()->textInteractionFlags() & Qt::TextSelectableByMouse);
    formel_->view()->setFocus();
    QTest::keyClick(formel_->view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(formel_->view(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("f = √(1 / (L · C)) / 2 / π")));
}

void TestFormel::resizable()
{
    QCOMPARE(formel_->size(), QSize(560, 440));
    formel_->resize(800, 600);
    QCOMPARE(formel_->size(), QSize(800, 600));
    QCOMPARE(formel_->view()->size(), QSize(800, 600));
}

void TestFormel::outlivesItsCalculator()
{
    const QString before = shown();
    calculator_.reset();
    formel_->refresh();
    QCOMPARE(shown(), before);
}

QTEST_MAIN(TestFormel)
#include "test_formel.moc"
