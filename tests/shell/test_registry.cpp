// Every window kind opens as its row in the registry says, and a kind added as one
// row takes part in the menu, the clearing and the groups like the others.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "calculators/layout.h"
#include "calculators/registry.h"
#include "core/numberrules.h"
#include "guitest.h"
#include "shell/desktop/windowmanager.h"
#include "shell/explorers/sweepmodel.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/explorers/zielwertwindow.h"
#include "shell/toolkit/twips.h"

using calculators::WindowKind;
using core::Frame;
using guitest::formOf;
using shell::MainWindow;

namespace {

QMdiSubWindow* openKind(MainWindow& window, const QString& kind, const QString& entry)
{
    if (entry.isEmpty()) return window.windows().show(kind); // a window without a menu entry
    auto* action = window.findChild<QAction*>(entry);
    if (!action) return nullptr;
    action->trigger();
    return window.windows().activeChild();
}

// A made-up calculator: twice a frequency that it keeps in the register.
bool computeDouble(core::Fields& f, core::Module1& reg)
{
    if (!core::positiveGuard({reg.freq.value()})) return false;
    core::showUntruncated(f[2], 2 * reg.freq.value());
    return true;
}

const core::FormDescription& doublerForm()
{
    using core::Action;
    static const core::FormDescription form{
        .name = "Form28",
        .caption = "Verdoppler",
        .client = {3045, 2130},
        .fields = {{.text = 1, .labelName = "Label1", .label = "Frequenz [MHz] :", .top = calculators::rowTop(0)},
                   {.text = 2,
                    .labelName = "Label2",
                    .label = "Doppelt [MHz] :",
                    .role = core::Role::Result,
                    .top = calculators::rowTop(1)}},
        .buttons = {calculators::buttonAtLeft("Command2", "Übernehmen", Action::TakeOver, 1500),
                    calculators::buttonAtRight("Command1", "Rechnen", Action::Compute, 1500,
                                               calculators::FieldColumn{}.right())},
        .slotInputs = {{1, &core::Module1::freq, 3}},
        .compute = computeDouble,
    };
    return form;
}

// Every window kind as the user meets it: menu entry, caption, design size (twips), frame.
struct KindRow {
    const char* kind;
    const char* entry; // empty: shown by the program itself
    const char* entryCaption;
    const char* caption;
    core::TwipsSize design;
    Frame frame = Frame::Fixed;
    const char* key = ""; // a window that explores a calculator window: the key beside its entry
};

const KindRow kKinds[] = {
    {"Form1", "resfreq", "&Resonanzfrequenz", "Resonanzfrequenz", {3045, 2130}},
    {"Form2", "einlagspul", "&Einlagige Spule ( L )", "Einlagige Spule ( L )", {3045, 2130}},
    {"Form3", "xlimped", "&XL - Impedanz", " XL - Impedanz", {3015, 2100}},
    {"Form4", "xcimped", "&XC - Impedanz", " XC - Impedanz", {3015, 2100}},
    {"Form5", "einspulw", "&Einlagige Spule ( Wdg )", "Einlagige Spule ( Wdg )", {3045, 2130}},
    {"Form6", "kapazif", "&Kapazität (Fres)", "Kapazität (Fres)", {3015, 2100}},
    {"Form7", "induktif", "&Induktivität (Fres)", "Induktivität (Fres)", {3015, 2100}},
    {"Form8", "platkond", "&Platten-Kondensator", "Platten-Kondensator", {3045, 2130}},
    {"Form9", "lverlaeng", "&L - Verlängerungsspule", " L - Verlängerungsspule", {3075, 2820}},
    {"Form10", "elverlae", "&Elektrische Verlängerung", "Elektrische Verlängerung", {3105, 2850}},
    {"Form11", "", "", "", {3030, 4770}},
    {"Form12", "koaximp", "&Koax - Impedanz", "Koax - Impedanz", {3015, 2100}, Frame::NoClose},
    {"Form13", "skineff", "&Skin - Effekt", "Skin - Effekt", {3285, 2700}, Frame::NoClose},
    {"Form14", "spanverst", "&Spannungsverstärkung (db)", "Spannungsverstärkung", {3045, 2130}},
    {"Form15", "leistver", "&Leistungsverstärkung (db)", "Leistungsverstärkung (db)", {3045, 2130}},
    {"Form16", "ntrafo", "&Netztransformator", "Netztransformator", {6030, 4185}},
    {"Form17", "autor", "&Autor", "", {2460, 2625}},
    {"Form18", "info2", "&Kurze Anleitung", "  Anleitung", {7695, 6090}},
    {"Form19", "", "", "Beispiel", {4350, 5145}},
    {"Form20", "", "", "", {7200, 1440}, Frame::Frameless},
    {"Form21", "dqschnitt", "&Drahtquerschnitt", "Drahtquerschnitt / zul. Strom [A] ", {3240, 2550}, Frame::NoClose},
    {"Form22", "widpara", "&Widerstand parallel", "Widerstand parallel", {2880, 2985}, Frame::NoClose},
    {"Form23", "weiche12", "&Weiche 12 db/Okt", "Weiche 12 db/Okt (Butterworth)", {5445, 2685}},
    {"Form24", "weiche18", "&Weiche 18 db/Okt", "Weiche 18 db/Okt (Butterworth)", {5745, 3795}},
    {"Form25", "leistung", "&Leistung (Vpp)", "Leistung ( Vpp )", {3285, 2430}, Frame::NoClose},
    {"Form26", "RCglied", "&R - C Glied  ( Tiefpaß )", "R - C   Glied  ( Tiefpaß )", {6435, 3120}},
    {"Form27", "RCglied2", "&R - C Glied  ( Hochpaß )", "R - C Glied  ( Hochpaß )", {6450, 3195}},
    // In the system menu of each calculator window (here Form1's), resizable.
    {"Verlauf", "verlauf", "Ver&lauf …", "Verlauf – Resonanzfrequenz", {10800, 7200}, Frame::Fixed, "F2"},
    {"Formel", "formel", "&Formel …", "Formel – Resonanzfrequenz", {8400, 6600}, Frame::Fixed, "F1"},
    {"Zielwert", "zielwert", "&Zielwert …", "Zielwert – Resonanzfrequenz", {9000, 5400}, Frame::Fixed, "F3"},
};

} // namespace

