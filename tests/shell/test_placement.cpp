// Where windows open, the two calculator groups and "&Desktop_frei".
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include "core/numberrules.h"
#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/placement.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/twips.h"

using shell::MainWindow;
using shell::WindowManager;

namespace {

constexpr int kHalfPixel = shell::kTwipsPerPixel / 2; // twips are kept on whole pixels

bool near(int actual, int expected)
{
    return std::abs(actual - expected) <= kHalfPixel;
}

} // namespace

class TestPlacement : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void placementTable_data();
    void placementTable();
    void screenPlacedWindows();
    void resonanceGroup();
    void antennaGroup();
    void alwaysPlacedWithoutGroup_data();
    void alwaysPlacedWithoutGroup();
    void reopenWhileGroupFlagIsSet();
    void clearing_data();
    void clearing();
    void clearingTwiceWithFourteenCopies();
    void roundWithCounterButNoWindow();
    void registerSurvivesGroupsAndClearing();
    void explorerPlace_data();
    void explorerPlace();
    void explorersSideBySide_data();
    void explorersSideBySide();

private:
    int openCopies() const;
    QList<QMdiSubWindow*> openWindows() const;
    void makeCopies(const QString& kind, int count);
};

QList<QMdiSubWindow*> TestPlacement::openWindows() const
{
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : window_->area()->subWindowList())
        if (sub->isVisible()) open << sub;
    return open;
}

int TestPlacement::openCopies() const
{
    int copies = 0;
    for (QMdiSubWindow* sub : openWindows())
        if (window_->windows().defaultInstance(sub->objectName()) != sub) ++copies;
    return copies;
}

// Copies in a cascade, each from the newest one.
void TestPlacement::makeCopies(const QString& kind, int count)
{
    QMdiSubWindow* source = window_->windows().show(kind);
    QVERIFY2(source, qPrintable(kind));
    for (int i = 0; i < count; ++i) {
        source = window_->windows().makeCopy(source);
        QVERIFY(source);
    }
}

void TestPlacement::placementTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("svar");
    QTest::addColumn<int>("antvar");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    const QStringList group{"Form1", "Form7", "Form3", "Form6", "Form2", "Form4"};
    const int places[][2] = {{50, 70}, {3500, 70}, {50, 2510}, {3500, 2510}, {6900, 2510}, {50, 4940}};
    for (int i = 0; i < group.size(); ++i) {
        QTest::addRow("%s in the group", qPrintable(group[i]))
            << group[i] << 1 << 0 << true << 3200 << 2400 << places[i][0] << places[i][1];
        QTest::addRow("%s without group", qPrintable(group[i])) << group[i] << 0 << 0 << false << 0 << 0 << 0 << 0;
        QTest::addRow("%s in the antenna group", qPrintable(group[i]))
            << group[i] << 0 << 1 << false << 0 << 0 << 0 << 0;
    }
    QTest::addRow("Form5 antenna group") << "Form5" << 0 << 1 << true << 3200 << 2400 << 3500 << 4000;
    QTest::addRow("Form5 resonance group") << "Form5" << 1 << 0 << true << 3200 << 2400 << 3500 << 4940;
    QTest::addRow("Form5 both flags: the second test wins")
        << "Form5" << 1 << 1 << true << 3200 << 2400 << 3500 << 4940;
    QTest::addRow("Form5 without group") << "Form5" << 0 << 0 << false << 0 << 0 << 0 << 0;
    for (int svar : {0, 1}) {
        QTest::addRow("Form9 svar %d", svar) << "Form9" << svar << 0 << true << 3200 << 3200 << 20 << 600;
        QTest::addRow("Form10 svar %d", svar) << "Form10" << svar << 0 << true << 3200 << 3200 << 3500 << 600;
        QTest::addRow("Form11 svar %d", svar) << "Form11" << svar << 0 << true << 3200 << 4950 << 6950 << 1200;
        QTest::addRow("Form16 svar %d", svar) << "Form16" << svar << 0 << true << 6100 << 4800 << 200 << 100;
    }
    for (const char* kind : {"Form8", "Form12", "Form13", "Form14", "Form15", "Form21", "Form22", "Form23", "Form24",
                             "Form25", "Form26", "Form27"})
        QTest::addRow("%s never placed", kind) << kind << 1 << 1 << false << 0 << 0 << 0 << 0;
}

