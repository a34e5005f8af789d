#include "shell/windowmanager.h"

#include <QPixmapCache>
#include <cmath>

#include "calculators/copyable/copy.h"
#include "shell/formwindow.h"
#include "shell/placement.h"
#include "shell/titlefont.h"
#include "shell/twips.h"

namespace shell {
namespace {

Qt::WindowFlags flagsFor(core::Frame frame)
{
    switch (frame) {
    case core::Frame::Fixed:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    case core::Frame::NoClose: return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case core::Frame::Frameless: return Qt::SubWindow | Qt::FramelessWindowHint;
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

void WindowManager::setFactory(const QString& kind, Factory factory) { factories_[kind] = std::move(factory); }

ChildForm* WindowManager::content(QMdiSubWindow* sub)
{
    return sub ? qobject_cast<ChildForm*>(sub->widget()) : nullptr;
}

core::TwipsRect WindowManager::outerTwips(QMdiSubWindow* sub) { return toTwips(sub->geometry()); }

QMdiSubWindow* WindowManager::activeChild() const { return area_->currentSubWindow(); }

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
    sub->setFixedSize(sub->sizeHint());
    fitTitle(sub);
    return sub;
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
    for (const calculators::WindowKind* kind : calculators::inNumberOrder(kinds_)) close(qs(kind->name()));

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
