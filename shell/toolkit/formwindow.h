// A calculator window built from its description: labels, fields, buttons, lines
// and drawings placed in twips; the buttons run the description's handlers on the
// field texts and the register.
#pragma once

#include <QPointer>
#include <map>
#include <optional>
#include <vector>

#include "core/formdescription.h"
#include "shell/toolkit/childform.h"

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

    // Entries added below the standard ones of every field's context menu.
    void addFieldMenuEntries(const QList<QAction*>& entries);

    // Which copy of its kind this window is, from 1; 0 for the default instance.
    int copyNumber() const { return copyNumber_; }
    void setCopyNumber(int number) { copyNumber_ = number; }

    // The texts of the fields as they stand, and the register the window works on.
    core::Fields fieldTexts() const;
    const core::Module1& reg() const { return reg_; }

    // What the last "Rechnen" started from: the field texts and the register before
    // the press, and whether the calculation passed its guard. Empty before the first.
    struct Calculation {
        core::Fields fields;
        core::Module1 reg;
        bool ran = false;
    };
    const std::optional<Calculation>& lastCalculation() const { return last_; }

public slots:
    void compute();
    void takeOver();

signals:
    void copyRequested();
    // "Rechnen" has run (whether or not its guard let it compute).
    void computed();

private:
    void writeFields(const core::Fields& before, const core::Fields& after);
    QPushButton* buttonFor(core::Action action) const;

    core::Module1& reg_;
    std::map<int, QLineEdit*> fields_;
    std::vector<QLabel*> labels_;
    std::vector<QPushButton*> buttons_;
    std::optional<Calculation> last_;
    QList<QAction*> fieldMenuEntries_;
    int copyNumber_ = 0;
};

// The title of a window that explores a calculator window: its own caption and the
// calculator's, and which copy that is, "Verlauf – Koax - Impedanz (Kopie 2)". The
// captions keep their words and lose the blanks around them.
QString explorerTitle(const QString& explorerCaption, const QString& calculatorCaption, int copyNumber);
QString explorerTitle(std::string_view explorerCaption, const FormWindow& calculator);

} // namespace shell