void TestPlacement::placementTable()
{
    QFETCH(QString, kind);
    QFETCH(int, svar);
    QFETCH(int, antvar);
    QFETCH(bool, placed);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, left);
    QFETCH(int, top);
    core::Module1 reg;
    reg.startUp();
    reg.svarmodus = svar;
    reg.antvarmodus = antvar;
    const shell::Placement place = guitest::placementOf(kind, reg, {15360, 11520});
    if (!placed) {
        QCOMPARE(place, shell::Placement{});
        return;
    }
    QCOMPARE(place, (shell::Placement{double(left), double(top), core::TwipsSize{width, height}}));
}

void TestPlacement::screenPlacedWindows()
{
    core::Module1 reg;
    reg.startUp();
    const core::TwipsSize screen{15360, 11520};
    QCOMPARE(guitest::placementOf("Form20", reg, screen), (shell::Placement{3580.0, 4060.0, std::nullopt}));
    QCOMPARE(guitest::placementOf("Form17", reg, screen),
             (shell::Placement{4820.0, 3760.0, core::TwipsSize{2500, 2900}}));
    QCOMPARE(guitest::placementOf("Form18", reg, screen), (shell::Placement{3380.0, 1760.0, std::nullopt}));
    QCOMPARE(guitest::placementOf("Form19", reg, screen), (shell::Placement{4820.0, 2560.0, std::nullopt}));
}

void TestPlacement::resonanceGroup()
{
    QAction* svar = window_->findChild<QAction*>("svar");
    QMdiSubWindow* typed = window_->windows().show("Form1");
    QTest::keyClicks(typed->widget()->findChild<QLineEdit*>("Text1"), "10");
    svar->trigger();

    const struct {
        const char* kind;
        int left, top;
    } grid[] = {{"Form1", 50, 70},     {"Form7", 3500, 70}, {"Form3", 50, 2510},  {"Form6", 3500, 2510},
                {"Form2", 6900, 2510}, {"Form4", 50, 4940}, {"Form5", 3500, 4940}};
    QCOMPARE(openWindows().size(), 7);
    QRect united;
    for (const auto& cell : grid) {
        QMdiSubWindow* sub = window_->windows().defaultInstance(cell.kind);
        QVERIFY2(sub, cell.kind);
        const core::TwipsRect r = WindowManager::outerTwips(sub);
        QVERIFY2(near(r.left, cell.left) && near(r.top, cell.top), cell.kind);
        QVERIFY2(near(r.width, 3200) && near(r.height, 2400), cell.kind);
        QVERIFY2(!united.intersects(sub->geometry()) || united.isNull(), cell.kind); // no overlap
        for (const auto& other : grid)
            if (other.kind != cell.kind)
                QVERIFY(!sub->geometry().intersects(window_->windows().defaultInstance(other.kind)->geometry()));
    }
    QCOMPARE(window_->windows().activeChild(), window_->windows().defaultInstance("Form1"));
    QCOMPARE(window_->reg().svarmodus, 1);
    // The group windows open empty.
    QCOMPARE(window_->windows().defaultInstance("Form1")->widget()->findChild<QLineEdit*>("Text1")->text(), QString());
}

void TestPlacement::antennaGroup()
{
    window_->findChild<QAction*>("antvaria")->trigger();
    const struct {
        const char* kind;
        int left, top, width, height;
    } places[] = {{"Form9", 20, 600, 3200, 3200},
                  {"Form10", 3500, 600, 3200, 3200},
                  {"Form11", 6950, 1200, 3200, 4950},
                  {"Form5", 3500, 4000, 3200, 2400}};
    QCOMPARE(openWindows().size(), 4);
    for (const auto& p : places) {
        QMdiSubWindow* sub = window_->windows().defaultInstance(p.kind);
        QVERIFY2(sub, p.kind);
        const core::TwipsRect r = WindowManager::outerTwips(sub);
        QVERIFY2(near(r.left, p.left) && near(r.top, p.top), p.kind);
        QVERIFY2(near(r.width, p.width) && near(r.height, p.height), p.kind);
    }
    QCOMPARE(window_->windows().activeChild(), window_->windows().defaultInstance("Form9"));
    QCOMPARE(window_->reg().antvarmodus, 1);
    QCOMPARE(window_->reg().svarmodus, 0);

    // Form1 from the menu opens at the platform's place with its design size.
    window_->findChild<QAction*>("resfreq")->trigger();
    QMdiSubWindow* form1 = window_->windows().defaultInstance("Form1");
    QCOMPARE(form1->widget()->size(), shell::toPixels(core::TwipsSize{3045, 2130}));
}

