#include "shell/mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <functional>

#include "shell/authorwindow.h"
#include "shell/banner.h"
#include "shell/examplewindow.h"
#include "shell/instructions.h"
#include "shell/placement.h"
#include "shell/twips.h"
#include "shell/windowmanager.h"

namespace shell {
namespace {

// One row of the menu. A caption of "-" is a separator line.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* showsKind; // the window that the entry shows, if any
    void (WindowManager::*command)();
};

constexpr MenuEntry kAuswahl[] = {
    {"resfreq", "&Resonanzfrequenz", "Form1", nullptr},
    {"xlimped", "&XL - Impedanz", "Form3", nullptr},
    {"xcimped", "&XC - Impedanz", "Form4", nullptr},
    {"induktif", "&Induktivität (Fres)", "Form7", nullptr},
    {"kapazif", "&Kapazität (Fres)", "Form6", nullptr},
    {"einlagspul", "&Einlagige Spule ( L )", "Form2", nullptr},
    {"einspulw", "&Einlagige Spule ( Wdg )", "Form5", nullptr},
    {"RCglied", "&R - C Glied  ( Tiefpaß )", "Form26", nullptr},
    {"RCglied2", "&R - C Glied  ( Hochpaß )", "Form27", nullptr},
    {"platkond", "&Platten-Kondensator", "Form8", nullptr},
    {"trennlinie1", "-", nullptr, nullptr},
    {"svar", "Schwingkreis Variation", nullptr, &WindowManager::showResonanceGroup},
    {"trennlinie2", "-", nullptr, nullptr},
    {"lverlaeng", "&L - Verlängerungsspule", "Form9", nullptr},
    {"elverlae", "&Elektrische Verlängerung", "Form10", nullptr},
    {"trenn3", "-", nullptr, nullptr},
    {"antvaria", "&Antennenspule Variation", nullptr, &WindowManager::showAntennaGroup},
    {"trenn4", "-", nullptr, nullptr},
    {"koaximp", "&Koax - Impedanz", "Form12", nullptr},
    {"skineff", "&Skin - Effekt", "Form13", nullptr},
    {"leistung", "&Leistung (Vpp)", "Form25", nullptr},
    {"spanverst", "&Spannungsverstärkung (db)", "Form14", nullptr},
    {"leistver", "&Leistungsverstärkung (db)", "Form15", nullptr},
    {"dqschnitt", "&Drahtquerschnitt", "Form21", nullptr},
    {"widpara", "&Widerstand parallel", "Form22", nullptr},
    {"ntrafo", "&Netztransformator", "Form16", nullptr},
    {"weiche12", "&Weiche 12 db/Okt", "Form23", nullptr},
    {"weiche18", "&Weiche 18 db/Okt", "Form24", nullptr},
};

constexpr MenuEntry kInfo[] = {
    {"autor", "&Autor", "Form17", nullptr},
    {"info2", "&Kurze Anleitung", "Form18", nullptr},
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Berechnungen für den Elektronik- und Amateurfunkbereich"));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("clientArea"));
    area_->setBackground(QColor(128, 128, 128));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);

    // Load step: the register's constants, flags and counters, then the size.
    reg_.startUp();
    windows_ = new WindowManager(area_, reg_, &MainWindow::screenTwips, this);
    windows_->registerKind(QStringLiteral("Form20"), [] { return new StartBanner; });
    windows_->registerKind(QStringLiteral("Form17"), [] { return new AuthorWindow; });
    windows_->registerKind(QStringLiteral("Form18"), [this] { return new InstructionsWindow(*windows_); });
    windows_->registerKind(QStringLiteral("Form19"), [] { return new ExampleWindow; });
    buildMenu();

    const core::TwipsRect outer = mainWindowGeometry(screenTwips());
    move(toPixels(outer.left), toPixels(outer.top));
    resize(toPixels(outer.width), toPixels(outer.height));
}

MainWindow::~MainWindow() = default;

core::TwipsSize MainWindow::screenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? toTwips(screen->geometry().size()) : core::TwipsSize{};
}

void MainWindow::applyOuterGeometry()
{
    const core::TwipsRect outer = mainWindowGeometry(screenTwips());
    const QSize frame = frameGeometry().size() - size();
    resize(QSize(toPixels(outer.width), toPixels(outer.height)) - frame);
}

void MainWindow::buildMenu()
{
    auto addEntries = [this](QMenu* menu, std::span<const MenuEntry> entries) {
        for (const MenuEntry& entry : entries) {
            // A separator is a plain line: its "-" is no text to show.
            const bool separator = QString::fromUtf8(entry.caption) == QLatin1String("-");
            QAction* action = separator ? menu->addSeparator() : menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(QString::fromLatin1(entry.name));
            if (separator) continue;
            if (entry.showsKind) {
                const QString kind = QString::fromLatin1(entry.showsKind);
                connect(action, &QAction::triggered, this, [this, kind] { windows_->show(kind); });
            } else {
                connect(action, &QAction::triggered, windows_, entry.command);
            }
        }
    };

    QMenu* auswahl = menuBar()->addMenu(QStringLiteral("&Auswahl"));
    auswahl->setObjectName(QStringLiteral("auswahl"));
    auswahl->menuAction()->setObjectName(QStringLiteral("auswahl"));
    addEntries(auswahl, kAuswahl);

    QAction* desktop = menuBar()->addAction(QStringLiteral("&Desktop_frei"));
    desktop->setObjectName(QStringLiteral("desktop"));
    connect(desktop, &QAction::triggered, windows_, &WindowManager::clearDesktop);

    QAction* ende = menuBar()->addAction(QStringLiteral("&Beenden"));
    ende->setObjectName(QStringLiteral("ende"));
    connect(ende, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("info1"));
    info->menuAction()->setObjectName(QStringLiteral("info1"));
    addEntries(info, kInfo);
}

QList<QAction*> MainWindow::menuEntries() const
{
    QList<QAction*> entries;
    for (QAction* top : menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* entry : menu->actions())
                if (!entry->isSeparator()) entries << entry;
    return entries;
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Activation step: the start banner, once per run.
        if (reg_.bannerzeigt == 0) windows_->show(QStringLiteral("Form20"));
        reg_.bannerzeigt = 1;
    }
    return QMainWindow::event(event);
}

} // namespace shell
