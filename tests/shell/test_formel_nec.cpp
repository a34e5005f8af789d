// NEC-2 beside the loading coil and the lengthening in the Formel window: the line's
// wording as tables, then the real windows with nec2c, without it, with a nec2c that
// fails or hangs, and with a calculation that overtakes a running one.
#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "calculators/antenna/antenna.h"
#include "calculators/antenna/antenna_forms.h"
#include "calculators/registry.h"
#include "guitest.h"
#include "shell/explorers/formelwindow.h"
#include "shell/explorers/necjob.h"

#ifdef FUNKRECHNER_NEC_RUNNER
#include <signal.h>

#include "../calculators/nec_runner.h"
#endif

using guitest::formOf;
using guitest::press;
using guitest::type;
using shell::NecQuestion;

// Registers NecFailure with Qt's meta-type system, which QTest::addColumn needs for the failure
// column of answerLine_data.
Q_DECLARE_METATYPE(antenna::NecFailure)

namespace {

// The same pi goes into every formula call and question here; questionOfACalculation compares the
// question's inductance with loadingCoilMicroHenry at this value exactly.
constexpr double kPi = 3.14159265;

// Builds the loading-coil question for these inputs, with the inductance computed by the formula;
// resultText 6 is the field that questionOfACalculation expects.
NecQuestion loadingCoil(double f, double h, double b, double d)
{
    return {.kind = NecQuestion::Kind::LoadingCoil,
            .rod = {.lengthM = h, .coilHeightM = b, .diameterMm = d},
            .frequencyMHz = f,
            .inductanceMicroHenry = antenna::loadingCoilMicroHenry(f, h, b, d, kPi),
            .pi = kPi,
            .resultText = 6};
}

// Like loadingCoil, but asks where a rod with the given coil l resonates, so the inductance is
// passed in instead of computed.
NecQuestion resonance(double f, double h, double b, double d, double l)
{
    return {.kind = NecQuestion::Kind::Resonance,
            .rod = {.lengthM = h, .coilHeightM = b, .diameterMm = d},
            .frequencyMHz = f,
            .inductanceMicroHenry = l,
            .pi = kPi,
            .resultText = 6};
}

// A stand-in for nec2c: a shell script in a directory of its own.
class FakeNec {
public:
    // Writes body after a #!/bin/sh line into a file named nec2c and makes it readable, writable
    // and executable for the owner only.
    explicit FakeNec(const QString& body)
    {
        QFile script(path());
        if (script.open(QIODevice::WriteOnly)) script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The script's full path, which the tests hand to overrideNecExecutable.
    QString path() const { return directory_.filePath("nec2c"); }
    QString file(const QString& name) const { return directory_.filePath(name); }
    // The lines a script wrote into one of its files.
    QStringList lines(const QString& name) const
    {
        // Returns an empty list while the file does not exist yet, which lets QTRY_VERIFY poll
        // until the script has written it.
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    // Holds the script and its log or pid files; QTemporaryDir removes them all when the object is
    // destroyed.
    QTemporaryDir directory_;
};

// The lookup as it was, whatever a test did to it.
struct RestoreLookup {
    // Resets to nullopt in the destructor, so the lookup goes back even when a failing QVERIFY
    // returns from the test early.
    ~RestoreLookup() { shell::overrideNecExecutable(std::nullopt); }
};

} // namespace

// Runs inside a ShellTest main window (window_), whose window list opens the calculators and their
// Formel explorers.
class TestFormelNec : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void questionOfACalculation_data();
    void questionOfACalculation();
    void formulaResonanceIsWhereTheCoilFormulaAsksForTheCoil_data();
    void formulaResonanceIsWhereTheCoilFormulaAsksForTheCoil();
    void answerLine_data();
    void answerLine();

