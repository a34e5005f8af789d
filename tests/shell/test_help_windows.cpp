// The start banner, the author window, the instructions and the worked examples,
// driven through the main window as a user would.
#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/placement.h"
#include "shell/desktop/windowmanager.h"
#include "shell/help/authorwindow.h"
#include "shell/help/examplewindow.h"
#include "shell/help/instructions.h"
#include "shell/toolkit/printsurface.h"
#include "shell/toolkit/twips.h"

using shell::MainWindow;

namespace {

template <typename T> T* contentOf(QMdiSubWindow* sub)
{
    return sub ? qobject_cast<T*>(sub->widget()) : nullptr;
}

QString activeKind(MainWindow& window)
{
    QMdiSubWindow* active = window.windows().activeChild();
    return active ? active->widget()->objectName() : QString();
}

int openCount(MainWindow& window, const QString& kind)
{
    int count = 0;
    for (QMdiSubWindow* sub : window.area()->subWindowList())
        count += sub->widget()->objectName() == kind;
    return count;
}

QStringList texts(const std::vector<shell::PrintSurface::Printed>& printed)
{
    QStringList lines;
    for (const auto& line : printed)
        lines << line.text;
    return lines;
}

// True if the image holds a dark pixel in the rows [top, bottom).
bool hasInk(const QImage& image, int top, int bottom)
{
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

} // namespace

class TestHelpWindows : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void windowPosition_data();
    void windowPosition();

    void bannerAtStart();
    void bannerClosesWhenAnotherWindowOpens_data();
    void bannerClosesWhenAnotherWindowOpens();
    void bannerOutlivesLeavingTheProgram();
    void bannerNeverAgain();

    void callSignBitmap();
    void authorLinesPrintedOnce();

    void instructionsWindow();
    void instructionEntries();

    void exampleToggle_data();
    void exampleToggle();
    void examplesNotDoubled();

private:
    QPushButton* openInstructions();
};

QPushButton* TestHelpWindows::openInstructions()
{
    window_->findChild<QAction*>("info2")->trigger();
    auto* instructions = contentOf<shell::InstructionsWindow>(window_->windows().defaultInstance("Form18"));
    return instructions ? instructions->findChild<QPushButton*>("Command1") : nullptr;
}

void TestHelpWindows::placement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QSize>("outer"); // empty: the design size stays
    QTest::addRow("banner") << "Form20" << 3580.0 << 4060.0 << QSize();
    QTest::addRow("author") << "Form17" << 4820.0 << 3760.0 << QSize(2500, 2900);
    QTest::addRow("instructions") << "Form18" << 3380.0 << 1760.0 << QSize();
    QTest::addRow("example") << "Form19" << 4820.0 << 2560.0 << QSize();
}

void TestHelpWindows::placement()
{
    QFETCH(QString, kind);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QSize, outer);
    // Placed from the whole screen (1024 x 768), whatever the group flags say.
    core::Module1 reg;
    reg.svarmodus = 1;
    reg.antvarmodus = 1;
    const shell::Placement place = guitest::placementOf(kind, reg, {15360, 11520});
    std::optional<core::TwipsSize> size;
    if (outer.isValid()) size = core::TwipsSize{outer.width(), outer.height()};
    QCOMPARE(place, (shell::Placement{left, top, size}));
}

void TestHelpWindows::windowPosition_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("banner") << "Form20";
    QTest::addRow("author") << "Form17";
    QTest::addRow("instructions") << "Form18";
    QTest::addRow("example") << "Form19";
}

void TestHelpWindows::windowPosition()
{
    QFETCH(QString, kind);
    QMdiSubWindow* sub = window_->windows().show(kind);
    QVERIFY(sub);
    const shell::Placement place = guitest::placementOf(kind, window_->reg(), MainWindow::screenTwips());
    QCOMPARE(sub->pos(), QPoint(int(std::lround(*place.left / 15)), int(std::lround(*place.top / 15))));
}