void TestPlacement::alwaysPlacedWithoutGroup_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("Form9") << "lverlaeng"
                           << "Form9" << 20 << 600 << 3200 << 3200;
    QTest::addRow("Form10") << "elverlae"
                            << "Form10" << 3500 << 600 << 3200 << 3200;
    QTest::addRow("Form16") << "ntrafo"
                            << "Form16" << 200 << 100 << 6100 << 4800;
}

void TestPlacement::alwaysPlacedWithoutGroup()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    window_->findChild<QAction*>("svar")->trigger();
    window_->findChild<QAction*>("desktop")->trigger();
    window_->findChild<QAction*>(entry)->trigger();
    QMdiSubWindow* sub = window_->windows().defaultInstance(kind);
    QVERIFY(sub);
    const core::TwipsRect r = WindowManager::outerTwips(sub);
    QVERIFY(near(r.left, left) && near(r.top, top) && near(r.width, width) && near(r.height, height));
}

void TestPlacement::reopenWhileGroupFlagIsSet()
{
    window_->findChild<QAction*>("svar")->trigger();
    QMdiSubWindow* form6 = window_->windows().defaultInstance("Form6");
    form6->close();
    QVERIFY(!window_->windows().defaultInstance("Form6"));
    window_->findChild<QAction*>("kapazif")->trigger();
    core::TwipsRect r = WindowManager::outerTwips(window_->windows().defaultInstance("Form6"));
    QVERIFY(near(r.left, 3500) && near(r.top, 2510) && near(r.width, 3200));

    window_->findChild<QAction*>("antvaria")->trigger();
    window_->windows().defaultInstance("Form5")->close();
    window_->findChild<QAction*>("einspulw")->trigger();
    r = WindowManager::outerTwips(window_->windows().defaultInstance("Form5"));
    QVERIFY(near(r.left, 3500) && near(r.top, 4000));

    // After a clearing the platform places the window again, with its design size.
    window_->findChild<QAction*>("desktop")->trigger();
    QCOMPARE(window_->reg().antvarmodus, 0);
    window_->findChild<QAction*>("kapazif")->trigger();
    QMdiSubWindow* again = window_->windows().defaultInstance("Form6");
    QCOMPARE(again->widget()->size(), shell::toPixels(core::TwipsSize{3015, 2100}));
    QCOMPARE(again->pos(), QPoint(0, 0)); // the first child on an empty desktop
}

void TestPlacement::clearing_data()
{
    QTest::addColumn<QStringList>("copies"); // "Form12:3" = three copies of Form12
    QTest::addColumn<int>("left");           // copies open after one clearing
    QTest::addRow("no copies") << QStringList{} << 0;
    QTest::addRow("five copies") << QStringList{"Form12:3", "Form13:2"} << 0;
    QTest::addRow("twelve of four kinds") << QStringList{"Form25:3", "Form21:3", "Form22:3", "Form13:3"} << 0;
    QTest::addRow("fourteen of all kinds")
        << QStringList{"Form12:3", "Form13:3", "Form21:3", "Form22:3", "Form25:2"} << 2;
}

void TestPlacement::clearing()
{
    QFETCH(QStringList, copies);
    QFETCH(int, left);
    for (const char* kind : {"Form1", "Form7", "Form6"})
        window_->windows().show(kind);
    for (const QString& spec : copies)
        makeCopies(spec.section(':', 0, 0), spec.section(':', 1).toInt());
    QCOMPARE(window_->reg().copies(), openCopies());

    window_->windows().clearDesktop();
    QCOMPARE(openCopies(), left);
    QCOMPARE(openWindows().size(), left); // no default instance stays open
    QCOMPARE(window_->reg().copies(), left);
    for (const calculators::WindowKind& kind : calculators::windowKinds())
        QVERIFY(!window_->windows().defaultInstance(shell::qs(kind.name())));
}

void TestPlacement::clearingTwiceWithFourteenCopies()
{
    makeCopies("Form12", 7);
    makeCopies("Form22", 7);
    QCOMPARE(window_->reg().kopien_koax, 7);
    QCOMPARE(window_->reg().kopien_widpara, 7);

    window_->findChild<QAction*>("desktop")->trigger();
    QCOMPARE(openCopies(), 2);
    // The rounds take the first positive counter, whichever copy was closed.
    QCOMPARE(window_->reg().kopien_koax, 0);
    QCOMPARE(window_->reg().kopien_widpara, 2);

    window_->findChild<QAction*>("desktop")->trigger();
    QCOMPARE(openCopies(), 0);
    QCOMPARE(window_->reg().copies(), 0);
}

