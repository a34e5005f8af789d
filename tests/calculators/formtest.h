// Running a window's handlers on plain field texts, as the window would.
#pragma once

#include <QStringList>
#include <QtTest>

#include "calculators/registry.h"
#include "core/formdescription.h"

namespace formtest {

inline core::Fields fieldsOf(const QStringList& texts)
{
    core::Fields fields;
    for (int i = 0; i < texts.size(); ++i)
        fields[i + 1] = texts[i].toStdString();
    return fields;
}

inline QString text(const core::Fields& fields, int n)
{
    return QString::fromStdString(fields[n]);
}

inline core::Module1 freshRegister()
{
    core::Module1 reg;
    reg.startUp();
    return reg;
}

inline const core::FormDescription& form(const QString& name)
{
    const core::FormDescription* description = calculators::findForm(name.toStdString());
    if (!description) qFatal("no window kind %s", qPrintable(name));
    return *description;
}

// Texts of the fields after the inputs, e.g. the results of a calculation.
inline QStringList textsFrom(const core::Fields& fields, int first, int count)
{
    QStringList texts;
    for (int n = first; n < first + count; ++n)
        texts << text(fields, n);
    return texts;
}

// "Übernehmen" into empty fields; returns what the exchange fields show.
inline QStringList takeOverIntoEmpty(const core::FormDescription& description, core::Module1& reg)
{
    core::Fields fields;
    core::takeOver(description, fields, reg);
    QStringList texts;
    for (const core::SlotInput& input : description.slotInputs)
        texts << text(fields, input.text);
    return texts;
}

// A register in which every quantity slot holds a number with many decimals.
inline core::Module1 registerWithDecimals()
{
    core::Module1 reg = freshRegister();
    reg.freq.store(14.17456);
    reg.induk.store(11.24907);
    reg.kapaz.store(4.56789);
    reg.antlaenge.store(1.23456);
    reg.spullaenge.store(5.43219);
    reg.durchm.store(2.98765);
    reg.windg.store(40.7253);
    reg.bmass.store(0.1234);
    reg.strahldm.store(5.6789);
    return reg;
}

} // namespace formtest

namespace formtest {

// At start-up "Übernehmen" fills every exchange field with " 0" and stores nothing;
// "Rechnen" then clears every input and shows nothing.
inline void checkFreshWindow(const core::FormDescription& description)
{
    core::Module1 reg = freshRegister();
    core::Fields fields;
    core::takeOver(description, fields, reg);
    for (const core::SlotInput& input : description.slotInputs) {
        QCOMPARE(text(fields, input.text), QString(" 0"));
        QVERIFY((reg.*input.slot).empty());
    }
    QVERIFY(!core::calculate(description, fields, reg));
    for (int n = 1; n <= core::Fields::kMaxText; ++n)
        QCOMPARE(text(fields, n), QString());
}

// "Rechnen" on fresh inputs: the guard passes, the inputs keep their texts and the
// fields after them show the results.
inline void checkCompute(const QString& name, const QStringList& inputs, const QStringList& results)
{
    core::Module1 reg = freshRegister();
    core::Fields fields = fieldsOf(inputs);
    QVERIFY(core::calculate(form(name), fields, reg));
    QCOMPARE(textsFrom(fields, 1, int(inputs.size())), inputs);
    QCOMPARE(textsFrom(fields, int(inputs.size()) + 1, int(results.size())), results);
}

} // namespace formtest