class TestRegistry : public guitest::ShellTest {
    Q_OBJECT
private slots:
    void everyKindOpens_data();
    void everyKindOpens();
    void tableCoversTheRegistry();
    void addingAKindIsOneRow();

protected:
    void opensBesideItsCalculator(const KindRow& expected);

    void prepare() override { clearBanner(); }
};

void TestRegistry::everyKindOpens_data()
{
    QTest::addColumn<int>("row");
    for (const KindRow& row : kKinds)
        QTest::addRow("%s", row.kind) << int(&row - kKinds);
}

void TestRegistry::everyKindOpens()
{
    QFETCH(int, row);
    const KindRow& expected = kKinds[row];
    const QString kind = QString::fromLatin1(expected.kind);
    const QString entry = QString::fromLatin1(expected.entry);
    const QString caption = QString::fromUtf8(expected.caption);
    const Frame frame = expected.frame;
    if (*expected.key) return opensBesideItsCalculator(expected);

    if (!entry.isEmpty())
        QCOMPARE(window_->findChild<QAction*>(entry)->text(), QString::fromUtf8(expected.entryCaption));
    QMdiSubWindow* sub = openKind(*window_, kind, entry);
    QVERIFY(sub);
    QCOMPARE(sub->objectName(), kind);
    QCOMPARE(sub->widget()->objectName(), kind);
    QCOMPARE(sub->windowTitle(), caption);
    QCOMPARE(window_->windows().defaultInstance(kind), sub);

    // The design size is the client size, unless the window's place sets its outer size.
    QCOMPARE(qobject_cast<shell::ChildForm*>(sub->widget())->designClient(), expected.design);
    const shell::Placement place = guitest::placementOf(kind, window_->reg(), MainWindow::screenTwips());
    if (place.outer) {
        QCOMPARE(sub->size(), shell::toPixels(*place.outer));
    } else {
        QCOMPARE(sub->widget()->size(), shell::toPixels(expected.design));
    }

    // Fixed frames: no minimise or maximise, a close box only where the window has one.
    const Qt::WindowFlags flags = sub->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    QCOMPARE(bool(flags & Qt::FramelessWindowHint), frame == Frame::Frameless);
    QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), frame == Frame::Fixed);
    QCOMPARE(sub->systemMenu() != nullptr, frame == Frame::Fixed);
}

void TestRegistry::opensBesideItsCalculator(const KindRow& expected)
{
    QMdiSubWindow* form1 = window_->windows().show("Form1");
    QAction* entry = form1->findChild<QAction*>(expected.entry);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QString::fromUtf8(expected.entryCaption));
    QCOMPARE(entry->shortcut(), QKeySequence(QString::fromLatin1(expected.key)));
    entry->trigger();
    QMdiSubWindow* sub = window_->windows().activeChild();
    QVERIFY(sub && sub != form1);
    QCOMPARE(sub->objectName(), QString::fromLatin1(expected.kind));
    QCOMPARE(sub->windowTitle(), QString::fromUtf8(expected.caption));
    QCOMPARE(window_->windows().explorerOf(form1, sub->objectName()), sub);
    QCOMPARE(sub->widget()->size(), shell::toPixels(expected.design));
    QVERIFY(sub->minimumSize() != sub->maximumSize());
    QVERIFY(sub->windowFlags() & Qt::WindowSystemMenuHint);
}