void TestPlacement::roundWithCounterButNoWindow()
{
    // A state the counters never reach by themselves: counted copies, none open.
    window_->reg().kopien_skin = 2;
    window_->reg().kopien_widpara = 11;
    window_->windows().clearDesktop();
    QCOMPARE(window_->reg().kopien_skin, 0);
    QCOMPARE(window_->reg().kopien_widpara, 1);
    QVERIFY(openWindows().isEmpty());
}

void TestPlacement::registerSurvivesGroupsAndClearing()
{
    auto* form1 = qobject_cast<shell::FormWindow*>(window_->windows().show("Form1")->widget());
    QTest::keyClicks(form1->field(1), "10");
    QTest::keyClicks(form1->field(2), "100");
    QTest::mouseClick(form1->button("Command1"), Qt::LeftButton);

    window_->findChild<QAction*>("svar")->trigger();
    window_->findChild<QAction*>("desktop")->trigger();
    window_->findChild<QAction*>("svar")->trigger();
    auto* form3 = qobject_cast<shell::FormWindow*>(window_->windows().defaultInstance("Form3")->widget());
    QTest::mouseClick(form3->findChild<QPushButton*>("Command1"), Qt::LeftButton); // "Übernehmen"
    QCOMPARE(form3->field(1)->text(), QString(" 10"));
    QCOMPARE(form3->field(2)->text(), QString(" .159"));
    // The full-precision frequency of the first calculation is still there.
    QCOMPARE(QString::fromStdString(core::displayNumber(window_->reg().freq.value())), QString(" .159154943273756"));
}

using Rects = QList<QRect>;

void TestPlacement::explorerPlace_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<Rects>("explorers");
    QTest::addColumn<Rects>("others");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    const QSize area(1200, 800), size(400, 300);
    const QRect corner(0, 0, 200, 150);
    QTest::addRow("right, level with it")
        << area << QRect(10, 20, 200, 150) << Rects{} << Rects{} << size << QRect(214, 20, 400, 300);
    QTest::addRow("right, moved up to fit")
        << area << QRect(10, 700, 200, 90) << Rects{} << Rects{} << size << QRect(214, 500, 400, 300);
    QTest::addRow("left") << area << QRect(900, 20, 200, 150) << Rects{} << Rects{} << size << QRect(496, 20, 400, 300);
    QTest::addRow("below") << area << QRect(0, 20, 1000, 150) << Rects{} << Rects{} << size << QRect(0, 174, 400, 300);
    QTest::addRow("above") << area << QRect(0, 500, 1000, 150) << Rects{} << Rects{} << size << QRect(0, 196, 400, 300);
    // The second and third explorer of one calculator: the free place nearest to it.
    QTest::addRow("second: below the first's bottom")
        << area << corner << Rects{{204, 0, 400, 300}} << Rects{} << size << QRect(0, 304, 400, 300);
    QTest::addRow("second: right of the first where below is too low")
        << QSize(1200, 400) << corner << Rects{{204, 0, 400, 300}} << Rects{} << size << QRect(608, 0, 400, 300);
    QTest::addRow("third: in the corner the first two leave")
        << area << corner << Rects{{204, 0, 400, 300}, {0, 304, 400, 300}} << Rects{} << size
        << QRect(404, 304, 400, 300);
    QTest::addRow("an unrelated window is gone round where there is room")
        << area << corner << Rects{} << Rects{{204, 0, 400, 300}} << size << QRect(0, 304, 400, 300);
    QTest::addRow("an unrelated window is covered, as little as may be, before shrinking")
        << QSize(700, 400) << corner << Rects{} << Rects{{204, 0, 400, 300}} << size << QRect(300, 100, 400, 300);
    // Too little room at full size: shrunk, never below the least size (200 × 150).
    QTest::addRow("shrunk into the largest room")
        << area << QRect(0, 200, 900, 400) << Rects{} << Rects{} << size << QRect(904, 200, 296, 300);
    QTest::addRow("full size, touching its explorer, before shrunk with a gap")
        << QSize(700, 600) << corner << Rects{{204, 0, 400, 300}} << Rects{} << size << QRect(0, 300, 400, 300);
    QTest::addRow("shrunk beside its calculator, below its explorer")
        << QSize(700, 560) << corner << Rects{{204, 0, 400, 300}} << Rects{} << size << QRect(0, 304, 400, 256);
    QTest::addRow("larger than the area") << QSize(600, 500) << QRect(0, 0, 100, 100) << Rects{} << Rects{}
                                          << QSize(2000, 900) << QRect(104, 0, 496, 500);
    // No room even for the least size: the least cover of the calculator window, then
    // of its explorers.
    QTest::addRow("no room: the least of its calculator covered")
        << QSize(600, 400) << QRect(0, 0, 500, 350) << Rects{} << Rects{} << size << QRect(400, 250, 200, 150);
    QTest::addRow("no room: its calculator before its explorer")
        << QSize(600, 400) << QRect(0, 0, 400, 400) << Rects{{400, 0, 200, 400}} << Rects{} << size
        << QRect(400, 0, 200, 150);
}

