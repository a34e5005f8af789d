// Qt's own texts in German: the right-click menu of a field and the system menu of
// a child window, whatever language the machine is set to.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "shell/startup/translations.h"

namespace {

// The entries as a user reads them: no access-key marks, no shortcut column.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        entries << text.remove(QLatin1Char('&'));
    }
    return entries;
}

QStringList fieldMenu()
{
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    return entriesOf(menu.get());
}

QStringList windowMenu()
{
    QMdiSubWindow window;
    window.setWidget(new QWidget);
    return entriesOf(window.systemMenu());
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void germanMenus_data();
    void germanMenus();
};

void TestTranslations::initTestCase()
{
    // The machine speaks English (ctest runs this with LANG=en_US.UTF-8 and C), and
    // so does Qt until the German texts are loaded.
    QCOMPARE(fieldMenu().first(), QString("Undo"));
    QVERIFY(shell::installGermanQtTexts());
}

void TestTranslations::germanMenus_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("field") << fieldMenu() << QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden",   "Kopieren",
                                                         "Einfügen",   "Löschen",          "Alles auswählen"};
    QTest::addRow("child window") << windowMenu()
                                  << QStringList{"Wiederherstellen", "Verschieben", "Größe",
                                                 "Minimieren",       "Maximieren",  "Im Vordergrund bleiben",
                                                 "Schließen"};
}

void TestTranslations::germanMenus()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    QCOMPARE(entries, expected);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
