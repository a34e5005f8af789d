// Owns the child windows of the main window: shows the default instance of a kind,
// makes copies of the copyable kinds, lays out the groups and clears the desktop.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "calculators/registry.h"
#include "core/register.h"
#include "shell/toolkit/childform.h"

namespace shell {

class FormWindow;

class WindowManager : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildForm*(const core::FormDescription&)>;
    // The content of a window that explores a calculator window: its own kind's
    // description and the calculator window it belongs to.
    using ExplorerFactory = std::function<ChildForm*(const core::FormDescription& own, FormWindow& calculator)>;

    // "&Desktop_frei" closes at most this many copies; the rest wait for the next one.
    static constexpr int kClearingRounds = 12;

    WindowManager(QMdiArea* area, core::Module1& reg, std::function<core::TwipsSize()> screenTwips,
                  calculators::Catalog kinds, QObject* parent = nullptr);

    // The widget of a hand-made kind (banner, author, ...).
    void setFactory(const QString& kind, Factory factory);
    void setExplorerFactory(const QString& kind, ExplorerFactory factory);

    calculators::Catalog kinds() const { return kinds_; }

    // The default instance: created and placed if not open, else brought to the front.
    QMdiSubWindow* show(const QString& kind);
    QMdiSubWindow* defaultInstance(const QString& kind) const;
    void close(const QString& kind);

    // "Kopie": a tinted copy of a copyable window, set off from its source.
    QMdiSubWindow* makeCopy(QMdiSubWindow* source);

    // The window of an exploring kind ("Verlauf", "Formel") for a calculator window:
    // opened beside it if it is not open, else brought to the front. Null for a
    // window that is no calculator.
    QMdiSubWindow* explore(QMdiSubWindow* calculator, const QString& kind);
    QMdiSubWindow* explorerOf(QMdiSubWindow* calculator, const QString& kind) const;
    static bool isCalculator(QMdiSubWindow* sub);

    void clearDesktop();                      // "&Desktop_frei"
    void showGroup(calculators::Group group); // clears the desktop, then lays out the group
    void showResonanceGroup() { showGroup(calculators::Group::Resonance); } // "Schwingkreis Variation"
    void showAntennaGroup() { showGroup(calculators::Group::Antenna); }     // "&Antennenspule Variation"

    // The active child window, as the platform keeps it even while the main window
    // itself is not active.
    QMdiSubWindow* activeChild() const;

    QMdiArea* area() const { return area_; }
    core::Module1& reg() const { return reg_; }

    static ChildForm* content(QMdiSubWindow* sub);
    static core::TwipsRect outerTwips(QMdiSubWindow* sub);

private:
    ChildForm* createContent(const calculators::WindowKind& kind);
    QMdiSubWindow* addWindow(ChildForm* form);
    void addExplorerEntries(QMdiSubWindow* calculator);
    void closeExplorers();
    void applyPlacement(QMdiSubWindow* sub, const calculators::WindowKind& kind);
    void activate(QMdiSubWindow* sub);
    void onActivated(QMdiSubWindow* sub);

    QMdiArea* area_;
    core::Module1& reg_;
    std::function<core::TwipsSize()> screenTwips_;
    calculators::Catalog kinds_;
    std::map<QString, Factory> factories_;
    std::map<QString, ExplorerFactory> explorerFactories_;
    std::map<std::pair<QMdiSubWindow*, QString>, QPointer<QMdiSubWindow>> explorers_;
    std::map<QString, QPointer<QMdiSubWindow>> defaults_;
};

} // namespace shell
