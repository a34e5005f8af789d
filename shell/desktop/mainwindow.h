// MDIForm1: the main window with its menu and the client area for the child windows.
#pragma once

#include <QMainWindow>

#include "calculators/registry.h"
#include "core/formdescription.h"
#include "core/register.h"

class QMdiArea;

namespace shell {

class WindowManager;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The menu offers the kinds of the catalog that have a menu entry.
    explicit MainWindow(calculators::Catalog kinds = calculators::windowKinds(), QWidget* parent = nullptr);
    ~MainWindow() override;

    core::Module1& reg() { return reg_; }
    WindowManager& windows() { return *windows_; }
    QMdiArea* area() const { return area_; }

    // Every entry of the menu bar's menus that does something, in menu order:
    // the windows and the group commands.
    QList<QAction*> menuEntries() const;

    // The whole screen in twips.
    static core::TwipsSize screenTwips();

    // Sets the outer size the load step asked for, once the frame is known.
    void applyOuterGeometry();

protected:
    bool event(QEvent* event) override;

private:
    void buildMenu();
    void addExplorerKeys();

    core::Module1 reg_;
    QMdiArea* area_ = nullptr;
    WindowManager* windows_ = nullptr;
};

} // namespace shell
