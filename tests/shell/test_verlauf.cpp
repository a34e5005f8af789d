// The Verlauf window through its widgets: its rows agree with the calculator window
// itself, it leaves the calculator alone, names a field that holds no number, copies its
// table as a spreadsheet of the desktop's locale reads it (checked by importing it with
// LibreOffice Calc), follows "Rechnen", plots the curve through the plot module the
// program loads on axes that fit it, and keeps the varied input in sight.
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

#include "calculators/registry.h"
#include "core/numberrules.h"
#include "guitest.h"
#include "shell/explorers/sweepcurve.h"
#include "shell/explorers/sweepmodel.h"
#include "shell/explorers/sweepplot.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/toolkit/formwindow.h"

using shell::FormWindow;
using shell::VerlaufWindow;

namespace {

const core::FormDescription kVerlauf{.name = "Verlauf", .caption = "Verlauf", .client = {10800, 7200}};

// "2=10" types 10 into Text2.
void typeAll(FormWindow& form, const QStringList& typed)
{
    for (const QString& entry : typed) {
        const qsizetype eq = entry.indexOf('=');
        guitest::type(&form, entry.left(eq).toInt(), entry.mid(eq + 1));
    }
}

void pressRechnen(FormWindow& form)
{
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->text() == "Rechnen") QTest::mouseClick(button, Qt::LeftButton);
}

// Lets the window's pending sweep run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A calculator window of a kind, with the texts typed in, and its Verlauf window.
struct Setup {
    core::Module1 reg;
    std::unique_ptr<FormWindow> calculator;
    std::unique_ptr<shell::ChildForm> verlauf;

    explicit Setup(const char* kind, const QStringList& typed = {})
    {
        reg.startUp();
        calculator = std::make_unique<FormWindow>(*calculators::findForm(kind), reg);
        typeAll(*calculator, typed);
        verlauf.reset(shell::createVerlaufWindow(kVerlauf, *calculator));
        verlauf->show();
        settle();
    }
    VerlaufWindow& window() { return *qobject_cast<VerlaufWindow*>(verlauf.get()); }
    template <class W> W* find(const char* name) { return verlauf->findChild<W*>(name); }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    const shell::SweepModel& model() { return window().model(); }
    QString cell(int row, int column) { return model().data(model().index(row, column), Qt::DisplayRole).toString(); }

    // Picks the input by its label and types the range, as a user does.
    void sweep(const QString& input, const QString& from, const QString& to, const QString& steps, bool logarithmic)
    {
        auto* choice = find<QComboBox>("eingabe");
        QVERIFY2(choice->findText(input) >= 0, qPrintable("no input " + input));
        choice->setCurrentIndex(choice->findText(input));
        for (auto [name, text] : {std::pair{"von", from}, {"bis", to}, {"Schritte", steps}}) {
            edit(name)->clear();
            QTest::keyClicks(edit(name), text);
        }
        QTest::mouseClick(find<QRadioButton>(logarithmic ? "logarithmisch" : "linear"), Qt::LeftButton);
        settle();
    }
};

QString registerText(const core::Module1& reg)
{
    QStringList parts;
    for (const core::Slot& slot : {reg.pi, reg.freq, reg.induk, reg.kapaz, reg.antlaenge, reg.spullaenge, reg.durchm,
                                   reg.windg, reg.bmass, reg.strahldm})
        parts << (slot.empty() ? QStringLiteral("-") : QString::number(slot.value(), 'g', 17));
    for (const int n : {reg.svarmodus, reg.antvarmodus, reg.kopien_koax, reg.kopien_skin, reg.kopien_draht,
                        reg.kopien_leistung, reg.kopien_widpara, reg.beispielzeigt, reg.bannerzeigt})
        parts << QString::number(n);
    return parts.join(' ');
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The desktop's number format for the life of a test, as a session of that locale has it.
struct DefaultLocale {
    explicit DefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
};

} // namespace

class TestVerlauf : public QObject {
    Q_OBJECT
private slots:
    void opensAroundTheCurrentValue_data();
    void opensAroundTheCurrentValue();
    void rowsAgreeWithTheCalculator_data();
    void rowsAgreeWithTheCalculator();
    void sweepingLeavesTheCalculatorAlone();
    void gapsWhereTheGuardRefuses();
    void badRanges_data();
    void badRanges();
    void copyPutsTheWholeTableOnTheClipboard_data();
    void copyPutsTheWholeTableOnTheClipboard();
    void spreadsheetNumbers_data();
    void spreadsheetNumbers();
    void followsRechnen();
    void logarithmicWhenSpanningDecades_data();
    void logarithmicWhenSpanningDecades();
    void plotShowsTheRowsThatAreNoGaps_data();
    void plotShowsTheRowsThatAreNoGaps();
    void cursorReadsOffAPoint();
    void axes_data();
    void axes();
    void opensOnAResultThatMoves_data();
    void opensOnAResultThatMoves();
    void everyKindOpensOnAResultThatMoves();
    void constantResultStandsInTheMiddle();
    void headersAreTheLabelsWithoutColon();
    void tableScrollsSidewaysUnderTheInput();
    void spreadsheetReadsTheCopyAsNumbers_data();
    void spreadsheetReadsTheCopyAsNumbers();
};

void TestVerlauf::opensAroundTheCurrentValue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<double>("inductance"); // in the register; 0: empty
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("typed") << "Form1" << QStringList{"1=10"} << 0.0 << "Verlauf – Resonanzfrequenz"
                           << "1"
                           << "100";
    QTest::newRow("from the register") << "Form1" << QStringList{} << 2.5 << "Verlauf – Resonanzfrequenz"
                                       << ".25"
                                       << "25";
    QTest::newRow("nothing to start from") << "Form1" << QStringList{"1=abc"} << 0.0 << "Verlauf – Resonanzfrequenz"
                                           << "1"
                                           << "100";
    QTest::newRow("caption with blanks") << "Form9" << QStringList{"1=3"} << 0.0 << "Verlauf – L - Verlängerungsspule"
                                         << ".3"
                                         << "30";
}

