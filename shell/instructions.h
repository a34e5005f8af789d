// Form18: the short instructions, with the "Beispiel" button that shows and hides
// the worked examples (Form19).
#pragma once

#include <QStringList>

#include "shell/childform.h"

class QListWidget;
class QPushButton;

namespace shell {

class WindowManager;

// The entries of the instructions list, in order.
QStringList instructionEntries();

class InstructionsWindow : public ChildForm {
    Q_OBJECT
public:
    explicit InstructionsWindow(WindowManager& windows, QWidget* parent = nullptr);

    QString kind() const override { return QStringLiteral("Form18"); }
    core::Frame frame() const override { return core::Frame::Fixed; }
    core::TwipsSize designClient() const override { return {7695, 6090}; }

    QPushButton* exampleButton() const { return exampleButton_; }
    QListWidget* list() const { return list_; }

public slots:
    // "Beispiel": shows the examples, or closes them if the last press showed them.
    void toggleExample();

private:
    WindowManager& windows_;
    QPushButton* exampleButton_;
    QListWidget* list_;
};

} // namespace shell
