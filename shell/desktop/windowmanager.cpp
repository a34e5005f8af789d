#include "shell/desktop/windowmanager.h"

#include <QAction>
#include <QMenu>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <set>

#include "calculators/copyable/copy.h"
#include "shell/desktop/placement.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/titlefont.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

Qt::WindowFlags flagsFor(core::Frame frame)
{
    switch (frame) {
    case core::Frame::Fixed:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    case core::Frame::NoClose:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case core::Frame::Frameless:
        return Qt::SubWindow | Qt::FramelessWindowHint;
    }
    return Qt::SubWindow;
}

// The frame and title bar round the client area, in pixels.
QSize frameExtra(QMdiSubWindow* sub)
{
    return sub->size() - sub->widget()->size();
}

} // namespace

WindowManager::WindowManager(QMdiArea* area, core::Module1& reg, std::function<core::TwipsSize()> screenTwips,
                             calculators::Catalog kinds, QObject* parent)
    : QObject(parent), area_(area), reg_(reg), screenTwips_(std::move(screenTwips)), kinds_(kinds)
{
    // The style caches what it draws under keys that include the palette, and every
    // window has a palette of its own, so the entries of a closed window are never hit
    // again. Emptying the cache is not enough: Qt 6.4 keeps the key string of each entry
    // it drops until that key is asked for again, which here never happens. Without a
    // cache the style draws each time, which costs little for these windows.
    QPixmapCache::setCacheLimit(0);
    connect(area_, &QMdiArea::subWindowActivated, this, &WindowManager::onActivated);
}

void WindowManager::setFactory(const QString& kind, Factory factory)
{
    factories_[kind] = std::move(factory);
}

void WindowManager::setExplorerFactory(const QString& kind, ExplorerFactory factory)
{
    explorerFactories_[kind] = std::move(factory);
}

ChildForm* WindowManager::content(QMdiSubWindow* sub)
{
    return sub ? qobject_cast<ChildForm*>(sub->widget()) : nullptr;
}

core::TwipsRect WindowManager::outerTwips(QMdiSubWindow* sub)
{
    return toTwips(sub->geometry());
}

QMdiSubWindow* WindowManager::activeChild() const
{
    return area_->currentSubWindow();
}

QMdiSubWindow* WindowManager::defaultInstance(const QString& kind) const
{
    const auto it = defaults_.find(kind);
    return it == defaults_.end() ? nullptr : it->second.data();
}

ChildForm* WindowManager::createContent(const calculators::WindowKind& kind)
{
    if (kind.handMade) {
        const auto factory = factories_.find(qs(kind.name()));
        return factory == factories_.end() ? nullptr : factory->second(*kind.form);
    }
    auto* form = new FormWindow(*kind.form, reg_);
    if (kind.form->copyCounter) {
        connect(form, &FormWindow::copyRequested, this, [this, form] {
            for (QMdiSubWindow* sub : area_->subWindowList())
                if (sub->widget() == form) makeCopy(sub);
        });
    }
    return form;
}

QMdiSubWindow* WindowManager::addWindow(ChildForm* form)
{
    QMdiSubWindow* sub = area_->addSubWindow(form, flagsFor(form->frame()));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(form->kind());
    sub->setWindowTitle(form->windowTitle());
    if (form->frame() != core::Frame::Fixed) sub->setSystemMenu(nullptr); // no close by keyboard or menu
    if (form->description().resizable) {
        sub->resize(sub->sizeHint());
    } else {
        sub->setFixedSize(sub->sizeHint());
    }
    fitTitle(sub);
    if (isCalculator(sub)) addExplorerEntries(sub);
    return sub;
}

bool WindowManager::isCalculator(QMdiSubWindow* sub)
{
    const ChildForm* form = content(sub);
    return qobject_cast<const FormWindow*>(form) && form->description().compute;
}

