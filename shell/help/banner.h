// Form20: the start banner that greets the user once per run. It closes itself as
// soon as another child window becomes the active one.
#pragma once

#include "shell/toolkit/childform.h"

namespace shell {

class StartBanner : public ChildForm {
    Q_OBJECT
public:
    StartBanner(const core::FormDescription& form, QWidget* parent = nullptr);

    void setActiveChild(bool active) override;

private:
    bool wasActive_ = false;
};

} // namespace shell
