// The Verlauf window through its widgets: its rows agree with the calculator window
// itself, it leaves the calculator alone, explains bad ranges, copies its table, follows
// "Rechnen" and plots the curve through the plot module the program loads.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

#include "calculators/registry.h"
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
    void copyPutsTheWholeTableOnTheClipboard();
    void followsRechnen();
    void logarithmicWhenSpanningDecades_data();
    void logarithmicWhenSpanningDecades();
    void plotShowsTheRowsThatAreNoGaps_data();
    void plotShowsTheRowsThatAreNoGaps();
    void cursorReadsOffAPoint();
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

    QTest::newRow("resonance over a log capacitance") << "Form1" << QStringList{"1=10"} << "Kapazität [nF] :"
                                                      << "10"
                                                      << "500"
                                                      << "50" << true << QList{0, 17, 33, 49};
    QTest::newRow("resonance, downwards with gaps") << "Form1" << QStringList{"2=100"} << "Induktivität [uH] :"
                                                    << "3"
                                                    << "-1"
                                                    << "9" << false << QList{0, 3, 6, 8};
    QTest::newRow("coil length") << "Form2" << QStringList{"1=2", "3=25"} << "Länge [cm] :"
                                 << ".5"
                                 << "12"
                                 << "24" << false << QList{0, 7, 23};
    QTest::newRow("coil turns, log") << "Form5" << QStringList{"1=1.5", "2=3"} << "Induktivität [uH] :"
                                     << "1"
                                     << "20"
                                     << "40" << true << QList{0, 11, 39};
    QTest::newRow("transformer mains voltage")
        << "Form16" << QStringList{"2=12", "3=2", "4=24", "5=.5", "18=12"} << "Netzspannung [V] :"
        << "110"
        << "240"
        << "14" << false << QList{0, 5, 13};
    QTest::newRow("transformer measured core, log")
        << "Form16" << QStringList{"1=230", "2=12", "3=2"} << "gemess. Eisenquerschnitt [qcm]:"
        << "2"
        << "40"
        << "30" << true << QList{0, 15, 29};
    QTest::newRow("coax outer diameter") << "Form12" << QStringList{"2=1.2"} << "Durchm. außen [mm] :"
                                         << "1"
                                         << "10"
                                         << "37" << false << QList{0, 2, 18, 36};
    QTest::newRow("crossover frequency") << "Form23" << QStringList{"1=8"} << "Trennfrequenz [Hz] :"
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

    setup.sweep("Durchm. innen [mm] :", "0.1", "7", "1000", true);
    setup.sweep("Durchm. außen [mm] :", "-5", "5", "11", false);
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
    setup.sweep("Kapazität [nF] :", "-2", "2", "5", false);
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
    empty.sweep("Kapazität [nF] :", "1", "10", "10", true);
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
    QTest::addColumn<int>("rows"); // 0: the explanation instead of a table

    QTest::newRow("von = bis: one row") << "5"
                                        << "5"
                                        << "100" << false << 1;
    QTest::newRow("von = bis, log") << "5"
                                    << "5.0"
                                    << "7" << true << 1;
    QTest::newRow("downwards") << "10"
                               << "1"
                               << "10" << false << 10;
    QTest::newRow("log from 0") << "0"
                                << "10"
                                << "100" << true << 0;
    QTest::newRow("log to a negative") << "1"
                                       << "-10"
                                       << "100" << true << 0;
    QTest::newRow("log from text") << "abc"
                                   << "10"
                                   << "100" << true << 0;
    QTest::newRow("linear from text is 0") << "abc"
                                           << "10"
                                           << "11" << false << 11;
    QTest::newRow("one step") << "1"
                              << "10"
                              << "1" << false << 0;
    QTest::newRow("two steps") << "1"
                               << "10"
                               << "2" << false << 2;
    QTest::newRow("most steps") << "1"
                                << "10"
                                << "100000" << true << 100000;
    QTest::newRow("too many steps") << "1"
                                    << "10"
                                    << "100001" << true << 0;
    QTest::newRow("steps not a number") << "1"
                                        << "10"
                                        << "viele" << true << 0;
    QTest::newRow("no steps") << "1"
                              << "10"
                              << "" << true << 0;
    QTest::newRow("comma ends the number") << "1,5"
                                           << "10"
                                           << "3" << false << 3;
}

