// The worked examples printed by the example window agree with what the loading-coil
// and coil-turns windows compute from the same numbers.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/help/examplewindow.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/printsurface.h"

using shell::FormWindow;

namespace {

// The number after "=" (or the first number) in a printed line.
QString numberIn(const QString& line, int nth = 0)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    auto it = number.globalMatch(line.mid(qMax(0, line.indexOf('='))));
    QString found;
    for (int i = 0; i <= nth && it.hasNext(); ++i)
        found = it.next().captured();
    return found;
}

QString compute(FormWindow* form, const QStringList& inputs, int resultText)
{
    for (int i = 0; i < inputs.size(); ++i) {
        form->field(i + 1)->clear();
        QTest::keyClicks(form->field(i + 1), inputs[i]);
    }
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    return form->field(resultText)->text().trimmed();
}

} // namespace

class TestWorkedExamples : public QObject {
    Q_OBJECT
private slots:
    void examplesAgree_data();
    void examplesAgree();
};

void TestWorkedExamples::examplesAgree_data()
{
    QTest::addColumn<int>("firstLine"); // index of the example's heading among the printed lines
    QTest::addRow("short-wave antenna") << 0;
    QTest::addRow("2 m antenna") << 12;
}

void TestWorkedExamples::examplesAgree()
{
    QFETCH(int, firstLine);
    shell::MainWindow window;
    QVERIFY(guitest::showActive(&window));

    QMdiSubWindow* sub = window.windows().show("Form19");
    auto* example = qobject_cast<shell::ExampleWindow*>(sub->widget());
    QVERIFY(example);
    QStringList lines;
    for (const auto& printed : example->picture()->printed())
        lines << printed.text;
    QVERIFY(lines.size() >= firstLine + 11);

    const QStringList antenna{numberIn(lines[firstLine + 1]), numberIn(lines[firstLine + 2]),
                              numberIn(lines[firstLine + 3]), numberIn(lines[firstLine + 4])};
    const QString inductance = numberIn(lines[firstLine + 7]);
    const QString coilDiameter = numberIn(lines[firstLine + 8], 0);
    const QString coilLength = numberIn(lines[firstLine + 8], 1);
    const QString turns = numberIn(lines[firstLine + 9]);

    auto* form9 = qobject_cast<FormWindow*>(window.windows().show("Form9")->widget());
    QCOMPARE(compute(form9, antenna, 6), inductance);
    auto* form5 = qobject_cast<FormWindow*>(window.windows().show("Form5")->widget());
    QCOMPARE(compute(form5, {coilDiameter, coilLength, inductance}, 4), turns);
}

QTEST_MAIN(TestWorkedExamples)
#include "test_worked_examples.moc"
