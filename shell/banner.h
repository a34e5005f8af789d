// Form20: the start banner that greets the user once per run. It closes itself as
// soon as another child window becomes the active one.
#pragma once

#include "shell/childform.h"

namespace shell {

class StartBanner : public ChildForm {
    Q_OBJECT
public:
    explicit StartBanner(QWidget* parent = nullptr);

    QString kind() const override { return QStringLiteral("Form20"); }
    core::Frame frame() const override { return core::Frame::Frameless; }
    core::TwipsSize designClient() const override { return {7200, 1440}; }
    void setActiveChild(bool active) override;

private:
    bool wasActive_ = false;
};

} // namespace shell