// The window opens on the calculator's first input, two decades round the value that
// "Rechnen" would use now, logarithmic, 100 steps, and already swept.
void TestVerlauf::opensAroundTheCurrentValue()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(double, inductance);
    QFETCH(QString, title);
    QFETCH(QString, from);
    QFETCH(QString, to);

    core::Module1 reg;
    reg.startUp();
    if (inductance > 0) reg.induk.store(inductance);
    FormWindow calculator(*calculators::findForm(kind.toStdString()), reg);
    typeAll(calculator, typed);
    std::unique_ptr<shell::ChildForm> verlauf(shell::createVerlaufWindow(kVerlauf, calculator));
    auto* window = qobject_cast<VerlaufWindow*>(verlauf.get());
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->findChild<QComboBox*>("eingabe")->currentIndex(), 0);
    QCOMPARE(window->findChild<QLineEdit*>("von")->text(), from);
    QCOMPARE(window->findChild<QLineEdit*>("bis")->text(), to);
    QCOMPARE(window->findChild<QLineEdit*>("Schritte")->text(), "100");
    QVERIFY(window->findChild<QRadioButton*>("logarithmisch")->isChecked());
    QCOMPARE(window->model().rowCount(), 100);

    // Another input starts from its own value.
    typeAll(calculator, {"2=.5"});
    window->findChild<QComboBox*>("eingabe")->setCurrentIndex(1);
    QCOMPARE(window->findChild<QLineEdit*>("von")->text(), ".05");
}

void TestVerlauf::rowsAgreeWithTheCalculator_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("resonance over a log capacitance") << "Form1" << QStringList{"1=10"} << "Kapazität [nF]"
                                                      << "10"
                                                      << "500"
                                                      << "50" << true << QList{0, 17, 33, 49};
    QTest::newRow("resonance, downwards with gaps") << "Form1" << QStringList{"2=100"} << "Induktivität [uH]"
                                                    << "3"
                                                    << "-1"
                                                    << "9" << false << QList{0, 3, 6, 8};
    QTest::newRow("coil length") << "Form2" << QStringList{"1=2", "3=25"} << "Länge [cm]"
                                 << ".5"
                                 << "12"
                                 << "24" << false << QList{0, 7, 23};
    QTest::newRow("coil turns, log") << "Form5" << QStringList{"1=1.5", "2=3"} << "Induktivität [uH]"
                                     << "1"
                                     << "20"
                                     << "40" << true << QList{0, 11, 39};
    QTest::newRow("transformer mains voltage")
        << "Form16" << QStringList{"2=12", "3=2", "4=24", "5=.5", "18=12"} << "Netzspannung [V]"
        << "110"
        << "240"
        << "14" << false << QList{0, 5, 13};
    QTest::newRow("transformer measured core, log")
        << "Form16" << QStringList{"1=230", "2=12", "3=2"} << "gemess. Eisenquerschnitt [qcm]"
        << "2"
        << "40"
        << "30" << true << QList{0, 15, 29};
    QTest::newRow("coax outer diameter") << "Form12" << QStringList{"2=1.2"} << "Durchm. außen [mm]"
                                         << "1"
                                         << "10"
                                         << "37" << false << QList{0, 2, 18, 36};
    QTest::newRow("crossover frequency") << "Form23" << QStringList{"1=8"} << "Trennfrequenz [Hz]"
                                         << "100"
                                         << "10000"
                                         << "21" << true << QList{0, 10, 20};
}

// A row's results are what the calculator window shows when its input text is typed
// into the field and "Rechnen" is pressed, in a window that starts as the swept one did.
void TestVerlauf::rowsAgreeWithTheCalculator()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, input);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, steps);
    QFETCH(bool, logarithmic);
    QFETCH(QList<int>, rows);

    Setup setup(qPrintable(kind), typed);
    setup.sweep(input, from, to, steps, logarithmic);
    const core::SweepTable& table = setup.model().table();
    QCOMPARE(int(table.rows.size()), steps.toInt());
    QCOMPARE(setup.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), input);

    for (const int row : rows) {
        const QString stepText = setup.cell(row, 0);
        core::Module1 reg;
        reg.startUp();
        FormWindow reference(*calculators::findForm(kind.toStdString()), reg);
        typeAll(reference, typed);
        const core::Fields before = reference.fieldTexts();
        guitest::type(&reference, table.input, stepText);
        pressRechnen(reference);
        for (std::size_t k = 0; k < table.resultFields.size(); ++k) {
            const int field = table.resultFields[k];
            const QString swept = setup.cell(row, int(k) + 1);
            // A gap: the window shows no result there either.
            const QString expected =
                swept.isEmpty() ? QString::fromStdString(before[field]) : guitest::read(&reference, field);
            QVERIFY2(guitest::read(&reference, field) == expected,
                     qPrintable(QString("row %1 (%2), Text%3: window \"%4\", table \"%5\"")
                                    .arg(row)
                                    .arg(stepText)
                                    .arg(field)
                                    .arg(guitest::read(&reference, field), swept)));
        }
    }
}

void TestVerlauf::sweepingLeavesTheCalculatorAlone()
{
    Setup setup("Form12", {"1=7.25", "2=1.2"});
    setup.reg.kopien_koax = 2;
    pressRechnen(*setup.calculator);
    settle();
    const core::Fields fields = setup.calculator->fieldTexts();
    const QString reg = registerText(setup.reg);

    setup.sweep("Durchm. innen [mm]", "0.1", "7", "1000", true);
    setup.sweep("Durchm. außen [mm]", "-5", "5", "11", false);
    setup.find<QComboBox>("ergebnis")->setCurrentIndex(0);
    settle();
    QCOMPARE(setup.model().rowCount(), 11);
    QVERIFY(setup.calculator->fieldTexts() == fields);
    QCOMPARE(registerText(setup.reg), reg);
    QCOMPARE(setup.reg.kopien_koax, 2);
}

