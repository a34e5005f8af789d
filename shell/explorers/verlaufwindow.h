// The Verlauf window of a calculator window: one input varied over a range, a table
// of every result and a plot of one of them, following the calculator live. It reads
// the calculator's fields and register and never writes into either.
#pragma once

#include <QPointer>
#include <QTimer>
#include <optional>
#include <vector>

#include "core/sweep.h"
#include "shell/toolkit/childform.h"
#include "shell/toolkit/formwindow.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSplitter;
class QTableView;

namespace shell {

class SweepModel;
class SweepPlot;

class VerlaufWindow : public ChildForm {
    Q_OBJECT
public:
    // `own` describes the Verlauf kind (its caption and design size).
    VerlaufWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent = nullptr);

    QTableView* table() const { return table_; }
    const SweepModel& model() const { return *model_; }
    SweepPlot* plot() const { return plot_; } // nullptr when the plot module is missing

    // Shows a computed sweep in the table and the plot.
    void showSweep(core::SweepTable table, core::OperatingPoint point);

public slots:
    // Sweeps again from the calculator's fields and register as they stand now.
    void recompute();
    // Puts the whole table on the clipboard, its numbers as the desktop's number format
    // reads them, so that a spreadsheet takes them as numbers.
    void copyTable();
    // Puts the whole table on the clipboard with the texts as the table shows them.
    void copyTableAsShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fitTable();
    void chooseInput();
    void updatePlot();
    void showReadOff(int row);
    void chooseMovingResult();
    QString header(int text) const;
    void schedule() { pending_.start(); }
    int chosenInput() const;

    QPointer<FormWindow> calculator_;
    std::vector<int> inputs_;  // the fields that can be varied, as in the combo box
    std::vector<int> results_; // the result fields
    QTimer pending_;           // gathers a burst of edits into one sweep

    QComboBox* input_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* steps_ = nullptr;
    QRadioButton* linear_ = nullptr;
    QRadioButton* logarithmic_ = nullptr;
    QComboBox* result_ = nullptr;
    QLabel* message_ = nullptr;
    QSplitter* resultsArea_ = nullptr;
    QTableView* table_ = nullptr;
    SweepModel* model_ = nullptr;
    SweepPlot* plot_ = nullptr;
    QLabel* readOff_ = nullptr;
    core::OperatingPoint point_;
    bool tableSized_ = false;   // the user moved the splitter; till then the window sizes the table
    bool resultChosen_ = false; // the user chose the plotted result; till then the window does
};

// The factory the window manager calls for a calculator window's Verlauf.
ChildForm* createVerlaufWindow(const core::FormDescription& own, FormWindow& calculator);

} // namespace shell
