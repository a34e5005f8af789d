// The Formel window's accuracy lines beside their calculators, driven as a user does:
// the numbers typed, "Rechnen" pressed, the field read; then the window says how far
// the field lies from the exact reference, warns where the formula leaves its range,
// and names a correction as such.
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "calculators/registry.h"
#include "guitest.h"
#include "shell/explorers/formelwindow.h"

using guitest::press;
using guitest::read;
using guitest::type;

// Each row names a calculator kind, the texts for its fields, the button to press, and what the
// calculator's field and the Formel window must then show.
class TestFormelAccuracy : public QObject {
    Q_OBJECT
private slots:
    void linesAtTheUsersNumbers_data();
    void linesAtTheUsersNumbers();
};

void TestFormelAccuracy::linesAtTheUsersNumbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs"); // into Text1, Text2, … in turn
    QTest::addColumn<QString>("button");
    // The field number read after the press; its text must match the field column exactly, leading
    // space included, as in " .159174".
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("lines");
    // the principal arctangent's branch: -2.5947 m, half a wavelength (10.5857 m) short
    QTest::addRow("lengthening, coil too large")
        << "Form10" << QStringList{"14.17", "1.2", "0.1", "5", "20"} << "Command1" << 6 << "-2.6"
        << QStringList{"Achtung, Verlängerung [m]:", "eine halbe Wellenlänge (λ / 2 = 10.59 m) mehr als die Formel: "
                                                     "etwa 7.99 m."};
    // At 14.17 MHz, 0.95 · λ / 4 is 0.95 · 300 / 14.17 / 4 = 5.03 m, so the 6 m radiator lies
    // beyond it and the window warns beside the result -1.466.
    QTest::addRow("loading coil, radiator too long")
        << "Form9" << QStringList{"14.17", "6", "0.1", "5"} << "Command1" << 6 << "-1.466"
        << QStringList{"Achtung, Induktivität [µH]: Der Strahler ist länger als 0.95 · λ / 4 = 5.03 m"};
    // The window's 0.159174 over the exact 0.158777 is 1.0025, which the line gives as 0.250 % too
    // high.
    QTest::addRow("RC low-pass") << "Form26" << QStringList{"1000", "1", "3"} << "Command2" << 4 << " .159174"
                                 << QStringList{"Korrekturen:\nk = 1.0025: Korrektur",
                                                "Genauigkeit hier: Das RC-Glied dämpft genau 3 dB bei 0.158777 MHz; "
                                                "das Fenster liegt hier 0.250 % zu hoch."};
    // 8.854 over the 11.18 pF with the fringe field is 0.792, hence 20.8 % too low.
    QTest::addRow("plate capacitor")
        << "Form8" << QStringList{"100", "1"} << "Command1" << 3 << " 8.854"
        << QStringList{"Genauigkeit hier: Mit dem Randfeld nach Kirchhoff haben kreisförmige Platten (R = 5.64 cm, "
                       "d = 0.18 R) 11.18 pF; das Fenster liegt hier 20.8 % zu niedrig."};
    QTest::addRow("skin effect") << "Form13" << QStringList{"14", "1"} << "Command1" << 5 << " 14.127"
                                 << QStringList{"den Faktor 14.29", "Beim x des Fensters (798.3) ergibt sie 14.38"};
}

void TestFormelAccuracy::linesAtTheUsersNumbers()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, field);
    QFETCH(QStringList, lines);
    // Describes the Formel window that createFormelWindow builds here directly, beside a
    // calculator shown on its own.
    const core::FormDescription own{.name = "Formel", .caption = "Formel", .client = {8400, 6600}};
    core::Module1 reg;
    reg.startUp();
    shell::FormWindow calculator(*calculators::findForm(kind.toStdString()), reg);
    calculator.show();
    std::unique_ptr<shell::FormelWindow> formel(
        qobject_cast<shell::FormelWindow*>(shell::createFormelWindow(own, calculator)));
    QVERIFY(formel);
    formel->show();
    // Before any press the window must not yet show an accuracy line, so the lines checked below
    // come from the calculation.
    QVERIFY(!formel->view()->toPlainText().contains(QStringLiteral("Genauigkeit hier:")));

    for (int i = 0; i < inputs.size(); ++i)
        type(&calculator, i + 1, inputs[i]);
    press(&calculator, button);
    QCOMPARE(read(&calculator, result), field);
    const QString shown = formel->view()->toPlainText();
    // Each expected line only needs to appear as a substring; on failure the message prints the
    // whole window text.
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line + "\n in:\n" + shown));
}

QTEST_MAIN(TestFormelAccuracy)
#include "test_formel_accuracy.moc"