// Steps the guard refuses are empty cells and no point of the plot.
void TestVerlauf::gapsWhereTheGuardRefuses()
{
    Setup setup("Form1", {"1=10"});
    setup.sweep("Kapazität [nF]", "-2", "2", "5", false);
    QCOMPARE(setup.model().rowCount(), 5);
    for (int row : {0, 1, 2}) {
        QCOMPARE(setup.cell(row, 1), QString());
        QCOMPARE(setup.model().data(setup.model().index(row, 1), Qt::AccessibleTextRole).toString(), "kein Ergebnis");
    }
    QVERIFY(!setup.cell(3, 1).trimmed().isEmpty());
    QVERIFY(!setup.cell(4, 1).trimmed().isEmpty());
    QVERIFY(setup.window().plot());
    QCOMPARE(setup.window().plot()->drawnPoints(), 2);

    // Without an inductance, in the field or the register, no step has a result.
    Setup empty("Form1");
    empty.sweep("Kapazität [nF]", "1", "10", "10", true);
    QCOMPARE(empty.model().rowCount(), 10);
    for (int row = 0; row < 10; ++row)
        QCOMPARE(empty.cell(row, 1), QString());
    QCOMPARE(empty.window().plot()->drawnPoints(), 0);
}

void TestVerlauf::badRanges_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<int>("rows");        // 0: the line instead of a table
    QTest::addColumn<QString>("message"); // the one line shown; empty: none

    QTest::newRow("von = bis: one row, said")
        << "5"
        << "5"
        << "100" << false << 1 << "„von“ und „bis“ sind gleich: die Tabelle hat eine Zeile.";
    QTest::newRow("von = bis, log, written apart")
        << " 5"
        << "5,0"
        << "7" << true << 1 << "„von“ und „bis“ sind gleich: die Tabelle hat eine Zeile.";
    QTest::newRow("downwards") << "10"
                               << "1"
                               << "10" << false << 10 << "";
    QTest::newRow("decimal comma") << "1,5"
                                   << "10"
                                   << "3" << false << 3 << "";
    QTest::newRow("log from 0") << "0"
                                << "10"
                                << "100" << true << 0 << "Logarithmisch muss „von“ größer als 0 sein.";
    QTest::newRow("log to a negative") << "1"
                                       << "-10"
                                       << "100" << true << 0 << "Logarithmisch muss „bis“ größer als 0 sein.";
    QTest::newRow("von is letters") << "abc"
                                    << "10"
                                    << "11" << false << 0 << "„von“ ist keine Zahl.";
    QTest::newRow("von empty") << ""
                               << "10"
                               << "11" << false << 0 << "„von“ ist leer.";
    QTest::newRow("bis is letters") << "1"
                                    << "xyz"
                                    << "11" << false << 0 << "„bis“ ist keine Zahl.";
    QTest::newRow("bis with a unit") << "1"
                                     << "10 kHz"
                                     << "11" << false << 0 << "„bis“ ist keine Zahl.";
    QTest::newRow("one step") << "1"
                              << "10"
                              << "1" << false << 0 << "„Schritte“ muss eine ganze Zahl von 2 bis 100000 sein.";
    QTest::newRow("steps with a comma") << "1"
                                        << "10"
                                        << "10,5" << false << 0
                                        << "„Schritte“ muss eine ganze Zahl von 2 bis 100000 sein.";
    QTest::newRow("two steps") << "1"
                               << "10"
                               << "2" << false << 2 << "";
    QTest::newRow("most steps") << "1"
                                << "10"
                                << "100000" << true << 100000 << "";
    QTest::newRow("too many steps") << "1"
                                    << "10"
                                    << "100001" << true << 0
                                    << "„Schritte“ muss eine ganze Zahl von 2 bis 100000 sein.";
    QTest::newRow("steps not a number") << "1"
                                        << "10"
                                        << "viele" << true << 0 << "„Schritte“ ist keine Zahl.";
    QTest::newRow("no steps") << "1"
                              << "10"
                              << "" << true << 0 << "„Schritte“ ist leer.";
}

// Bad ranges never crash: one line of German naming the field, in place of the results,
// and the fields keep what was typed.
void TestVerlauf::badRanges()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, steps);
    QFETCH(bool, logarithmic);
    QFETCH(int, rows);
    QFETCH(QString, message);

    Setup setup("Form1", {"1=10", "2=100"});
    setup.sweep("Kapazität [nF]", from, to, steps, logarithmic);
    QCOMPARE(setup.edit("von")->text(), from);
    QCOMPARE(setup.edit("bis")->text(), to);
    QCOMPARE(setup.edit("Schritte")->text(), steps);
    auto* line = setup.find<QLabel>("meldung");
    QCOMPARE(line->isVisible(), !message.isEmpty());
    if (!message.isEmpty()) QCOMPARE(line->text(), message);
    QCOMPARE(setup.window().table()->isVisible(), rows > 0);
    if (rows == 0) return;
    QCOMPARE(setup.model().rowCount(), rows);
    const double first = setup.model().table().rows.front().inputValue;
    const double last = setup.model().table().rows.back().inputValue;
    QCOMPARE(first, QLocale(QLocale::German).toDouble(from.trimmed()));
    QCOMPARE(last, QLocale(QLocale::German).toDouble(to.trimmed()));

    // A good range after a bad one brings the table back and the line goes.
    setup.sweep("Kapazität [nF]", "1", "10", "4", false);
    QVERIFY(!line->isVisible());
    QCOMPARE(setup.model().rowCount(), 4);
}