// The entries of the exploring kinds, with their keys, in the calculator window's
// system menu, and in its fields' context menus, which the windows without a system
// menu have too. The keys themselves are the main window's: one place decides what
// a key opens, whichever window is active.
void WindowManager::addExplorerEntries(QMdiSubWindow* calculator)
{
    QList<QAction*> entries;
    for (const calculators::WindowKind& kind : kinds_) {
        if (!kind.explores()) continue;
        auto* entry = new QAction(qs(kind.menu.caption), calculator);
        entry->setObjectName(qs(kind.menu.name));
        entry->setShortcut(QKeySequence(qs(kind.menu.key)));
        entry->setShortcutContext(Qt::WidgetShortcut);
        const QString name = qs(kind.name());
        connect(entry, &QAction::triggered, this, [this, calculator, name] { explore(calculator, name); });
        entries << entry;
    }
    if (entries.isEmpty()) return;
    if (QMenu* menu = calculator->systemMenu()) {
        menu->addSeparator();
        menu->addActions(entries);
    }
    static_cast<FormWindow*>(content(calculator))->addFieldMenuEntries(entries);
}

QMdiSubWindow* WindowManager::explorerOf(QMdiSubWindow* calculator, const QString& kind) const
{
    const auto it = explorers_.find({calculator, kind});
    return it == explorers_.end() ? nullptr : it->second.data();
}

QMdiSubWindow* WindowManager::explore(QMdiSubWindow* calculator, const QString& kind)
{
    if (!isCalculator(calculator)) return nullptr;
    if (QMdiSubWindow* open = explorerOf(calculator, kind)) {
        activate(open);
        return open;
    }
    const calculators::WindowKind* row = calculators::findKind(kind.toStdString(), kinds_);
    const auto factory = explorerFactories_.find(kind);
    if (!row || !row->explores() || factory == explorerFactories_.end()) return nullptr;
    auto* calculatorForm = static_cast<FormWindow*>(content(calculator));
    ChildForm* form = factory->second(*row->form, *calculatorForm);
    if (!form) return nullptr;
    QMdiSubWindow* sub = addWindow(form);

    ExplorerRoom room{area_->viewport()->size(), calculator->geometry(), {}, {}, sub->size(), sub->minimumSizeHint()};
    for (QMdiSubWindow* open : area_->subWindowList()) {
        if (open == sub || open == calculator || !open->isVisible()) continue;
        const bool sibling = std::any_of(explorers_.begin(), explorers_.end(), [&](const auto& entry) {
            return entry.first.first == calculator && entry.second == open;
        });
        (sibling ? room.explorers : room.others) << open->geometry();
    }
    sub->setGeometry(placeExplorer(room));
    explorers_[{calculator, kind}] = sub;
    // It belongs to its calculator window and goes with it.
    connect(calculatorForm, &ChildForm::closed, sub, &QMdiSubWindow::close);
    connect(form, &ChildForm::closed, this, [this, calculator, kind] { explorers_.erase({calculator, kind}); });
    activate(sub);
    return sub;
}

void WindowManager::closeExplorers()
{
    const auto open = explorers_;
    explorers_.clear();
    for (const auto& [key, sub] : open)
        if (sub) sub->close();
}

void WindowManager::applyPlacement(QMdiSubWindow* sub, const calculators::WindowKind& kind)
{
    const Placement place = placementFor(kind, reg_, screenTwips_());
    if (place.outer) {
        const QSize outer = toPixels(*place.outer);
        const QSize extra = frameExtra(sub);
        sub->widget()->setFixedSize(outer - extra);
        sub->setFixedSize(outer);
    }
    if (place.left && place.top) {
        sub->move(int(std::lround(*place.left / kTwipsPerPixel)), int(std::lround(*place.top / kTwipsPerPixel)));
    }
}

void WindowManager::activate(QMdiSubWindow* sub)
{
    sub->show();
    sub->raise();
    area_->setActiveSubWindow(sub);
}

