// Form18: the short instructions, with the "Beispiel" button that shows and hides
// the worked examples (Form19).
#pragma once

#include "shell/childform.h"

namespace shell {

class WindowManager;

class InstructionsWindow : public ChildForm {
    Q_OBJECT
public:
    explicit InstructionsWindow(WindowManager& windows, QWidget* parent = nullptr);

    QString kind() const override { return QStringLiteral("Form18"); }
    core::Frame frame() const override { return core::Frame::Fixed; }
    core::TwipsSize designClient() const override { return {7695, 6090}; }

public slots:
    // "Beispiel": shows the examples, or closes them if the last press showed them.
    void toggleExample();

private:
    WindowManager& windows_;
};

} // namespace shell