void TestVerlauf::copyPutsTheWholeTableOnTheClipboard_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("copied"); // Ctrl+C, for a spreadsheet of that locale
    // f = 1 / (2 pi sqrt(LC)) with 10 uH: .503, .159 and .05 MHz (cut to 3 decimals).
    QTest::newRow("German") << "de_DE" << QStringList{"10\t0,503", "100\t0,159", "1000\t0,05"};
    QTest::newRow("Swiss German, a point") << "de_CH" << QStringList{"10\t0.503", "100\t0.159", "1000\t0.05"};
    QTest::newRow("English") << "en_US" << QStringList{"10\t0.503", "100\t0.159", "1000\t0.05"};
}

// Ctrl+C puts the whole table on the clipboard with the desktop's decimal mark; the
// context menu's second entry copies the texts as the table shows them.
void TestVerlauf::copyPutsTheWholeTableOnTheClipboard()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, copied);
    const DefaultLocale desktop(locale);

    Setup setup("Form1", {"1=10"});
    setup.verlauf->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(setup.verlauf.get()));
    setup.sweep("Kapazität [nF]", "10", "1000", "3", true);

    QApplication::clipboard()->clear();
    setup.window().table()->setFocus();
    QTest::keySequence(setup.window().table(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), "Kapazität [nF]\tFrequenz [MHz]\n" + copied.join('\n') + '\n');

    const QList<QAction*> menu = setup.window().table()->actions();
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0]->text(), "Tabelle kopieren");
    QCOMPARE(menu[1]->text(), "Tabelle kopieren (wie angezeigt)");
    menu[1]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "Kapazität [nF]\tFrequenz [MHz]\n10\t.503\n100\t.159\n1000\t.05\n");

    // In a field, the shortcut copies what is selected there.
    QLineEdit* from = setup.edit("von");
    from->setFocus();
    from->selectAll();
    QTest::keySequence(from, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), "10");
}

void TestVerlauf::spreadsheetNumbers_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("copied");
    QTest::newRow("below 1") << " .159"
                             << ","
                             << "0,159";
    QTest::newRow("negative below 1") << "-.25"
                                      << ","
                                      << "-0,25";
    QTest::newRow("point inside") << " 22.5"
                                  << ","
                                  << "22,5";
    QTest::newRow("whole, no separators") << " 1234567"
                                          << ","
                                          << "1234567";
    QTest::newRow("exponent kept") << " 7.8E-05"
                                   << ","
                                   << "7,8E-05";
    QTest::newRow("exponent of a whole") << " 1E+16"
                                         << ","
                                         << "1E+16";
    QTest::newRow("negative exponent form") << "-1.5E+20"
                                            << ","
                                            << "-1,5E+20";
    QTest::newRow("zero") << " 0"
                          << ","
                          << "0";
    QTest::newRow("a gap") << ""
                           << ","
                           << "";
    QTest::newRow("point for English") << " .159"
                                       << "."
                                       << "0.159";
    QTest::newRow("a mark of two bytes") << "-.5"
                                         << "٫"
                                         << "-0٫5";
}

void TestVerlauf::spreadsheetNumbers()
{
    QFETCH(QString, shown);
    QFETCH(QString, mark);
    QFETCH(QString, copied);
    QCOMPARE(QString::fromStdString(shell::spreadsheetNumber(shown.toStdString(), mark.toStdString())), copied);
}

// "Rechnen" in the calculator sweeps again from its new fields; the operating point follows.
void TestVerlauf::followsRechnen()
{
    Setup setup("Form1", {"1=10", "2=100"});
    setup.sweep("Kapazität [nF]", "10", "1000", "3", true);
    const QString before = setup.cell(1, 1);
    QCOMPARE(setup.cell(1, 0), " 100");

    guitest::type(setup.calculator.get(), 1, "40");
    settle();
    QCOMPARE(setup.cell(1, 1), before); // typing alone does not count
    pressRechnen(*setup.calculator);
    settle();
    const QString after = setup.cell(1, 1);
    QCOMPARE(after, guitest::read(setup.calculator.get(), 3));
    QVERIFY(after != before);
    QVERIFY(setup.window().plot());
    const std::optional<QPointF> marked = setup.window().plot()->operatingPoint();
    QVERIFY(marked);
    QCOMPARE(marked->x(), 100.0);
    QCOMPARE(marked->y(), after.toDouble());

    setup.calculator.reset(); // the calculator closes first: nothing happens any more
    setup.sweep("Kapazität [nF]", "1", "2", "5", false);
    QCOMPARE(setup.model().rowCount(), 3);
}

void TestVerlauf::logarithmicWhenSpanningDecades_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("two decades") << QList<double>{1, 10, 100} << true;
    QTest::newRow("just short") << QList<double>{1, 99.9} << false;
    QTest::newRow("gaps do not count") << QList<double>{kNaN, .5, 50, kNaN} << true;
    QTest::newRow("a zero") << QList<double>{0, 1, 1000} << false;
    QTest::newRow("a negative") << QList<double>{-1, 1, 1000} << false;
    QTest::newRow("only gaps") << QList<double>{kNaN, kNaN} << false;
    QTest::newRow("nothing") << QList<double>{} << false;
}

void TestVerlauf::logarithmicWhenSpanningDecades()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, logarithmic);
    QCOMPARE(shell::spansDecades(std::vector<double>(values.begin(), values.end())), logarithmic);
}

void TestVerlauf::plotShowsTheRowsThatAreNoGaps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("logarithmicResult");
    QTest::addColumn<QPointF>("operatingPoint"); // NaN: none

    // f = 1 / (2 pi sqrt(LC)): 100 times the capacitance is a tenth of the frequency.
    QTest::newRow("resonance, log sweep over four decades")
        << "Form1" << QStringList{"1=10", "2=100"} << "Kapazität [nF]"
        << "1"
        << "10000" << true << true << QPointF(100, 0);
    QTest::newRow("resonance, linear sweep within a decade")
        << "Form1" << QStringList{"1=10", "2=100"} << "Kapazität [nF]"
        << "10"
        << "90" << false << false << QPointF(100, 0);
    QTest::newRow("resonance, linear sweep with gaps, no operating point")
        << "Form1" << QStringList{"1=10"} << "Kapazität [nF]"
        << "-50"
        << "50" << false << false << QPointF(kNaN, kNaN);
    QTest::newRow("decibels, results below 0") << "Form14" << QStringList{"1=1", "2=2"} << ""
                                               << ".001"
                                               << "1000" << true << false << QPointF(1, 0);
}