QMdiSubWindow* WindowManager::show(const QString& kind)
{
    if (QMdiSubWindow* open = defaultInstance(kind)) {
        activate(open);
        return open;
    }
    const calculators::WindowKind* row = calculators::findKind(kind.toStdString(), kinds_);
    ChildForm* form = row ? createContent(*row) : nullptr;
    if (!form) return nullptr;
    QMdiSubWindow* sub = addWindow(form);
    applyPlacement(sub, *row);
    defaults_[kind] = sub;
    connect(form, &ChildForm::closed, this, [this, kind, sub] {
        if (defaultInstance(kind) == sub) defaults_.erase(kind);
    });
    activate(sub);
    return sub;
}

void WindowManager::close(const QString& kind)
{
    if (QMdiSubWindow* open = defaultInstance(kind)) open->close();
    defaults_.erase(kind);
}

QMdiSubWindow* WindowManager::makeCopy(QMdiSubWindow* source)
{
    auto* sourceForm = qobject_cast<FormWindow*>(content(source));
    if (!sourceForm || !sourceForm->description().copyCounter) return nullptr;
    const calculators::WindowKind* kind = calculators::findKind(sourceForm->description().name, kinds_);
    if (!kind) return nullptr;

    auto* form = static_cast<FormWindow*>(createContent(*kind));
    // Numbered for the titles of its explorers: the lowest number no open copy of the
    // kind bears.
    std::set<int> taken;
    for (QMdiSubWindow* open : area_->subWindowList())
        if (auto* other = qobject_cast<FormWindow*>(content(open)); other && other->kind() == form->kind())
            taken.insert(other->copyNumber());
    int number = 1;
    while (taken.count(number))
        ++number;
    form->setCopyNumber(number);
    QMdiSubWindow* sub = addWindow(form);
    activate(sub);

    const core::TwipsRect from = outerTwips(source);
    const copyable::CopyOffset offset = copyable::copyOffset(from.width, from.height);
    sub->move(toPixels(int(from.left + offset.dx)), toPixels(int(from.top + offset.dy)));

    form->setTint(core::kCopyTint);
    ++(reg_.*(sourceForm->description().copyCounter));
    return sub;
}

void WindowManager::clearDesktop()
{
    reg_.svarmodus = 0;
    reg_.antvarmodus = 0;
    // First the windows that explore others, so that they take no part in the
    // closing of the copies below, which closes whichever window is active.
    closeExplorers();
    for (const calculators::WindowKind* kind : calculators::inNumberOrder(kinds_))
        close(qs(kind->name()));

    for (int round = 0; round < kClearingRounds; ++round) {
        int core::Module1::*taken = nullptr;
        for (int core::Module1::*counter : core::kCopyCounters) {
            if (reg_.*counter > 0) {
                taken = counter;
                break;
            }
        }
        if (!taken) continue;
        // When the active child closes, the platform makes another one active; if none
        // is active at all, the topmost open child counts as the active one.
        QMdiSubWindow* active = activeChild();
        if (!active) {
            const auto open = area_->subWindowList(QMdiArea::StackingOrder);
            if (!open.isEmpty()) active = open.last();
        }
        // With no child open at all the counter still goes down: the copies it
        // counted are gone, and the counters end where the open copies are.
        if (active) active->close();
        --(reg_.*taken);
    }
}

void WindowManager::showGroup(calculators::Group group)
{
    clearDesktop();
    reg_.*calculators::groupFlag(group) = 1;
    QMdiSubWindow* lead = nullptr;
    for (const calculators::WindowKind* kind : calculators::inNumberOrder(kinds_)) {
        if (!kind->inGroup(group)) continue;
        QMdiSubWindow* sub = show(qs(kind->name()));
        if (kind->activeInGroup) lead = sub;
    }
    if (lead) activate(lead);
}

void WindowManager::onActivated(QMdiSubWindow* active)
{
    if (!active) return; // the main window itself lost activation
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (ChildForm* form = content(sub)) form->setActiveChild(sub == active);
}

} // namespace shell
