// The Formel window beside the mains transformer, driven as a user does: the first
// press gives power and core, the windings wait for the measured core and say so; the
// second press, with the core entered, fills them in.
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "calculators/registry.h"
#include "guitest.h"
#include "shell/explorers/formelwindow.h"

using guitest::press;
using guitest::read;
using guitest::type;

class TestFormelTransformer : public QObject {
    Q_OBJECT
private slots:
    void windingsAfterTheMeasuredCore();
};

void TestFormelTransformer::windingsAfterTheMeasuredCore()
{
    const core::FormDescription own{.name = "Formel", .caption = "Formel", .client = {8400, 6600}};
    core::Module1 reg;
    reg.startUp();
    shell::FormWindow calculator(*calculators::findForm("Form16"), reg);
    calculator.show();
    std::unique_ptr<shell::FormelWindow> formel(
        qobject_cast<shell::FormelWindow*>(shell::createFormelWindow(own, calculator)));
    QVERIFY(formel);
    formel->show();
    // What the window shows; the word joiners that keep numbers whole are invisible.
    const auto shown = [&formel] { return formel->view()->toPlainText().remove(QChar(0x2060)); };
    const QString waiting =
        QStringLiteral("Nicht gerechnet: gemess. Eisenquerschnitt [cm²] fehlt oder ist nicht größer als 0.");

    type(&calculator, 1, QStringLiteral("230"));
    type(&calculator, 2, QStringLiteral("12"));
    type(&calculator, 3, QStringLiteral("2"));
    press(&calculator, QStringLiteral("Command1"));
    QCOMPARE(read(&calculator, 8), QStringLiteral(" 28.2"));
    QVERIFY2(shown().contains(QStringLiteral("P = (12 · 2 + 0 · 0 + 0 · 0) / .85")), qPrintable(shown()));
    QVERIFY(shown().contains(QStringLiteral("Leistung P [W]: 28.2")));
    QCOMPARE(shown().count(waiting), 8);
    QVERIFY(!shown().contains(QStringLiteral("Keine Rechnung")));

    type(&calculator, 18, QStringLiteral("6"));
    press(&calculator, QStringLiteral("Command1"));
    QCOMPARE(read(&calculator, 10), QStringLiteral(" 1597"));
    QVERIFY(!shown().contains(waiting));
    QVERIFY(shown().contains(QStringLiteral("Prim. Windungszahl: 1597")));
    QVERIFY(shown().contains(QStringLiteral("Transformatorgleichung")));
}

QTEST_MAIN(TestFormelTransformer)
#include "test_formel_transformer.moc"