    void loadingCoilBesideTheWindow();
    void resonanceBesideTheWindow();
    void nec2cMissing();
    void nec2cFails();
    void newerCalculationOvertakes();
    void closingWhileRunning_data();
    void closingWhileRunning();

protected:
    void prepare() override { clearBanner(); }

private:
    // Opens a kind, types the texts into its fields from Text1 on, presses "Rechnen"
    // and opens its Formel window with F1.
    QMdiSubWindow* calculate(const QString& kind, const QStringList& texts);
    QTextBrowser* formelOf(QMdiSubWindow* calculator);
};

QMdiSubWindow* TestFormelNec::calculate(const QString& kind, const QStringList& texts)
{
    QMdiSubWindow* sub = window_->windows().show(kind);
    for (int i = 0; i < texts.size(); ++i)
        type(formOf(sub), i + 1, texts[i]);
    // Pressing before F1 means the Formel window opens on a finished calculation, which
    // nec2cMissing relies on when it checks the text at once.
    press(formOf(sub), QStringLiteral("Command1"));
    QTest::keyClick(formOf(sub)->field(1), Qt::Key_F1);
    return sub;
}

QTextBrowser* TestFormelNec::formelOf(QMdiSubWindow* calculator)
{
    // Null when the calculator has no Formel explorer or its widget is not a FormelWindow, so
    // callers QVERIFY the result.
    QMdiSubWindow* sub = window_->windows().explorerOf(calculator, QStringLiteral("Formel"));
    auto* formel = sub ? qobject_cast<shell::FormelWindow*>(sub->widget()) : nullptr;
    return formel ? formel->view() : nullptr;
}

void TestFormelNec::questionOfACalculation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<double>("inductance");
    // Compares against the exact double from loadingCoilMicroHenry, not the 11.249 the field
    // shows.
    QTest::addRow("loading coil: the window's full-precision coil")
        << "Form9" << QStringList{"14.17", "1.2", "0.1", "5"} << true
        << antenna::loadingCoilMicroHenry(14.17, 1.2, 0.1, 5, kPi);
    QTest::addRow("lengthening: the user's coil")
        << "Form10" << QStringList{"14.17", "1.2", "0.1", "5", "20"} << true << 20.0;
    // A coil height of 0 yields no question at all, and neither does Form1.
    QTest::addRow("refused by the guard") << "Form9" << QStringList{"14.17", "1.2", "0", "5"} << false << 0.0;
    QTest::addRow("another window") << "Form1" << QStringList{"10", "100"} << false << 0.0;
}

void TestFormelNec::questionOfACalculation()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    QFETCH(bool, asked);
    QFETCH(double, inductance);
    // Fields are keyed from 1, matching the typing order Text1, Text2, …; no window is shown, so
    // necQuestion works on the kind and the values alone.
    core::Fields fields;
    for (int i = 0; i < texts.size(); ++i)
        fields[i + 1] = texts[i].toStdString();
    core::Module1 reg;
    reg.startUp();
    const auto question = shell::necQuestion(*calculators::findForm(kind.toStdString()), fields, reg);
    QCOMPARE(bool(question), asked);
    if (!question) return;
    QCOMPARE(question->frequencyMHz, 14.17);
    QCOMPARE(question->rod.lengthM, 1.2);
    QCOMPARE(question->rod.coilHeightM, 0.1);
    QCOMPARE(question->rod.diameterMm, 5.0);
    QCOMPARE(question->inductanceMicroHenry, inductance);
    QCOMPARE(question->resultText, 6);
    // Form9 rows expect a loading-coil question, the Form10 row a resonance question.
    QCOMPARE(question->kind, kind == "Form9" ? NecQuestion::Kind::LoadingCoil : NecQuestion::Kind::Resonance);
}

void TestFormelNec::formulaResonanceIsWhereTheCoilFormulaAsksForTheCoil_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("coilHeight");
    QTest::addColumn<double>("diameter");
    QTest::addRow("14.17 MHz, 1.2 m") << 14.17 << 1.2 << 0.1 << 5.0;
    QTest::addRow("3.6 MHz, 2 m") << 3.6 << 2.0 << 0.5 << 10.0;
    QTest::addRow("145 MHz, 0.1 m") << 145.0 << 0.1 << 0.05 << 1.0;
    QTest::addRow("435 MHz, 0.05 m") << 435.0 << 0.05 << 0.02 << 2.0;
    QTest::addRow("a coil near the tip") << 7.1 << 3.0 << 2.9 << 10.0;
}

