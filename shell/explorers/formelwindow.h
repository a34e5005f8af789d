// The "Formel" window of a calculator window: each result's formula, its legend and
// the calculation with the numbers of the calculator's last "Rechnen", as rich text
// that follows the calculator at every press.
#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "core/explanation.h"
#include "shell/explorers/neccomparison.h"
#include "shell/toolkit/childform.h"
#include "shell/toolkit/formwindow.h"

class QTextBrowser;

namespace shell {

class NecJob;

class FormelWindow : public ChildForm {
    Q_OBJECT
public:
    // `own`: the description of the Formel kind (its caption and design size).
    FormelWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent = nullptr);
    ~FormelWindow() override;

    QTextBrowser* view() const { return view_; }

    void setActiveChild(bool active) override;

public slots:
    // Shows the calculator's last calculation, or its formulas before the first one.
    void refresh();
    // Shows what the fields as they stand lack, unless a press has computed.
    void followFields();

private:
    void display(const core::Explanation& explanation);
    // Asks NEC-2 about the calculation shown, unless it was asked already.
    void askNec(std::optional<NecQuestion> question);

    QString shownHtml_;
    core::Explanation explanation_; // as shown, without NEC-2's line
    // The loading coil and the lengthening: NEC-2's line for the calculation shown.
    std::optional<NecQuestion> necQuestion_;
    QString necLine_;
    std::unique_ptr<NecJob> necJob_;
    QPointer<FormWindow> calculator_;
    QTextBrowser* view_ = nullptr;
};

ChildForm* createFormelWindow(const core::FormDescription& own, FormWindow& calculator);

} // namespace shell