// Bad ranges never crash: one line of German in place of the results, and the fields
// keep what was typed.
void TestVerlauf::badRanges()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, steps);
    QFETCH(bool, logarithmic);
    QFETCH(int, rows);

    Setup setup("Form1", {"1=10", "2=100"});
    setup.sweep("Kapazität [nF] :", from, to, steps, logarithmic);
    QCOMPARE(setup.edit("von")->text(), from);
    QCOMPARE(setup.edit("bis")->text(), to);
    QCOMPARE(setup.edit("Schritte")->text(), steps);
    auto* message = setup.find<QLabel>("meldung");
    QCOMPARE(message->isVisible(), rows == 0);
    QCOMPARE(setup.window().table()->isVisible(), rows > 0);
    if (rows == 0) {
        QVERIFY(!message->text().isEmpty());
        QVERIFY(!message->text().contains('\n'));
        return;
    }
    QCOMPARE(setup.model().rowCount(), rows);
    const double first = setup.model().table().rows.front().inputValue;
    const double last = setup.model().table().rows.back().inputValue;
    QCOMPARE(first > last, from.toDouble() > to.toDouble());
}

void TestVerlauf::copyPutsTheWholeTableOnTheClipboard()
{
    Setup setup("Form1", {"1=10"});
    setup.verlauf->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(setup.verlauf.get()));
    setup.sweep("Kapazität [nF] :", "10", "1000", "3", true);

    QApplication::clipboard()->clear();
    setup.window().table()->setFocus();
    QTest::keySequence(setup.window().table(), QKeySequence::Copy);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 5); // the header, three rows, the end of the last line
    QCOMPARE(lines[0], "Kapazität [nF] :\tFrequenz [MHz] :");
    QCOMPARE(lines[1].section('\t', 0, 0), "10");
    QCOMPARE(lines[3].section('\t', 0, 0), "1000");
    for (int row = 0; row < 3; ++row)
        QCOMPARE(lines[row + 1].section('\t', 1), setup.cell(row, 1).trimmed());
    QCOMPARE(lines[4], QString());

    // In a field, the shortcut copies what is selected there.
    QLineEdit* from = setup.edit("von");
    from->setFocus();
    from->selectAll();
    QTest::keySequence(from, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), "10");
}

// "Rechnen" in the calculator sweeps again from its new fields; the operating point follows.
void TestVerlauf::followsRechnen()
{
    Setup setup("Form1", {"1=10", "2=100"});
    setup.sweep("Kapazität [nF] :", "10", "1000", "3", true);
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
    setup.sweep("Kapazität [nF] :", "1", "2", "5", false);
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
        << "Form1" << QStringList{"1=10", "2=100"} << "Kapazität [nF] :"
        << "1"
        << "10000" << true << true << QPointF(100, 0);
    QTest::newRow("resonance, linear sweep within a decade")
        << "Form1" << QStringList{"1=10", "2=100"} << "Kapazität [nF] :"
        << "10"
        << "90" << false << false << QPointF(100, 0);
    QTest::newRow("resonance, linear sweep with gaps, no operating point")
        << "Form1" << QStringList{"1=10"} << "Kapazität [nF] :"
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
    QCOMPARE(plot->logarithmicX(), logarithmic);
    QCOMPARE(plot->logarithmicY(), logarithmicResult);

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
    setup.sweep("Kapazität [nF] :", "10", "1000", "3", true);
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
                 "Kapazität [nF] : 100   Frequenz [MHz] : " + QString::fromStdString(middle.results[0].text).trimmed());
}

QTEST_MAIN(TestVerlauf)
#include "test_verlauf.moc"