// The coil the loading-coil formula gives at f resonates the rod at f by the formulas,
// and there the lengthening makes the rod 0.95 lambda / 4 long.
void TestFormelNec::formulaResonanceIsWhereTheCoilFormulaAsksForTheCoil()
{
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(double, coilHeight);
    QFETCH(double, diameter);
    const antenna::Radiator rod{.lengthM = length, .coilHeightM = coilHeight, .diameterMm = diameter};
    const double coil = antenna::loadingCoilMicroHenry(frequency, length, coilHeight, diameter, kPi);
    const auto found = shell::formulaResonanceMHz(rod, coil, kPi);
    QVERIFY(found);
    // The resonance search must land on the frequency within a relative 1e-9.
    QVERIFY2(std::abs(*found / frequency - 1) < 1e-9, qPrintable(QString::number(*found, 'g', 12)));
    const double lengthening = antenna::electricalLengtheningM(*found, length, coilHeight, diameter, coil, kPi);
    // At that frequency h + Δh equals 0.95 · 300 / f / 4; for 14.17 MHz that is 5.03 m, so the 1.2
    // m rod is lengthened by about 3.83 m.
    QVERIFY(std::abs(length + lengthening - 0.95 * 300 / *found / 4) < 1e-6);
    // no coil needs no resonance below, and none is found for a coil at the tip
    QVERIFY(!shell::formulaResonanceMHz(rod, 0.0, kPi));
    QVERIFY(!shell::formulaResonanceMHz({.lengthM = length, .coilHeightM = length, .diameterMm = diameter}, coil, kPi));
}

