// The loading-coil and electrical-lengthening windows' "Rechnen" and "Übernehmen"
// on field texts and the register, and the antenna sketch as data.
#include <QtTest>
#include <cmath>

#include "calculators/antenna/antenna_forms.h"
#include "formtest.h"

using namespace core;
using namespace formtest;

class TestAntenna : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void loadingCoilKeepsFullPrecision();
    void takeOverChain_data();
    void takeOverChain();
    void lengtheningWithStoredInductance();
    void takeOverDecimals_data();
    void takeOverDecimals();
    void freshWindow_data();
    void freshWindow();
    void undefined_data();
    void undefined();
    void sketch();
};

void TestAntenna::compute_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addRow("Form9 20 m band") << "Form9" << QStringList{"14.17", "1.2", "0.1", "5"}
                                     << QStringList{" 5.2925", " 11.249"};
    QTest::addRow("Form9 2 m band") << "Form9" << QStringList{"145", "0.1", "0.05", "1"}
                                    << QStringList{" .515", " 2.071"};
    QTest::addRow("Form9 70 cm band") << "Form9" << QStringList{"435", "0.05", "0.02", "2"}
                                      << QStringList{" .17", " .261"};
    QTest::addRow("Form9 80 m band") << "Form9" << QStringList{"3.6", "2", "0.5", "10"}
                                     << QStringList{" 20.8325", " 131.004"};
    QTest::addRow("Form9 radiator beyond .95 lambda/4")
        << "Form9" << QStringList{"14.17", "6", "0.1", "5"} << QStringList{" 5.2925", "-1.466"};
    QTest::addRow("Form10 20 m band") << "Form10" << QStringList{" 14.17", " 1.2", " .1", " 5", " 11.249"}
                                      << QStringList{" 3.82"};
    QTest::addRow("Form10 2 m band") << "Form10" << QStringList{" 145", " .1", " .05", " 1", " 2.071"}
                                     << QStringList{" .39"};
    QTest::addRow("Form10 coil too large")
        << "Form10" << QStringList{"14.17", "1.2", "0.1", "5", "20"} << QStringList{"-2.6"};
}

void TestAntenna::compute()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    formtest::checkCompute(form, inputs, results);
}

void TestAntenna::loadingCoilKeepsFullPrecision()
{
    Module1 reg = freshRegister();
    Fields fields = fieldsOf({"14.17", "1.2", "0.1", "5"});
    QVERIFY(core::calculate(antenna::form9(), fields, reg));
    QVERIFY(std::abs(reg.induk.value() - 11.24907) < 1e-5);
    QCOMPARE(reg.freq.value(), 14.17);
    QCOMPARE(reg.antlaenge.value(), 1.2);
    QCOMPARE(reg.bmass.value(), 0.1);
    QCOMPARE(reg.strahldm.value(), 5.0);
}

void TestAntenna::takeOverChain_data()
{
    QTest::addColumn<QStringList>("form9");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("lengthening");
    QTest::addRow("20 m band") << QStringList{"14.17", "1.2", "0.1", "5"}
                               << QStringList{" 14.17", " 1.2", " .1", " 5", " 11.249"} << " 3.82";
    QTest::addRow("2 m band") << QStringList{"145", "0.1", "0.05", "1"}
                              << QStringList{" 145", " .1", " .05", " 1", " 2.071"} << " .39";
}

void TestAntenna::takeOverChain()
{
    QFETCH(QStringList, form9);
    QFETCH(QStringList, filled);
    QFETCH(QString, lengthening);
    Module1 reg = freshRegister();
    Fields coil = fieldsOf(form9);
    QVERIFY(core::calculate(antenna::form9(), coil, reg));

    Fields form10;
    core::takeOver(formtest::form("Form10"), form10, reg);
    QCOMPARE(textsFrom(form10, 1, 5), filled);
    QVERIFY(core::calculate(antenna::form10(), form10, reg));
    QCOMPARE(text(form10, 6), lengthening);
}

void TestAntenna::lengtheningWithStoredInductance()
{
    // Form10 with its inductance field empty uses the full-precision 131.00466...
    // from Form9 and gives back 0.95 lambda/4 - h.
    Module1 reg = freshRegister();
    Fields coil = fieldsOf({"3.6", "2", "0.5", "10"});
    QVERIFY(core::calculate(antenna::form9(), coil, reg));
    QCOMPARE(text(coil, 6), QString(" 131.004"));

    Fields fields = fieldsOf({"3.6", "2", "0.5", "10", ""});
    QVERIFY(core::calculate(antenna::form10(), fields, reg));
    QCOMPARE(text(fields, 5), QString());
    QCOMPARE(text(fields, 6), QString(" 17.79"));
}