void TestHelpWindows::bannerAtStart()
{
    QMdiSubWindow* banner = window_->windows().defaultInstance("Form20");
    QVERIFY(banner);
    QCOMPARE(window_->windows().activeChild(), banner);
    QCOMPARE(window_->area()->subWindowList().size(), 1);

    QWidget* form = banner->widget();
    QCOMPARE(form->palette().color(QPalette::Window), QColor(128, 64, 0));
    auto* picture = form->findChild<QWidget*>("Picture1");
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), QRect(4, 4, 471, 87));
    QCOMPARE(picture->palette().color(QPalette::Window), QColor(255, 192, 128));

    struct Expected {
        const char* name;
        QString text;
        double points;
        QRect twips;
    };
    const Expected labels[] = {
        {"Label1", "Eine Auswahl von Berechnungen", 13.5, {1512, 144, 3996, 372}},
        {"Label2", "für den Elektronik- und Amateurfunkbereich", 13.5, {888, 504, 5556, 300}},
        {"Label3", "-------      TRELM      --------", 12, {2190, 870, 3330, 300}},
    };
    for (const Expected& expected : labels) {
        auto* label = picture->findChild<QLabel*>(expected.name);
        QVERIFY(label);
        QCOMPARE(label->text(), expected.text);
        QCOMPARE(label->font().family(), QString("Arial"));
        QCOMPARE(label->font().pointSizeF(), expected.points);
        QCOMPARE(label->geometry(), shell::toPixels(core::TwipsRect{expected.twips.x(), expected.twips.y(),
                                                                    expected.twips.width(), expected.twips.height()}));
    }
}

void TestHelpWindows::bannerClosesWhenAnotherWindowOpens_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addRow("calculator") << "resfreq"
                                << "Form1";
    QTest::addRow("author") << "autor"
                            << "Form17";
    QTest::addRow("instructions") << "info2"
                                  << "Form18";
}

void TestHelpWindows::bannerClosesWhenAnotherWindowOpens()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QPointer<QMdiSubWindow> banner = window_->windows().defaultInstance("Form20");
    QVERIFY(banner);
    window_->findChild<QAction*>(entry)->trigger();
    QCOMPARE(activeKind(*window_), kind);
    QVERIFY(!window_->windows().defaultInstance("Form20"));
    QTRY_VERIFY(banner.isNull());
    QCOMPARE(activeKind(*window_), kind);
    QCOMPARE(window_->area()->subWindowList().size(), 1);
}

void TestHelpWindows::bannerOutlivesLeavingTheProgram()
{
    // The area reports the main window losing activation as no active child, and its
    // return as the same child active again: no other child window became active.
    QMdiSubWindow* banner = window_->windows().defaultInstance("Form20");
    QVERIFY(banner);
    emit window_->area()->subWindowActivated(nullptr);
    emit window_->area()->subWindowActivated(banner);
    QCoreApplication::processEvents();
    QCOMPARE(window_->windows().defaultInstance("Form20"), banner);
    QCOMPARE(openCount(*window_, "Form20"), 1);
}

void TestHelpWindows::bannerNeverAgain()
{
    window_->findChild<QAction*>("desktop")->trigger();
    QVERIFY(!window_->windows().defaultInstance("Form20"));

    // The main window activated again, after the clearing and after a window change.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(openCount(*window_, "Form20"), 0);
    QCOMPARE(window_->reg().bannerzeigt, 1);
}

void TestHelpWindows::callSignBitmap()
{
    const QImage image = shell::callSignBitmap();
    QCOMPARE(image.size(), QSize(57, 19));
    // 24 bits per pixel: as a bitmap file, 54 bytes of headers and 19 rows of 172 bytes.
    QByteArray file;
    QBuffer buffer(&file);
    QVERIFY(image.save(&buffer, "BMP"));
    QCOMPARE(file.size(), 3322);

    // Black on a light background, nothing in between; the asterisks at both ends.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY(pixel == qRgb(0, 0, 0) || qGray(pixel) > 200);
            ink += pixel == qRgb(0, 0, 0);
        }
    }
    QVERIFY(ink > 100);
    QCOMPARE(image.copy(0, 0, 9, 19), image.copy(48, 0, 9, 19).mirrored(true, false));
}

