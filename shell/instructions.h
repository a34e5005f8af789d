// Form18: the short instructions, with the "Beispiel" button that shows and hides
// the worked examples (Form19).
#pragma once

#include "shell/childform.h"

namespace shell {

class WindowManager;

class InstructionsWindow : public ChildForm {
    Q_OBJECT
public:
    InstructionsWindow(const core::FormDescription& form, WindowManager& windows, QWidget* parent = nullptr);


public slots:
    // "Beispiel": shows the examples, or closes them if the last press showed them.
    void toggleExample();

private:
    WindowManager& windows_;
};

} // namespace shell
