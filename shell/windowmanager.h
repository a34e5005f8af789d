// Owns the child windows of the main window: shows the default instance of a kind,
// makes copies of the copyable kinds, lays out the groups and clears the desktop.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "core/register.h"
#include "shell/childform.h"

namespace shell {

class WindowManager : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildForm*()>;

    WindowManager(QMdiArea* area, core::Module1& reg, std::function<core::TwipsSize()> screenTwips,
                  QObject* parent = nullptr);

    // A kind that is not built from a calculator description (banner, author, ...).
    void registerKind(const QString& kind, Factory factory);

    // The default instance: created and placed if not open, else brought to the front.
    QMdiSubWindow* show(const QString& kind);
    QMdiSubWindow* defaultInstance(const QString& kind) const;
    void close(const QString& kind);

    // "Kopie": a tinted copy of a copyable window, set off from its source.
    QMdiSubWindow* makeCopy(QMdiSubWindow* source);

    void clearDesktop();        // "&Desktop_frei"
    void showResonanceGroup();  // "Schwingkreis Variation"
    void showAntennaGroup();    // "&Antennenspule Variation"

    // The active child window, as the platform keeps it even while the main window
    // itself is not active.
    QMdiSubWindow* activeChild() const;

    QMdiArea* area() const { return area_; }
    core::Module1& reg() const { return reg_; }

    static ChildForm* content(QMdiSubWindow* sub);
    static core::TwipsRect outerTwips(QMdiSubWindow* sub);

private:
    ChildForm* createContent(const QString& kind);
    QMdiSubWindow* addWindow(ChildForm* form);
    void applyPlacement(QMdiSubWindow* sub, const QString& kind);
    void activate(QMdiSubWindow* sub);
    void onActivated(QMdiSubWindow* sub);

    QMdiArea* area_;
    core::Module1& reg_;
    std::function<core::TwipsSize()> screenTwips_;
    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<QMdiSubWindow>> defaults_;
};

} // namespace shell