void TestRegistry::tableCoversTheRegistry()
{
    // Each kind of the registry has a row above: a kind added without one fails here.
    QStringList tested;
    for (const KindRow& row : kKinds)
        tested << QString::fromLatin1(row.kind);
    for (const WindowKind& kind : calculators::windowKinds()) {
        const QString name = QString::fromUtf8(kind.name().data(), qsizetype(kind.name().size()));
        QVERIFY2(tested.removeOne(name), qPrintable(name + " has no row in everyKindOpens"));
    }
    QVERIFY2(tested.isEmpty(), qPrintable(tested.join(' ') + " not in the registry"));
}

void TestRegistry::addingAKindIsOneRow()
{
    std::vector<WindowKind> kinds(calculators::windowKinds().begin(), calculators::windowKinds().end());
    kinds.push_back({.form = &doublerForm(), .menu = {calculators::MenuSection::More, "verdoppler", "&Verdoppler"}});
    MainWindow window(kinds);
    QVERIFY(guitest::showActive(&window));
    shell::WindowManager& windows = window.windows();
    windows.clearDesktop(); // the banner

    // Its menu entry opens it, and its handlers run through its fields.
    auto* entry = window.findChild<QAction*>("verdoppler");
    QVERIFY(entry);
    QCOMPARE(entry->text(), QString("&Verdoppler"));
    QMdiSubWindow* doubler = openKind(window, "Form28", "verdoppler");
    QVERIFY(doubler);
    QCOMPARE(doubler->windowTitle(), QString("Verdoppler"));
    QCOMPARE(doubler->widget()->size(), shell::toPixels(core::TwipsSize{3045, 2130}));
    guitest::type(formOf(doubler), 1, "7");
    guitest::press(formOf(doubler), "Command1");
    QCOMPARE(guitest::read(formOf(doubler), 2), QString(" 14"));
    QCOMPARE(window.reg().freq.value(), 7.0);
    guitest::type(formOf(doubler), 1, "");
    guitest::press(formOf(doubler), "Command2");
    QCOMPARE(guitest::read(formOf(doubler), 1), QString(" 7"));

    // Its Verlauf, from its own menu, with no code of its own: every row doubles.
    doubler->findChild<QAction*>("verlauf")->trigger();
    QMdiSubWindow* verlauf = windows.explorerOf(doubler, "Verlauf");
    QVERIFY(verlauf);
    QCOMPARE(verlauf->windowTitle(), QString("Verlauf – Verdoppler"));
    const auto& rows = static_cast<shell::VerlaufWindow*>(verlauf->widget())->model().table().rows;
    QVERIFY(rows.size() > 2);
    for (const core::SweepRow& row : rows)
        QCOMPARE(row.results.at(0).text, core::displayNumber(2 * core::parseField(row.input)));

    // Its Zielwert, likewise: 7 is what makes it show 14.
    doubler->findChild<QAction*>("zielwert")->trigger();
    auto* zielwert = qobject_cast<shell::ZielwertWindow*>(windows.explorerOf(doubler, "Zielwert")->widget());
    QVERIFY(zielwert);
    QCOMPARE(zielwert->answer().solutions.size(), std::size_t(1));
    QCOMPARE(zielwert->answer().solutions.front().trials.front().input, std::string(" 7"));

    // "&Desktop_frei" closes it with the copies, and the counters end at 0.
    QMdiSubWindow* coax = windows.show("Form12");
    windows.makeCopy(coax);
    windows.makeCopy(coax);
    windows.show("Form28");
    QVERIFY(windows.explore(windows.defaultInstance("Form28"), "Formel"));
    QCOMPARE(window.reg().copies(), 2);
    window.findChild<QAction*>("desktop")->trigger();
    QVERIFY(window.area()->subWindowList().isEmpty());
    QCOMPARE(window.reg().copies(), 0);

    // A group command closes it, does not lay it out, and it then opens unplaced.
    windows.show("Form28");
    window.findChild<QAction*>("svar")->trigger();
    QVERIFY(!windows.defaultInstance("Form28"));
    QCOMPARE(window.area()->subWindowList().size(), 7);
    QMdiSubWindow* again = openKind(window, "Form28", "verdoppler");
    QVERIFY(again);
    QCOMPARE(again->widget()->size(), shell::toPixels(core::TwipsSize{3045, 2130}));
    QCOMPARE(guitest::read(formOf(again), 1), QString()); // created anew
}

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
