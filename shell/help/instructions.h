// Form18: the short instructions, with the "Beispiel" button that shows and hides
// the worked examples (Form19).
#pragma once

#include <functional>

#include "core/register.h"
#include "shell/toolkit/childform.h"

namespace shell {

class InstructionsWindow : public ChildForm {
    Q_OBJECT
public:
    // What the button does to the examples window belongs to whoever owns the windows.
    struct Examples {
        std::function<void()> show;
        std::function<void()> close;
    };
    InstructionsWindow(const core::FormDescription& form, core::Module1& reg, Examples examples,
                       QWidget* parent = nullptr);

public slots:
    // "Beispiel": shows the examples, or closes them if the last press showed them.
    void toggleExample();

private:
    core::Module1& reg_;
    Examples examples_;
};

} // namespace shell