void TestFormelNec::answerLine_data()
{
    QTest::addColumn<int>("kind"); // 0 loading coil, 1 resonance
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("coarse"); // NEC-2's answer at the base segmentation
    QTest::addColumn<double>("fine");   // and at the doubled one
    QTest::addColumn<antenna::NecFailure>("failure");
    QTest::addColumn<QString>("line");
    const auto none = antenna::NecFailure::None;
    // 11.249 over NEC-2's finer 10.2046 is 1.102, so 10.2 % high; the 1.4 % matches 1 − 10.2046 /
    // 10.3534 = 1.44 %.
    QTest::addRow("coil too large")
        << 0 << 0.0 << 10.3534 << 10.2046 << none
        << "NEC-2 braucht für Resonanz bei 14.17 MHz 10.2 µH, die Formel 11.25 µH: sie liegt "
           "10.2 % zu hoch. Doppelt so feine Segmentierung ändert den Wert von NEC-2 um "
           "1.4 %; hier steht der feinere.";
    // 11.249 / 12.5004 is 0.900, so 10.0 % low; 12.5 to 12.5004 is a change of 0.003 %, reported
    // as less than 0.05 %.
    QTest::addRow("coil too small, segmentation settled")
        << 0 << 0.0 << 12.5 << 12.5004 << none
        << "NEC-2 braucht für Resonanz bei 14.17 MHz 12.5 µH, die Formel 11.25 µH: sie liegt 10.0 % zu niedrig. "
           "Doppelt so feine Segmentierung ändert den Wert von NEC-2 um weniger als 0.05 %; hier steht der feinere.";
    // Shared wording for the resonance rows where the formula resonates at the entered 14.17 MHz,
    // since 11.249 µH is the formula's coil there.
    const QString formula = ", die Formel bei 14.17 MHz (wo sie h + Δh = 0.95 · λ / 4 ergibt, ihre Resonanzlänge): sie "
                            "liegt ";
    // The formula's 14.17 MHz over NEC-2's 13.5276 is 1.047, so 4.7 % high; a rod resonating below
    // 14.17 MHz is reported as electrically longer than λ / 4 there.
    QTest::addRow("resonance below the user's frequency")
        << 1 << 11.249 << 13.6216 << 13.5276 << none
        << "NEC-2 findet den Strahler mit 11.25 µH bei 13.53 MHz resonant" + formula +
               "4.7 % zu hoch. Bei den eingegebenen 14.17 MHz ist der Strahler nach NEC-2 elektrisch länger als λ / 4 "
               "(induktiv): die Spule verlängert ihn mehr, als Resonanz dort braucht. Doppelt so feine Segmentierung "
               "ändert den Wert von NEC-2 um 0.7 %; hier steht der feinere.";
    // With a 3 µH coil the formula resonates at 25.53 MHz, and 25.53 / 24.6765 = 1.035 gives 3.4 %
    // high; NEC-2's resonance above 14.17 MHz makes the rod short and capacitive there.
    QTest::addRow("resonance above the user's frequency")
        << 1 << 3.0 << 24.8181 << 24.6765 << none
        << "NEC-2 findet den Strahler mit 3 µH bei 24.68 MHz resonant, die Formel bei 25.53 MHz (wo sie h + Δh = 0.95 "
           "· λ / 4 ergibt, ihre Resonanzlänge): sie liegt 3.4 % zu hoch. Bei den eingegebenen 14.17 MHz ist der "
           "Strahler nach NEC-2 elektrisch kürzer als λ / 4 (kapazitiv): die Spule verlängert ihn weniger, als "
           "Resonanz dort braucht. Doppelt so feine Segmentierung ändert den Wert von NEC-2 um 0.6 %; hier steht der "
           "feinere.";
    // 0.2 % off the user's frequency, where doubling the segments moves NEC-2 by 0.4 %
    QTest::addRow("resonant within NEC-2's accuracy")
        << 1 << 11.249 << 14.1 << 14.14 << none
        << "NEC-2 findet den Strahler mit 11.25 µH bei 14.14 MHz resonant" + formula +
               "0.2 % zu hoch. Bei den eingegebenen 14.17 MHz ist der Strahler nach NEC-2 im Rahmen seiner Genauigkeit "
               "resonant: die Spule verlängert ihn so weit, wie Resonanz dort braucht. Doppelt so feine Segmentierung "
               "ändert den Wert von NEC-2 um 0.3 %; hier steht der feinere.";
    // Each failure kind is checked for both question kinds, six rows in all, with zero values; the
    // line must be exactly necFailureText of that failure.
    for (auto failure : {antenna::NecFailure::Geometry, antenna::NecFailure::Engine, antenna::NecFailure::NoResonance})
        for (int kind : {0, 1})
            QTest::addRow("failure %d, kind %d", int(failure), kind)
                << kind << 11.249 << 0.0 << 0.0 << failure
                << QString::fromUtf8(antenna::necFailureText(failure).data(),
                                     qsizetype(antenna::necFailureText(failure).size()));
}

// The worked example's rod at 14.17 MHz with made-up answers of NEC-2.
void TestFormelNec::answerLine()
{
    QFETCH(int, kind);
    QFETCH(double, inductance);
    QFETCH(double, coarse);
    QFETCH(double, fine);
    QFETCH(antenna::NecFailure, failure);
    QFETCH(QString, line);
    // Kind 0 ignores the inductance column and takes the formula's coil for 14.17, 1.2, 0.1, 5;
    // kind 1 passes the column's coil.
    const NecQuestion question =
        kind == 0 ? loadingCoil(14.17, 1.2, 0.1, 5) : resonance(14.17, 1.2, 0.1, 5, inductance);
    // value is the coarse answer and doubled the one at doubled segmentation; the expected lines
    // quote only the doubled one as NEC-2's number.
    const antenna::NecReference answer{.value = coarse, .doubled = fine, .failure = failure};
    // An exact comparison, so the rounding and wording of the whole sentence are pinned.
    QCOMPARE(QString::fromStdString(shell::necAnswerLine(question, answer)), line);
}