void TestPlacement::explorerPlace()
{
    QFETCH(QSize, area);
    QFETCH(QRect, calculator);
    QFETCH(Rects, explorers);
    QFETCH(Rects, others);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    const QRect place = shell::placeExplorer({area, calculator, explorers, others, size, QSize(200, 150)});
    QCOMPARE(place, expected);
}

void TestPlacement::explorersSideBySide_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QSize>("mainWindow");           // empty: as the program sizes it on the test's screen
    QTest::addColumn<bool>("room");                  // for all of them beside each other
    const QSize small(1240, 990), large(1880, 1040); // on desktops of 1280 × 1024 and 1920 × 1080
    for (const QSize& size : {small, large}) {
        const char* desktop = size == small ? "1280 × 1024" : "1920 × 1080";
        QTest::addRow("Form1: Verlauf then Formel, %s", desktop)
            << "Form1" << QStringList{"Verlauf", "Formel"} << size << true;
        QTest::addRow("Form1: Formel then Verlauf, %s", desktop)
            << "Form1" << QStringList{"Formel", "Verlauf"} << size << true;
        QTest::addRow("Form16: Verlauf then Formel, %s", desktop)
            << "Form16" << QStringList{"Verlauf", "Formel"} << size << true;
        QTest::addRow("Form12 copy: Formel then Verlauf, %s", desktop)
            << "Form12 copy" << QStringList{"Formel", "Verlauf"} << size << true;
        QTest::addRow("Form23: all three, %s", desktop)
            << "Form23" << QStringList{"Verlauf", "Formel", "Zielwert"} << size << true;
        QTest::addRow("Form1: Zielwert first, %s", desktop)
            << "Form1" << QStringList{"Zielwert", "Formel", "Verlauf"} << size << true;
    }
    // Formel first takes the place below, where the wider Verlauf no longer fits even
    // at its least size: it covers Formel, never the calculator window.
    QTest::addRow("Form1: Formel then Verlauf, no room for both")
        << "Form1" << QStringList{"Formel", "Verlauf"} << QSize(760, 780) << false;
}

// The real windows, opened one after the other: none covers another, all inside.
void TestPlacement::explorersSideBySide()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, order);
    QFETCH(QSize, mainWindow);
    QFETCH(bool, room);
    clearBanner();
    window_->resize(mainWindow);
    WindowManager& windows = window_->windows();
    QMdiSubWindow* calculator = windows.show(kind.section(' ', 0, 0));
    if (kind.endsWith("copy")) calculator = windows.makeCopy(calculator);
    QList<QMdiSubWindow*> open{calculator};
    for (const QString& explorer : order) {
        QMdiSubWindow* sub = windows.explore(calculator, explorer);
        QVERIFY(sub);
        QVERIFY(!sub->geometry().intersects(calculator->geometry()));
        for (QMdiSubWindow* before : open)
            QVERIFY2(!room || !sub->geometry().intersects(before->geometry()),
                     qPrintable(explorer + " covers " + before->objectName()));
        QVERIFY(QRect(QPoint(0, 0), windows.area()->viewport()->size()).contains(sub->geometry()));
        QVERIFY(sub->width() >= sub->minimumSizeHint().width() && sub->height() >= sub->minimumSizeHint().height());
        open << sub;
    }
    if (!room) QVERIFY(open.last()->geometry().intersects(open[1]->geometry())); // the row shows the fallback
    // On a wide desktop they open at their own size.
    if (mainWindow.width() > 1600) {
        for (QMdiSubWindow* sub : open.mid(1))
            QCOMPARE(sub->widget()->size(), qobject_cast<shell::ChildForm*>(sub->widget())->sizeHint());
    }
}

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
