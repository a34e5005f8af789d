// The Zielwert window of a calculator window: one input solved for so that one result
// field shows a target, with the standard parts next to a target that is a part. It
// reads the calculator's fields and register; only its button "In das Fenster
// übernehmen" writes into the calculator, as a user would: the text, then "Rechnen".
#pragma once

#include <QPointer>
#include <QTimer>
#include <optional>
#include <vector>

#include "core/solver.h"
#include "core/standardvalues.h"
#include "shell/toolkit/childform.h"
#include "shell/toolkit/formwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {

class ZielwertWindow : public ChildForm {
    Q_OBJECT
public:
    ZielwertWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent = nullptr);

    const core::SolveAnswer& answer() const { return answer_; }
    QTableWidget* solutions() const { return table_; }

public slots:
    // Solves again from the calculator's fields and register as they stand now.
    void recompute();
    // Writes the chosen solution's text into the calculator window and presses "Rechnen".
    void apply();

private:
    void build();
    void chooseResult();
    void showAnswer(std::optional<double> target);
    void showStandardValues(std::optional<double> reference);
    void schedule() { pending_.start(); }
    int chosenResult() const;
    int chosenInput() const;
    std::vector<core::Series> seriesFor(core::Part part) const;

    QPointer<FormWindow> calculator_;
    std::vector<int> inputs_;
    std::vector<int> results_;
    QTimer pending_; // gathers a burst of edits into one solve
    core::SolveAnswer answer_;
    std::vector<const core::Trial*> rows_; // the table's rows

    QComboBox* result_ = nullptr;
    QLineEdit* target_ = nullptr;
    QComboBox* input_ = nullptr;
    QLabel* seriesLabel_ = nullptr;
    QComboBox* series_ = nullptr;
    QPushButton* below_ = nullptr;
    QPushButton* above_ = nullptr;
    QLabel* message_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::optional<core::Neighbours> neighbours_;
    // What the standard values are the neighbours of: the result as the window computes
    // it now, or the target the user typed; a standard value made the target keeps it,
    // so that both neighbours stay in sight.
    std::optional<double> reference_;
};

// The factory the window manager calls for a calculator window's Zielwert.
ChildForm* createZielwertWindow(const core::FormDescription& own, FormWindow& calculator);

} // namespace shell