// Through the module the program loads: one point per row that is no gap, the axes
// logarithmic by the rule, the calculator's operating point marked.
void TestVerlauf::plotShowsTheRowsThatAreNoGaps()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, input);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, logarithmic);
    QFETCH(bool, logarithmicResult);
    QFETCH(QPointF, operatingPoint);

    Setup setup(qPrintable(kind), typed);
    pressRechnen(*setup.calculator);
    const QString chosen = input.isEmpty() ? setup.find<QComboBox>("eingabe")->itemText(0) : input;
    setup.sweep(chosen, from, to, "101", logarithmic);
    shell::SweepPlot* plot = setup.window().plot();
    QVERIFY2(plot, "the plot module was not loaded");

    int points = 0;
    for (const core::SweepRow& row : setup.model().table().rows)
        points += row.results.front().value.has_value();
    QVERIFY(points > 0 || std::isnan(operatingPoint.x()));
    QCOMPARE(plot->drawnPoints(), points);
    QCOMPARE(plot->axisX().logarithmic, logarithmic);
    QCOMPARE(plot->axisY().logarithmic, logarithmicResult);

    const std::optional<QPointF> marked = plot->operatingPoint();
    QCOMPARE(marked.has_value(), !std::isnan(operatingPoint.x()));
    if (marked) {
        QCOMPARE(marked->x(), operatingPoint.x());
        QCOMPARE(marked->y(), guitest::read(setup.calculator.get(), setup.model().table().resultFields[0]).toDouble());
    }
}

// The cursor over the plot reads off the nearest point: both values, as the table has them.
void TestVerlauf::cursorReadsOffAPoint()
{
    Setup setup("Form1", {"1=10"});
    setup.sweep("Kapazität [nF]", "10", "1000", "3", true);
    shell::SweepPlot* plot = setup.window().plot();
    QVERIFY(plot);
    QVERIFY(QTest::qWaitForWindowExposed(setup.verlauf.get()));
    plot->widget()->repaint();
    const core::SweepRow& middle = setup.model().table().rows[1];
    const QPointF at = plot->pixelOf({middle.inputValue, *middle.results[0].value});
    QVERIFY(plot->plotArea().contains(at.toPoint()));

    QTest::mouseMove(plot->widget(), at.toPoint() + QPoint(3, 20));
    auto* readOff = setup.find<QLabel>("ablesung");
    QTRY_COMPARE(readOff->text(),
                 "Kapazität [nF] = 100   Frequenz [MHz] = " + QString::fromStdString(middle.results[0].text).trimmed());
}

void TestVerlauf::axes_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("logarithmic"); // asked for
    QTest::addColumn<bool>("moving");
    QTest::addColumn<QList<double>>("axis");  // lower, upper, 1: logarithmic
    QTest::addColumn<QList<double>>("input"); // the same values as a sweep's inputs

    QTest::newRow("moving") << QList<double>{1, 2, 3} << false << true << QList<double>{.9, 3.1, 0}
                            << QList<double>{1, 3, 0};
    QTest::newRow("constant: 10 % around it") << QList<double>{28.2, 28.2, 28.2} << false << false
                                              << QList<double>{25.38, 31.02, 0} << QList<double>{25.38, 31.02, 0};
    QTest::newRow("constant between gaps") << QList<double>{kNaN, 5, kNaN, 5} << false << false
                                           << QList<double>{4.5, 5.5, 0} << QList<double>{4.5, 5.5, 0};
    QTest::newRow("single point") << QList<double>{kNaN, 7, kNaN} << false << false << QList<double>{6.3, 7.7, 0}
                                  << QList<double>{6.3, 7.7, 0};
    QTest::newRow("constant 0") << QList<double>{0, 0} << false << false << QList<double>{-1, 1, 0}
                                << QList<double>{-1, 1, 0};
    QTest::newRow("constant negative") << QList<double>{-4, -4} << false << false << QList<double>{-4.4, -3.6, 0}
                                       << QList<double>{-4.4, -3.6, 0};
    QTest::newRow("constant, logarithmic: half to twice")
        << QList<double>{5, 5} << true << false << QList<double>{2.5, 10, 1} << QList<double>{2.5, 10, 1};
    QTest::newRow("the last digits do not move") << QList<double>{1, 1 + 4e-16, 1 - 2e-16} << false << false
                                                 << QList<double>{.9, 1.1, 0} << QList<double>{.9, 1.1, 0};
    QTest::newRow("all gaps") << QList<double>{kNaN, kNaN} << true << false << QList<double>{0, 1, 0}
                              << QList<double>{0, 1, 0};
    QTest::newRow("nothing") << QList<double>{} << false << false << QList<double>{0, 1, 0} << QList<double>{0, 1, 0};
    QTest::newRow("sign changing") << QList<double>{-1, 3} << false << true << QList<double>{-1.2, 3.2, 0}
                                   << QList<double>{-1, 3, 0};
    QTest::newRow("sign changing, log asked: linear")
        << QList<double>{3, -1} << true << true << QList<double>{-1.2, 3.2, 0} << QList<double>{-1, 3, 0};
    QTest::newRow("a zero, log asked: linear")
        << QList<double>{0, 10, 1000} << true << true << QList<double>{-50, 1050, 0} << QList<double>{0, 1000, 0};
    // Four decades with a twentieth of them, 10^0.2, beyond either end.
    QTest::newRow("logarithmic") << QList<double>{1, kNaN, 10000} << true << true
                                 << QList<double>{std::pow(10, -.2), std::pow(10, 4.2), 1}
                                 << QList<double>{1, 10000, 1};
    QTest::newRow("downwards") << QList<double>{10, 5, 1} << false << true << QList<double>{.55, 10.45, 0}
                               << QList<double>{1, 10, 0};
    QTest::newRow("as wide as doubles go") << QList<double>{-1e308, 1e308} << false << true
                                           << QList<double>{-1.1e308, 1.1e308, 0} << QList<double>{-1e308, 1e308, 0};
}

