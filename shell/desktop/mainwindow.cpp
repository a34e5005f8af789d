#include "shell/desktop/mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <functional>

#include "shell/desktop/placement.h"
#include "shell/desktop/windowmanager.h"
#include "shell/explorers/formelwindow.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/explorers/zielwertwindow.h"
#include "shell/help/authorwindow.h"
#include "shell/help/banner.h"
#include "shell/help/examplewindow.h"
#include "shell/help/instructions.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

using calculators::MenuSection;

// One row of a menu: the window entries of a section, a separator line, or a command.
struct MenuItem {
    enum class Type { Windows, Separator, Command } type;
    MenuSection section = MenuSection::None;
    const char* name = nullptr;
    const char* caption = nullptr;
    void (WindowManager::*command)() = nullptr;
};

constexpr MenuItem windows(MenuSection section)
{
    return {MenuItem::Type::Windows, section};
}
constexpr MenuItem separator(const char* name)
{
    return {MenuItem::Type::Separator, MenuSection::None, name};
}
constexpr MenuItem command(const char* name, const char* caption, void (WindowManager::*run)())
{
    return {MenuItem::Type::Command, MenuSection::None, name, caption, run};
}

constexpr MenuItem kAuswahl[] = {
    windows(MenuSection::Calculators),
    separator("trennlinie1"),
    command("svar", "Schwingkreis Variation", &WindowManager::showResonanceGroup),
    separator("trennlinie2"),
    windows(MenuSection::Antenna),
    separator("trenn3"),
    command("antvaria", "&Antennenspule Variation", &WindowManager::showAntennaGroup),
    separator("trenn4"),
    windows(MenuSection::More),
};

constexpr MenuItem kInfo[] = {windows(MenuSection::Info)};

} // namespace

MainWindow::MainWindow(calculators::Catalog kinds, QWidget* parent) : QMainWindow(parent)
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
    windows_ = new WindowManager(area_, reg_, &MainWindow::screenTwips, kinds, this);
    windows_->setFactory(QStringLiteral("Form20"), [](const auto& form) { return new StartBanner(form); });
    windows_->setFactory(QStringLiteral("Form17"), [](const auto& form) { return new AuthorWindow(form); });
    windows_->setFactory(QStringLiteral("Form18"), [this](const auto& form) {
        return new InstructionsWindow(form, reg_,
                                      {[this] { windows_->show(QStringLiteral("Form19")); },
                                       [this] { windows_->close(QStringLiteral("Form19")); }});
    });
    windows_->setFactory(QStringLiteral("Form19"), [](const auto& form) { return new ExampleWindow(form); });
    windows_->setExplorerFactory(QStringLiteral("Verlauf"), createVerlaufWindow);
    windows_->setExplorerFactory(QStringLiteral("Formel"), createFormelWindow);
    windows_->setExplorerFactory(QStringLiteral("Zielwert"), createZielwertWindow);
    buildMenu();
    addExplorerKeys();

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
    auto addEntries = [this](QMenu* menu, std::span<const MenuItem> items) {
        for (const MenuItem& item : items) {
            switch (item.type) {
            case MenuItem::Type::Windows:
                for (const calculators::WindowKind& kind : windows_->kinds()) {
                    if (kind.menu.section != item.section) continue;
                    QAction* action = menu->addAction(qs(kind.menu.caption));
                    action->setObjectName(qs(kind.menu.name));
                    const QString name = qs(kind.name());
                    connect(action, &QAction::triggered, this, [this, name] { windows_->show(name); });
                }
                break;
            case MenuItem::Type::Separator:
                menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
                break;
            case MenuItem::Type::Command: {
                QAction* action = menu->addAction(QString::fromUtf8(item.caption));
                action->setObjectName(QString::fromLatin1(item.name));
                connect(action, &QAction::triggered, windows_, item.command);
                break;
            }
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

// The keys of the windows that explore a calculator window (F1, F2) open them for
// the active calculator window. F1, the help key of every desktop program, opens
// the instructions wherever no calculator window is active.
void MainWindow::addExplorerKeys()
{
    for (const calculators::WindowKind& kind : windows_->kinds()) {
        if (!kind.explores() || kind.menu.key.empty()) continue;
        const QKeySequence key(qs(kind.menu.key));
        auto* action = new QAction(this);
        action->setObjectName(qs(kind.menu.name) + QStringLiteral("Key"));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        const QString name = qs(kind.name());
        const bool help = key == QKeySequence(QKeySequence::HelpContents);
        connect(action, &QAction::triggered, this, [this, name, help] {
            QMdiSubWindow* active = windows_->activeChild();
            if (WindowManager::isCalculator(active)) {
                windows_->explore(active, name);
            } else if (help) {
                windows_->show(QStringLiteral("Form18"));
            }
        });
    }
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