// The worked example of the loading coil: the line appears after the window's own
// value, and its number is NEC-2's as the tests' own runner gets it.
void TestFormelNec::loadingCoilBesideTheWindow()
{
    // on Windows the nec2c.exe that scripts/windows.sh puts beside the tests
    if (shell::necExecutable().isEmpty()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    QMdiSubWindow* calculator = calculate("Form9", {"14.17", "1.2", "0.1", "5"});
    // The field shows the formula's coil rounded to 11.249, and the NEC line must follow this
    // value.
    QCOMPARE(guitest::read(formOf(calculator), 6), QStringLiteral(" 11.249"));
    QTextBrowser* formel = formelOf(calculator);
    QVERIFY(formel);
    // after what the formula's own accuracy says, if anything
    const QRegularExpression pattern(
        QStringLiteral("Genauigkeit hier: (.* )?(NEC-2 braucht für Resonanz bei 14.17 MHz ([0-9.]+) µH, die Formel "
                       "11.25 µH: sie liegt ([0-9.]+) % zu hoch\\.)"));
    // NEC-2 runs in the background, so the line is polled for up to 20 s; group 3 captures NEC-2's
    // µH and group 4 the percentage.
    QTRY_VERIFY_WITH_TIMEOUT(pattern.match(formel->toPlainText()).hasMatch(), 20000);
    const QRegularExpressionMatch match = pattern.match(formel->toPlainText());
    const double shown = match.captured(3).toDouble();
#ifdef FUNKRECHNER_NEC_RUNNER
    // With the tests' own runner the same rod is computed directly, and the shown value must lie
    // within 0.5 % of its doubled-segmentation answer.
    const antenna::NecRunner run = [](const std::string& deck) { return nectest::runNec2c(deck); };
    const antenna::NecReference direct =
        antenna::necLoadingCoil({.lengthM = 1.2, .coilHeightM = 0.1, .diameterMm = 5}, 14.17, run);
    QCOMPARE(direct.failure, antenna::NecFailure::None);
    QVERIFY2(std::abs(shown / direct.doubled - 1) < 0.005, qPrintable(match.captured(0)));
    const double window = antenna::loadingCoilMicroHenry(14.17, 1.2, 0.1, 5, kPi);
    // The percentage must be the window's unrounded coil against that answer, formatted to one
    // decimal as the line is.
    QCOMPARE(match.captured(4), QString::number(100 * (window / direct.doubled - 1), 'f', 1));
#else
    // without the POSIX runner: the range the reference tests hold NEC-2's answer to
    QVERIFY2(shown >= 10.2 && shown <= 10.3, qPrintable(match.captured(0)));
#endif
    // once, under the coil's result, and read out as well
    QCOMPARE(formel->toPlainText().count(QStringLiteral("NEC-2 braucht")), 1);
    QVERIFY(formel->toPlainText().indexOf(QStringLiteral("NEC-2 braucht")) >
            formel->toPlainText().indexOf(QStringLiteral("Induktivität [uH]: 11.249")));
    // Group 2 is the whole NEC-2 sentence, which the accessible description must carry too.
    QVERIFY(formel->accessibleDescription().contains(match.captured(2)));
}

// The lengthening of the worked example with a 10 uH coil: NEC-2's resonance beside
// the user's frequency.
void TestFormelNec::resonanceBesideTheWindow()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    if (!nectest::nec2cInstalled()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    QMdiSubWindow* calculator = calculate("Form10", {"14.17", "1.2", "0.1", "5", "10"});
    QTextBrowser* formel = formelOf(calculator);
    QVERIFY(formel);
    const QRegularExpression pattern(
        QStringLiteral("NEC-2 findet den Strahler mit 10 µH bei ([0-9.]+) MHz resonant, die Formel bei ([0-9.]+) MHz"));
    // Group 1 captures NEC-2's resonance and group 2 the formula's; both are awaited for up to 20
    // s.
    QTRY_VERIFY_WITH_TIMEOUT(pattern.match(formel->toPlainText()).hasMatch(), 20000);
    const QRegularExpressionMatch match = pattern.match(formel->toPlainText());
    const antenna::NecRunner run = [](const std::string& deck) { return nectest::runNec2c(deck); };
    const antenna::Radiator rod{.lengthM = 1.2, .coilHeightM = 0.1, .diameterMm = 5};
    // necResonance gets the coil of 10 directly, the user's fifth field in the calculation above.
    const antenna::NecReference direct = antenna::necResonance(rod, 14.17, 10, run);
    QCOMPARE(direct.failure, antenna::NecFailure::None);
    QVERIFY2(std::abs(match.captured(1).toDouble() / direct.doubled - 1) < 0.005, qPrintable(match.captured(0)));
    // a smaller coil than the window's 11.249 for 14.17 MHz: resonant above, the rod electrically short there
    QVERIFY(direct.doubled > 14.17);
    QVERIFY(match.captured(2).toDouble() > 14.17);
    QVERIFY(formel->toPlainText().contains(QStringLiteral("elektrisch kürzer als λ / 4 (kapazitiv)")));
#else
    QSKIP("the tests run nec2c with POSIX calls");
#endif
}

void TestFormelNec::nec2cMissing()
{
    RestoreLookup restore;
    // An empty path, unlike nullopt, overrides the lookup with no program, so both kinds must show
    // the nec2c notice instead of a result.
    shell::overrideNecExecutable(QString());
    for (const auto& [kind, texts] : {std::pair{"Form9", QStringList{"14.17", "1.2", "0.1", "5"}},
                                      std::pair{"Form10", QStringList{"14.17", "1.2", "0.1", "5", "20"}}}) {
        QTextBrowser* formel = formelOf(calculate(kind, texts));
        QVERIFY(formel);
        const QString line = QStringLiteral("Der Vergleich mit NEC-2 braucht das Programm nec2c; es ");
        // Exactly once, and checked right after the press with no polling, so the notice must be
        // there as soon as the calculation is done.
        QCOMPARE(formel->toPlainText().count(line), 1);
        QVERIFY(formel->accessibleDescription().contains(line));
    }
    // not before a calculation, nor for a window without NEC-2
    QTextBrowser* formel = formelOf(calculate("Form1", {"10", "100"}));
    // Form1 gets a Formel window but no NEC-2 wording at all, the notice included.
    QVERIFY(formel && !formel->toPlainText().contains(QStringLiteral("NEC-2")));
}

void TestFormelNec::nec2cFails()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    RestoreLookup restore;
    FakeNec failing(QStringLiteral("exit 1"));
    shell::overrideNecExecutable(failing.path());
    QTextBrowser* formel = formelOf(calculate("Form9", {"14.17", "1.2", "0.1", "5"}));
    QVERIFY(formel);
    const QString failure = QString::fromUtf8(antenna::necFailureText(antenna::NecFailure::Engine).data());
    // The failure shows as the Engine text; it is polled because the job runs asynchronously.
    QTRY_VERIFY(formel->toPlainText().contains(failure));
    // Once the run has failed, the running notice "rechnet zum Vergleich" must be gone.
    QVERIFY(!formel->toPlainText().contains(QStringLiteral("rechnet zum Vergleich")));
#else
    QSKIP("the stand-in for nec2c is a shell script");
#endif
}