// The axes as plain rules: a moving curve with room above and below it, a constant or
// single value in the middle of an axis around it, logarithmic only over positive values.
void TestVerlauf::axes()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, logarithmic);
    QFETCH(bool, moving);
    QFETCH(QList<double>, axis);
    QFETCH(QList<double>, input);

    const std::vector<double> v(values.begin(), values.end());
    QCOMPARE(shell::moves(v), moving);
    const shell::PlotAxis result = shell::axisFor(v, logarithmic);
    QCOMPARE(result.lower, axis[0]);
    QCOMPARE(result.upper, axis[1]);
    QCOMPARE(result.logarithmic, axis[2] == 1);
    QVERIFY(std::isfinite(result.lower) && std::isfinite(result.upper) && result.lower < result.upper);

    if (std::ranges::any_of(v, [](double x) { return std::isnan(x); })) return; // inputs have no gaps
    const shell::PlotAxis across = shell::inputAxis(v, logarithmic);
    QCOMPARE(across.lower, input[0]);
    QCOMPARE(across.upper, input[1]);
    QCOMPARE(across.logarithmic, input[2] == 1);
}

void TestVerlauf::opensOnAResultThatMoves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("plotted");

    QTest::newRow("resonance: the first result moves") << "Form1" << QStringList{"1=10", "2=100"} << "Frequenz [MHz]";
    QTest::newRow("transformer: the primary winding moves with the mains")
        << "Form16" << QStringList{"1=230", "2=12", "3=2", "18=6"} << "Prim. Windungszahl";
    QTest::newRow("transformer without a core: nothing moves, the first stays")
        << "Form16" << QStringList{"1=230", "2=12", "3=2"} << "Leistung P [W]";
    QTest::newRow("power from Vpp: the power moves with the load")
        << "Form25" << QStringList{"1=50", "2=10"} << "Leistung [ W ]";
    QTest::newRow("skin effect: the skin resistance moves with the frequency")
        << "Form13" << QStringList{"1=10", "2=1"} << "R - Skin [Ohm/m]";
    QTest::newRow("wire: the current moves with the density")
        << "Form21" << QStringList{"2=1"} << "zulässiger Strom [A]";
}

// The window opens on the first result that moves with its default sweep; once the user
// chose a result, it stays, moving or not.
void TestVerlauf::opensOnAResultThatMoves()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, plotted);

    Setup setup(qPrintable(kind), typed);
    auto* result = setup.find<QComboBox>("ergebnis");
    QCOMPARE(result->currentText(), plotted);
    QVERIFY(setup.window().plot());
    QCOMPARE(setup.window().plot()->titleY(), plotted);

    // The user's choice holds over a new sweep.
    QTest::keyClick(result, Qt::Key_End);
    const QString chosen = result->currentText();
    setup.edit("Schritte")->clear();
    QTest::keyClicks(setup.edit("Schritte"), "50");
    settle();
    QCOMPARE(setup.model().rowCount(), 50);
    QCOMPARE(result->currentText(), chosen);
}

// Every calculator, its inputs filled with a number that passes its guards: where any
// result moves with the default sweep, the plotted one does.
void TestVerlauf::everyKindOpensOnAResultThatMoves()
{
    int kinds = 0;
    for (const calculators::WindowKind& kind : calculators::windowKinds()) {
        const core::FormDescription& form = *kind.form;
        const std::vector<int> inputs = core::sweepableInputs(form);
        if (inputs.empty()) continue;
        ++kinds;
        // Falling values keep an antenna's coil below the radiator's top; "1" for a
        // measured core, a load or a density still gives results.
        QStringList typed;
        int value = int(inputs.size()) + 1;
        for (const int input : inputs)
            typed << QString("%1=%2").arg(input).arg(value--);
        Setup setup(kind.form->name.data(), typed);
        const core::SweepTable& table = setup.model().table();
        bool anyMoves = false;
        for (std::size_t k = 0; k < table.resultFields.size(); ++k)
            anyMoves = anyMoves || shell::moves(shell::curveOf(table, k).y);
        const int plotted = setup.find<QComboBox>("ergebnis")->currentIndex();
        QVERIFY2(!anyMoves || shell::moves(shell::curveOf(table, std::size_t(plotted)).y), kind.form->name.data());
    }
    QVERIFY(kinds >= 20);
}

// A result that is the same in every row stands in the middle of an axis around its
// value, and choosing another one rescales the axis to it.
void TestVerlauf::constantResultStandsInTheMiddle()
{
    Setup setup("Form16", {"1=230", "2=12", "3=2"});
    QVERIFY(QTest::qWaitForWindowExposed(setup.verlauf.get()));
    shell::SweepPlot* plot = setup.window().plot();
    QVERIFY(plot);
    auto* result = setup.find<QComboBox>("ergebnis");
    for (const auto& [entry, value] : {std::pair{"Leistung P [W]", 28.2}, {"Eisenquerschnitt [qcm]", 5.31}}) {
        result->setCurrentIndex(result->findText(entry));
        plot->widget()->repaint();
        QCOMPARE(plot->drawnPoints(), 100);
        QVERIFY2(plot->axisY().lower < value && value < plot->axisY().upper, entry);
        const QRect area = plot->plotArea();
        const QPointF at = plot->pixelOf({230, value});
        QVERIFY2(std::abs(at.y() - (area.top() + area.bottom()) / 2.0) <= 1, entry);
        QVERIFY(area.contains(at.toPoint()));
    }
}

