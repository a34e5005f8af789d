// Form19: two worked examples of a loading coil and the coil that realises it,
// printed each time the window becomes the active one.
#pragma once

#include "shell/toolkit/childform.h"

namespace shell {

class PrintSurface;

class ExampleWindow : public ChildForm {
    Q_OBJECT
public:
    ExampleWindow(const core::FormDescription& form, QWidget* parent = nullptr);

    void setActiveChild(bool active) override;

    PrintSurface* picture() const { return picture_; }

private:
    PrintSurface* picture_;
    bool active_ = false;
};

} // namespace shell