void TestHelpWindows::authorLinesPrintedOnce()
{
    QAction* autor = window_->findChild<QAction*>("autor");
    autor->trigger();
    window_->findChild<QAction*>("resfreq")->trigger();
    autor->trigger();
    QCOMPARE(openCount(*window_, "Form17"), 1);
    QCOMPARE(activeKind(*window_), QString("Form17"));
    auto* author = contentOf<shell::AuthorWindow>(window_->windows().activeChild());
    QVERIFY(author);
    QCOMPARE(author->palette().color(QPalette::Window), QColor(255, 224, 192));

    const QStringList lines = texts(author->surface()->printed());
    QCOMPARE(lines.size(), 12);
    // Empty lines, and each text line's leading blanks before its first letter.
    const int leading[12] = {-1, -1, -1, 20, -1, 7, -1, 8, -1, 8, -1, 13};
    for (int i = 0; i < 12; ++i) {
        if (leading[i] < 0) {
            QVERIFY2(lines[i].isEmpty(), qPrintable(QString::number(i + 1)));
        } else {
            const QRegularExpression indent(QStringLiteral("^ {%1}\\S").arg(leading[i]));
            QVERIFY2(indent.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        }
    }
    QVERIFY(lines[5].trimmed().startsWith('(') && lines[5].trimmed().endsWith(')'));
    QVERIFY(lines[9].contains('@'));
    QCOMPARE(lines[11], QString("             -  Version V 1.09   - "));

    // The first text line sits below the call-sign picture.
    auto* image = author->findChild<QWidget*>("Image1");
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(54, 10, 57, 19));
    const auto& printed = author->surface()->printed();
    QVERIFY(printed[3].top >= image->geometry().bottom());

    // What is printed shows: the version line is painted, the picture is black on light.
    const QImage shot = author->grab().toImage();
    QVERIFY(hasInk(shot, printed[11].top, printed[11].top + printed[11].height));
    QVERIFY(hasInk(shot.copy(image->geometry()), 0, 19));

    // Closed and shown again: a new window, printed anew.
    window_->windows().activeChild()->close();
    autor->trigger();
    author = contentOf<shell::AuthorWindow>(window_->windows().activeChild());
    QVERIFY(author);
    QCOMPARE(author->surface()->printed().size(), std::size_t(12));
}

void TestHelpWindows::instructionsWindow()
{
    QPushButton* button = openInstructions();
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Beispiel"));
    QCOMPARE(button->geometry(), shell::toPixels(core::TwipsRect{90, 90, 915, 285}));

    auto* list = button->parentWidget()->findChild<QListWidget*>("List1");
    QVERIFY(list);
    QCOMPARE(list->geometry(), shell::toPixels(core::TwipsRect{30, 510, 7635, 5325}));
    QCOMPARE(list->palette().color(QPalette::Base), QColor(192, 255, 192));
    QCOMPARE(list->font().family(), QString("Arial"));
    QVERIFY(!list->font().bold());
    QCOMPARE(list->font().pointSizeF(), 8.25);
    QVERIFY(!list->isSortingEnabled());
}

void TestHelpWindows::instructionEntries()
{
    QPushButton* button = openInstructions();
    QVERIFY(button);
    auto* list = button->parentWidget()->findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), 41);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();

    // Every entry by its number: exact texts, and the paragraphs as (first, lines).
    const std::map<int, QString> exact{
        {1, " 1. Programme:"},
        {22, " 2. Benutzung der Eingabefelder:"},
        {24, "       - Eingabefeld-Wechsel mit TAB-Taste oder Maus-Klick"},
        {36, "          ... viel Spaß !"},
    };
    const std::map<int, int> paragraphs{{3, 3}, {7, 10}, {18, 3}, {26, 6}, {33, 2}};
    const QRegularExpression bullet("^ {7}- \\S");
    const QRegularExpression continuation("^ {9}\\S");

    std::vector<bool> checked(42, false);
    for (const auto& [number, text] : exact) {
        QCOMPARE(entries[number - 1], text);
        checked[number] = true;
    }
    for (const auto& [first, count] : paragraphs) {
        QVERIFY2(bullet.match(entries[first - 1]).hasMatch(), qPrintable(entries[first - 1]));
        checked[first] = true;
        for (int number = first + 1; number < first + count; ++number) {
            QVERIFY2(continuation.match(entries[number - 1]).hasMatch(), qPrintable(entries[number - 1]));
            checked[number] = true;
        }
        // A paragraph has exactly its lines: the next entry is empty.
        QCOMPARE(entries[first + count - 1], QString());
    }
    for (int number = 1; number <= 41; ++number)
        if (!checked[number]) QVERIFY2(entries[number - 1].isEmpty(), qPrintable(QString::number(number)));

    QVERIFY(entries.join(' ').contains("'Schwingkreis-Variation'"));
    QVERIFY(entries.join(' ').contains("'Antennenspule - Variation'"));
    QVERIFY(entries.join(' ').contains("'Kopie'"));
    QVERIFY(entries.join(' ').contains("'Übernehmen'"));
}