// Headers, list entries, axis titles and the copied header are the labels without their
// colon and padding; the transformer's wire columns name their windings.
void TestVerlauf::headersAreTheLabelsWithoutColon()
{
    Setup setup("Form16", {"1=230", "2=12", "3=2", "18=6"});
    const QStringList results{"Leistung P [W]",          "Eisenquerschnitt [qcm]",   "Prim. Windungszahl",
                              "Drahtdurchm. prim. [mm]", "Sek. Windungszahl 1",      "Drahtdurchm. sek. 1 [mm]",
                              "Sek. Windungszahl 2",     "Drahtdurchm. sek. 2 [mm]", "Sek. Windungszahl 3",
                              "Drahtdurchm. sek. 3 [mm]"};
    QStringList headers;
    for (int column = 0; column < setup.model().columnCount(); ++column)
        headers << setup.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, QStringList{"Netzspannung [V]"} + results);

    auto entries = [&setup](const char* name) {
        QStringList list;
        auto* box = setup.find<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    };
    QCOMPARE(entries("ergebnis"), results);
    QCOMPARE(entries("eingabe"), (QStringList{"Netzspannung [V]", "Spannung-sek. 1 [V]", "Strom-sek. 1 [A]",
                                              "Spannung-sek. 2 [V]", "Strom-sek. 2 [A]", "Spannung-sek. 3 [V]",
                                              "Strom-sek. 3 [A]", "gemess. Eisenquerschnitt [qcm]"}));
    QVERIFY(setup.window().plot());
    QCOMPARE(setup.window().plot()->titleX(), "Netzspannung [V]");
    QCOMPARE(setup.window().plot()->titleY(), "Prim. Windungszahl");

    setup.window().copyTableAsShown();
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0), headers.join('\t'));
    setup.window().copyTable();
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0), headers.join('\t'));
}

// At the default size every column is as wide as its header; the transformer's eleven
// do not fit beside the plot, so the table scrolls sideways with the varied input held
// at its left edge.
void TestVerlauf::tableScrollsSidewaysUnderTheInput()
{
    Setup setup("Form16", {"1=230", "2=12", "3=2", "18=6"});
    QVERIFY(QTest::qWaitForWindowExposed(setup.verlauf.get()));
    QTableView* table = setup.window().table();
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < setup.model().columnCount(); ++column) {
        const QString text = setup.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(text) + 8, qPrintable(text));
    }
    QScrollBar* sideways = table->horizontalScrollBar();
    QVERIFY(sideways->maximum() > 0);

    auto* frozen = table->findChild<QTableView*>("festeSpalte");
    QVERIFY(frozen && frozen->isVisible());
    for (int scrolled : {0, sideways->maximum()}) {
        sideways->setValue(scrolled);
        QCoreApplication::processEvents();
        QCOMPARE(frozen->x(), table->verticalHeader()->width() + table->frameWidth());
        QCOMPARE(frozen->width(), table->columnWidth(0));
        QCOMPARE(frozen->horizontalHeader()->sectionSize(0), table->columnWidth(0));
        for (int column = 1; column < setup.model().columnCount(); ++column)
            QVERIFY(frozen->isColumnHidden(column));
        QCOMPARE(frozen->model()->headerData(0, Qt::Horizontal).toString(), "Netzspannung [V]");
        QVERIFY(frozen->visualRect(frozen->model()->index(0, 0)).intersects(frozen->viewport()->rect()));
    }
    // Scrolled to the end, the last column stands whole beside the frozen one.
    const int last = setup.model().columnCount() - 1;
    QVERIFY(table->visualRect(setup.model().index(0, last)).left() >= table->columnWidth(0));
    // One row: a narrower column of row numbers, and the frozen column beside it still.
    setup.sweep("Netzspannung [V]", "230", "230", "100", false);
    QCOMPARE(setup.model().rowCount(), 1);
    QCOMPARE(frozen->x(), table->verticalHeader()->width() + table->frameWidth());
    setup.sweep("Netzspannung [V]", "100", "250", "100", false);
    QCOMPARE(frozen->x(), table->verticalHeader()->width() + table->frameWidth());

    // Scrolling down moves both together.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    QCOMPARE(frozen->verticalScrollBar()->value(), table->verticalScrollBar()->value());
    QCOMPARE(frozen->rowAt(frozen->viewport()->height() - 2), table->rowAt(table->viewport()->height() - 2));
}

namespace {

// A spreadsheet's cell as the import left it: a number, or a text.
struct ImportedCell {
    bool number = false;
    double value = 0;
    QString text;
};
using ImportedTable = QList<QList<ImportedCell>>;

// The first sheet of a flat OpenDocument spreadsheet.
ImportedTable readSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    ImportedTable rows;
    int repeat = 1;
    ImportedCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == u"table:table-row") {
            rows.append(QList<ImportedCell>());
        } else if (xml.isStartElement() && (name == u"table:table-cell" || name == u"table:covered-table-cell")) {
            const QXmlStreamAttributes a = xml.attributes();
            cell = {a.value("office:value-type") == u"float", a.value("office:value").toDouble(), {}};
            repeat = std::max(1, a.value("table:number-columns-repeated").toInt());
        } else if (xml.isStartElement() && name == u"text:p") {
            cell.text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && (name == u"table:table-cell" || name == u"table:covered-table-cell")) {
            for (int i = 0; i < std::min(repeat, 64); ++i) // an empty row's tail repeats a thousand times
                rows.last().append(cell);
        } else if (xml.isEndElement() && name == u"table:table") {
            break;
        }
    }
    return rows;
}