// A press with new numbers while NEC-2 still works on the old ones: the old job stops
// at once and its numbers never show.
void TestFormelNec::newerCalculationOvertakes()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    if (!nectest::nec2cInstalled()) QSKIP("nec2c is not installed (scripts/setup.sh tests)");
    RestoreLookup restore;
    // each run of the old job logs itself and takes its time
    FakeNec slow(QStringLiteral("echo run >> \"$0.log\"; sleep 0.2; exec nec2c \"$@\""));
    shell::overrideNecExecutable(slow.path());
    QMdiSubWindow* calculator = calculate("Form9", {"14.17", "1.2", "0.1", "5"});
    QTextBrowser* formel = formelOf(calculator);
    QVERIFY(formel);
    QStringList shown{formel->toPlainText()};
    // Records every text the window takes, so an old result that shows only briefly between checks
    // is still caught below.
    connect(formel, &QTextBrowser::textChanged, this, [&] { shown << formel->toPlainText(); });
    QVERIFY(formel->toPlainText().contains(QStringLiteral("NEC-2 (nec2c) rechnet zum Vergleich …")));
    // Waits until the slow script has run once, so the old job is really running when the new
    // press comes.
    QTRY_VERIFY(!slow.lines("nec2c.log").isEmpty());

    // The new calculation uses the default lookup, so its runs do not write to the log; only the
    // old job's runs count there.
    shell::overrideNecExecutable(std::nullopt);
    type(formOf(calculator), 1, QStringLiteral("7.1"));
    type(formOf(calculator), 2, QStringLiteral("2.4"));
    press(formOf(calculator), QStringLiteral("Command1"));
    QTRY_VERIFY_WITH_TIMEOUT(formel->toPlainText().contains(QStringLiteral("NEC-2 braucht für Resonanz bei 7.1 MHz")),
                             20000);
    // The log size at the moment the new answer shows; if the old job stopped, it must not grow
    // over the next 600 ms.
    const qsizetype runs = slow.lines("nec2c.log").size();
    QTest::qWait(600); // three runs' time of the old job
    QCOMPARE(slow.lines("nec2c.log").size(), runs);
    // No state the window ever showed may carry the old frequency's answer.
    for (const QString& text : shown)
        QVERIFY2(!text.contains(QStringLiteral("Resonanz bei 14.17 MHz")), qPrintable(text));
