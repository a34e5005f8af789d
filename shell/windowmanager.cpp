#include "shell/windowmanager.h"

#include <array>
#include <cmath>

#include "calculators/catalog.h"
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
                             QObject* parent)
    : QObject(parent), area_(area), reg_(reg), screenTwips_(std::move(screenTwips))
{
    connect(area_, &QMdiArea::subWindowActivated, this, &WindowManager::onActivated);
}

void WindowManager::registerKind(const QString& kind, Factory factory) { factories_[kind] = std::move(factory); }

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

ChildForm* WindowManager::createContent(const QString& kind)
{
    if (const auto it = factories_.find(kind); it != factories_.end()) return it->second();
    const QByteArray name = kind.toUtf8();
    if (const core::FormDescription* description = calculators::findForm(name.toStdString())) {
        auto* form = new FormWindow(*description, reg_);
        if (description->copyCounter) {
            connect(form, &FormWindow::copyRequested, this, [this, form] {
                for (QMdiSubWindow* sub : area_->subWindowList())
                    if (sub->widget() == form) makeCopy(sub);
            });
        }
        return form;
    }
    return nullptr;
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

void WindowManager::applyPlacement(QMdiSubWindow* sub, const QString& kind)
{
    const Placement place = placementFor(kind.toStdString(), reg_, screenTwips_());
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
    ChildForm* form = createContent(kind);
    if (!form) return nullptr;
    QMdiSubWindow* sub = addWindow(form);
    applyPlacement(sub, kind);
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

    auto* form = static_cast<FormWindow*>(createContent(sourceForm->kind()));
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
    for (int number = 1; number <= 27; ++number) close(QStringLiteral("Form%1").arg(number));

    const std::array counters{&core::Module1::kopien_koax, &core::Module1::kopien_skin,
                              &core::Module1::kopien_draht, &core::Module1::kopien_leistung,
                              &core::Module1::kopien_widpara};
    for (int round = 0; round < 12; ++round) {
        int core::Module1::*taken = nullptr;
        for (auto counter : counters) {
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

void WindowManager::showResonanceGroup()
{
    clearDesktop();
    reg_.svarmodus = 1;
    for (int number = 1; number <= 7; ++number) show(QStringLiteral("Form%1").arg(number));
    if (QMdiSubWindow* first = defaultInstance(QStringLiteral("Form1"))) activate(first);
}

void WindowManager::showAntennaGroup()
{
    clearDesktop();
    reg_.antvarmodus = 1;
    for (const char* kind : {"Form5", "Form9", "Form10", "Form11"}) show(QString::fromLatin1(kind));
    if (QMdiSubWindow* coil = defaultInstance(QStringLiteral("Form9"))) activate(coil);
}

void WindowManager::onActivated(QMdiSubWindow* active)
{
    if (!active) return; // the main window itself lost activation
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (ChildForm* form = content(sub)) form->setActiveChild(sub == active);
}

} // namespace shell
