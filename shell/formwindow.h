// A calculator window built from its description: labels, fields, buttons, lines
// and drawings placed in twips; the buttons run the description's handlers on the
// field texts and the register.
#pragma once

#include <QPointer>
#include <map>
#include <vector>

#include "core/formdescription.h"
#include "shell/childform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class FormWindow : public ChildForm {
    Q_OBJECT
public:
    FormWindow(const core::FormDescription& description, core::Module1& reg, QWidget* parent = nullptr);

    void setActiveChild(bool active) override;

    QLineEdit* field(int textNumber) const;
    QPushButton* button(const QString& name) const;

    // Background of the window and of every label (the tint of a copy).
    void setTint(const core::Colour& colour);

public slots:
    void compute();
    void takeOver();

signals:
    void copyRequested();

private:
    core::Fields readFields() const;
    void writeFields(const core::Fields& before, const core::Fields& after);
    QPushButton* buttonFor(core::Action action) const;

    core::Module1& reg_;
    std::map<int, QLineEdit*> fields_;
    std::vector<QLabel*> labels_;
    std::vector<QPushButton*> buttons_;
};

} // namespace shell