void TestHelpWindows::exampleToggle_data()
{
    // Steps: press "Beispiel", close the example by its close box, clear the desktop.
    // After each step: the flag, and whether the example window is open.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");
    QTest::addRow("show, hide, show") << QStringList{"press", "press", "press"}
                                      << QStringList{"1 open", "0 closed", "1 open"};
    QTest::addRow("closed by its close box") << QStringList{"press", "closeBox", "press", "press"}
                                             << QStringList{"1 open", "1 closed", "0 closed", "1 open"};
    QTest::addRow("closed by clearing") << QStringList{"press", "clear", "press", "press"}
                                        << QStringList{"1 open", "1 closed", "0 closed", "1 open"};
    QTest::addRow("instructions closed in between")
        << QStringList{"press", "closeInstructions", "press"} << QStringList{"1 open", "1 open", "0 closed"};
}

void TestHelpWindows::exampleToggle()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    QCOMPARE(window_->reg().beispielzeigt, 0);
    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step == "press") {
            // Shows the instructions from the menu if they were closed.
            QPushButton* button = openInstructions();
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (step == "closeBox") {
            window_->windows().defaultInstance("Form19")->close();
        } else if (step == "closeInstructions") {
            window_->windows().defaultInstance("Form18")->close();
        } else {
            window_->windows().clearDesktop();
        }
        QMdiSubWindow* example = window_->windows().defaultInstance("Form19");
        const QString state =
            QStringLiteral("%1 %2").arg(window_->reg().beispielzeigt).arg(example ? "open" : "closed");
        QCOMPARE(state, after[i]);
        QCOMPARE(openCount(*window_, "Form19"), example ? 1 : 0);
        if (example && step == "press") QCOMPARE(window_->windows().activeChild(), example);
    }
}

void TestHelpWindows::examplesNotDoubled()
{
    QPushButton* button = openInstructions();
    QTest::mouseClick(button, Qt::LeftButton);
    auto* example = contentOf<shell::ExampleWindow>(window_->windows().activeChild());
    QVERIFY(example);
    shell::PrintSurface* picture = example->picture();
    QCOMPARE(picture->objectName(), QString("Picture1"));
    QCOMPARE(picture->geometry(), shell::toPixels(core::TwipsRect{60, 60, 4215, 5025}));
    QCOMPARE(picture->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(picture->font().family(), QString("Arial"));

    const auto& printed = picture->printed();
    QCOMPARE(printed.size(), std::size_t(27));
    QCOMPARE(printed[0].top, 0);
    QCOMPARE(printed[0].text, QString(" 1.  Kurzwellenantenne:"));
    QCOMPARE(printed[12].text, QString(" 2.  2m - Antenne"));
    QCOMPARE(printed[22].text, QString("      daraus Drahtdurchmesser (1cm / 20.9) = ca. 0.5 mm"));
    for (std::size_t i = 0; i < printed.size(); ++i)
        QVERIFY2(printed[i].bold == (i == 0 || i == 11 || i == 12), qPrintable(QString::number(i + 1)));
    // Both examples are on view; the block reaches past the visible bottom.
    QVERIFY(printed[22].top + printed[22].height <= picture->height());
    QVERIFY(picture->printPosition() >= picture->height());
    const QImage onView = picture->grab().toImage();
    QVERIFY(hasInk(onView, printed[0].top, printed[0].top + printed[0].height));

    // To the instructions and back: a second block, printed below the first.
    QTest::mouseClick(button->parentWidget()->findChild<QListWidget*>("List1")->viewport(), Qt::LeftButton);
    QCOMPARE(activeKind(*window_), QString("Form18"));
    QCOMPARE(printed.size(), std::size_t(27));
    window_->windows().show("Form19");
    QCOMPARE(printed.size(), std::size_t(54));
    QCOMPARE(printed[27].text, printed[0].text);
    QVERIFY(printed[27].top >= picture->height());
    QCOMPARE(picture->grab().toImage(), onView);

    // Leaving the program and coming back is no new activation of the window.
    emit window_->area()->subWindowActivated(nullptr);
    emit window_->area()->subWindowActivated(window_->windows().activeChild());
    QCOMPARE(printed.size(), std::size_t(54));

    // A window created anew starts at the top.
    QTest::mouseClick(button, Qt::LeftButton); // closes
    QTest::mouseClick(button, Qt::LeftButton); // shows anew
    example = contentOf<shell::ExampleWindow>(window_->windows().defaultInstance("Form19"));
    QVERIFY(example);
    QCOMPARE(example->picture()->printed().size(), std::size_t(27));
    QCOMPARE(example->picture()->printed().front().top, 0);
}

QTEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