// Imports tab-separated files with LibreOffice Calc as a user of that locale does:
// its number format follows the locale of the session.
bool importWithCalc(const QString& locale, const QDir& folder, const QStringList& files, QString& log)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        log = "soffice is missing: scripts/setup.sh tests installs libreoffice-calc-nogui";
        return false;
    }
    QProcess calc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANG", "LC_ALL", "LC_NUMERIC"})
        env.insert(variable, locale + ".UTF-8");
    env.insert("HOME", folder.path());
    calc.setProcessEnvironment(env);
    calc.setWorkingDirectory(folder.path());
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // Tab as separator, '"' around texts, UTF-8, from line 1; the language left to the session.
    calc.start(soffice,
               QStringList{"--headless", "--norestore",
                           "-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                           "--infilter=Text - txt - csv (StarCalc):9,34,76,1", "--convert-to", "fods", "--outdir",
                           folder.path()} +
                   files);
    const bool finished = calc.waitForFinished(240000);
    log = QString::fromLocal8Bit(calc.readAll());
    return finished && calc.exitStatus() == QProcess::NormalExit && calc.exitCode() == 0;
}

} // namespace

void TestVerlauf::spreadsheetReadsTheCopyAsNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("English") << "en_US";
}

// The table copied with Ctrl+C and imported by LibreOffice Calc under the same locale:
// every cell that shows a number is that number, the headers and gaps stay as they are.
// The copy as shown, with the program's decimal point, is what a German import misreads.
void TestVerlauf::spreadsheetReadsTheCopyAsNumbers()
{
#ifdef Q_OS_WIN
    // Under Wine the Windows test cannot start Debian's LibreOffice; the Linux build
    // runs the import, and the numbers' text is table-tested on both.
    QSKIP("LibreOffice's import runs in the Linux build");
#endif
    QFETCH(QString, locale);
    const DefaultLocale desktop(locale);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());

    struct Sweep {
        const char* name;
        const char* kind;
        QStringList typed;
        QString input, from, to, steps;
        bool logarithmic;
    };
    // The RC low-pass over six decades of resistance; voltage ratios from 1E-06 to 1E+17
    // (exponents, negative decibels); ratios through 0 (gaps, negative inputs).
    const std::vector<Sweep> sweeps{{"rc", "Form26", {"2=100", "3=3"}, "Widerstand [Ohm]", "1", "1000000", "25", true},
                                    {"ratios", "Form14", {}, "U1 / U2 - Verhältnis", "1E-06", "1E+17", "24", true},
                                    {"through0", "Form14", {}, "U1 / U2 - Verhältnis", "-5", "5", "11", false}};

    QStringList files;
    std::vector<std::vector<QStringList>> shown; // per sweep: the header, then each row's texts
    for (const Sweep& sweep : sweeps) {
        Setup setup(sweep.kind, sweep.typed);
        setup.sweep(sweep.input, sweep.from, sweep.to, sweep.steps, sweep.logarithmic);
        std::vector<QStringList> texts;
        QStringList header;
        for (int column = 0; column < setup.model().columnCount(); ++column)
            header << setup.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        texts.push_back(header);
        for (int row = 0; row < setup.model().rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < setup.model().columnCount(); ++column)
                cells << setup.cell(row, column);
            texts.push_back(cells);
        }
        shown.push_back(texts);

        setup.window().table()->setFocus();
        QTest::keySequence(setup.window().table(), QKeySequence::Copy);
        QFile file(dir.filePath(QString(sweep.name) + ".csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QApplication::clipboard()->text().toUtf8());
        files << file.fileName();
        if (std::string_view(sweep.name) == "rc") {
            setup.window().copyTableAsShown();
            QFile asShown(dir.filePath("asshown.csv"));
            QVERIFY(asShown.open(QIODevice::WriteOnly));
            asShown.write(QApplication::clipboard()->text().toUtf8());
            files << asShown.fileName();
        }
    }

    QString log;
    QVERIFY2(importWithCalc(locale, dir, files, log), qPrintable(log));

    bool sawExponent = false, sawNegative = false, sawGap = false;
    for (std::size_t i = 0; i < sweeps.size(); ++i) {
        const ImportedTable sheet = readSheet(dir.filePath(QString(sweeps[i].name) + ".fods"));
        const std::vector<QStringList>& texts = shown[i];
        QVERIFY2(sheet.size() >= qsizetype(texts.size()), qPrintable(log));
        for (std::size_t row = 0; row < texts.size(); ++row) {
            for (qsizetype column = 0; column < texts[row].size(); ++column) {
                const QString text = texts[row][column].trimmed();
                const ImportedCell cell =
                    column < sheet[qsizetype(row)].size() ? sheet[qsizetype(row)][column] : ImportedCell{};
                const QString where = QString("%1, row %2, column %3: \"%4\" became \"%5\"")
                                          .arg(sweeps[i].name)
                                          .arg(row)
                                          .arg(column)
                                          .arg(text, cell.number ? QString::number(cell.value, 'g', 17) : cell.text);
                if (row == 0 || text.isEmpty()) {
                    QVERIFY2(!cell.number && cell.text == text, qPrintable(where));
                    sawGap = sawGap || text.isEmpty();
                    continue;
                }
                const double value = core::parseField(text.toStdString());
                QVERIFY2(cell.number, qPrintable(where));
                QVERIFY2(std::abs(cell.value - value) <= 1e-13 * std::abs(value), qPrintable(where));
                sawExponent = sawExponent || text.contains('E');
                sawNegative = sawNegative || value < 0;
            }
        }
    }
    QVERIFY(sawExponent && sawNegative && sawGap);

    // The texts as shown: ".503" is no number to a German import.
    const ImportedTable asShown = readSheet(dir.filePath("asshown.fods"));
    const bool allNumbers =
        std::ranges::all_of(asShown.mid(1),
                            [](const QList<ImportedCell>& row) {
                                return row.isEmpty() || row.front().text.isEmpty() || row.front().number;
                            }) &&
        std::ranges::all_of(asShown.mid(1), [](const QList<ImportedCell>& row) {
            return row.size() < 2 || row[1].text.isEmpty() || row[1].number;
        });
    QCOMPARE(allNumbers, locale != "de_DE");
}

QTEST_MAIN(TestVerlauf)
#include "test_verlauf.moc"