void TestAntenna::takeOverDecimals_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("filled");
    // Length untruncated in both, B with 3 decimals in Form9 and 2 in Form10.
    QTest::addRow("Form9") << "Form9" << QStringList{" 14.174", " 1.23456", " .123", " 5.6"};
    QTest::addRow("Form10") << "Form10" << QStringList{" 14.174", " 1.23456", " .12", " 5.6", " 11.249"};
}

void TestAntenna::takeOverDecimals()
{
    QFETCH(QString, form);
    QFETCH(QStringList, filled);
    Module1 reg = registerWithDecimals();
    QCOMPARE(takeOverIntoEmpty(formtest::form(form), reg), filled);

    // The same values arriving through "Rechnen" in Form9.
    Module1 typed = freshRegister();
    Fields coil = fieldsOf({"14.17", "1.23456", "0.1234", "5"});
    QVERIFY(core::calculate(antenna::form9(), coil, typed));
    const QStringList fromTyped = takeOverIntoEmpty(formtest::form(form), typed);
    QCOMPARE(fromTyped[1], filled[1]);
    QCOMPARE(fromTyped[2], filled[2]);
}

void TestAntenna::freshWindow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addRow("Form9") << "Form9";
    QTest::addRow("Form10") << "Form10";
}

void TestAntenna::freshWindow()
{
    QFETCH(QString, form);
    checkFreshWindow(formtest::form(form));
}

// Where a cotangent or 1 / (c - q) has no finite value nothing is shown or stored.
void TestAntenna::undefined_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addRow("Form9 B at the tip") << "Form9" << QStringList{"14.17", "1.2", "1.2", "5"}
                                        << QStringList{" 5.2925", "old"};
    // At 300 MHz, 0.95 lambda/4 is 0.2375 m.
    QTest::addRow("Form9 B at .95 lambda/4")
        << "Form9" << QStringList{"300", "1", "0.2375", "5"} << QStringList{" .25", "old"};
    QTest::addRow("Form10 B at the tip") << "Form10" << QStringList{"14.17", "1.2", "1.2", "5", "11"}
                                         << QStringList{"old"};
    // This inductance makes X / Z equal to the cotangent c exactly.
    QTest::addRow("Form10 c = q") << "Form10" << QStringList{"14.17", "1.2", "0.1", "5", "11.678643804932722"}
                                  << QStringList{"old"};
}

void TestAntenna::undefined()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    Module1 reg = freshRegister();
    Fields fields = fieldsOf(inputs + QStringList{"old", "old"});
    QVERIFY(core::calculate(formtest::form(form), fields, reg));
    QCOMPARE(textsFrom(fields, int(inputs.size()) + 1, int(results.size())), results);
    if (form == "Form9") QVERIFY(reg.induk.empty());
}

void TestAntenna::sketch()
{
    const FormDescription& sketch = formtest::form("Form11");
    QVERIFY(sketch.caption.empty());
    QCOMPARE(sketch.client, (TwipsSize{3030, 4770}));
    QCOMPARE(sketch.background.system, SystemColour::Highlight3D);
    QVERIFY(!sketch.compute);
    QVERIFY(sketch.fields.empty());
    QVERIFY(sketch.buttons.empty());
    QCOMPARE(sketch.pictures.size(), std::size_t(1));
    const PictureSpec& picture = sketch.pictures[0];
    QCOMPARE(picture.rect, (TwipsRect{300, 330, 2595, 3135}));
    QCOMPARE(picture.background.system, SystemColour::TitleBarText);

    // Every shape lies inside the drawing surface.
    int lines = 0, filled = 0;
    QStringList texts;
    for (const Shape& shape : picture.shapes) {
        const bool isLine = shape.kind == Shape::Kind::Line;
        const int right = isLine ? std::max(shape.x1, shape.x2) : shape.x1 + shape.x2;
        const int bottom = isLine ? std::max(shape.y1, shape.y2) : shape.y1 + shape.y2;
        QVERIFY(right <= picture.rect.width && bottom <= picture.rect.height);
        lines += isLine;
        filled += shape.kind == Shape::Kind::FilledRect;
        if (shape.kind == Shape::Kind::Text)
            texts << QString::fromUtf8(shape.text.data(), qsizetype(shape.text.size()));
    }
    QCOMPARE(lines, 13);
    QCOMPARE(filled, 2);
    QCOMPARE(texts, (QStringList{"L", "Länge", "B"}));
}

QTEST_APPLESS_MAIN(TestAntenna)
#include "test_antenna.moc"