#else
    QSKIP("the stand-in for nec2c is a shell script");
#endif
}

void TestFormelNec::closingWhileRunning_data()
{
    QTest::addColumn<bool>("calculatorToo");
    QTest::addRow("the Formel window") << false;
    QTest::addRow("the calculator with it") << true;
}

// A nec2c that hangs: closing returns at once, and the process is killed.
void TestFormelNec::closingWhileRunning()
{
#ifdef FUNKRECHNER_NEC_RUNNER
    QFETCH(bool, calculatorToo);
    RestoreLookup restore;
    // $$ is the shell's pid and exec keeps it for sleep, so the pid file names the process that
    // hangs for 30 s.
    FakeNec hanging(QStringLiteral("echo $$ > \"$0.pid\"; exec sleep 30"));
    shell::overrideNecExecutable(hanging.path());
    QMdiSubWindow* calculator = calculate("Form9", {"14.17", "1.2", "0.1", "5"});
    // QPointer turns null when the Formel subwindow is destroyed, which is how the test sees the
    // close finish.
    QPointer<QMdiSubWindow> formel = window_->windows().explorerOf(calculator, QStringLiteral("Formel"));
    QVERIFY(formel);
    QTRY_VERIFY(!hanging.lines("nec2c.pid").isEmpty());
    const pid_t pid = hanging.lines("nec2c.pid").first().toInt();
    // kill with signal 0 only checks that the process exists.
    QVERIFY(pid > 0 && kill(pid, 0) == 0);
    QElapsedTimer clock;
    clock.start();
    (calculatorToo ? calculator : formel.data())->close();
    QTRY_VERIFY(!formel);
    // Under 1 s although the script sleeps 30 s, so closing does not wait for nec2c.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The process must then disappear; this is polled because the kill may come after the close.
    QTRY_VERIFY(kill(pid, 0) != 0);
#else
    QSKIP("the stand-in for nec2c is a shell script");
#endif
}

QTEST_MAIN(TestFormelNec)
#include "test_formel_nec.moc"
