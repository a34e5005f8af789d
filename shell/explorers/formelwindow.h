// The "Formel" window of a calculator window: each result's formula, its legend and
// the calculation with the numbers of the calculator's last "Rechnen", as rich text
// that follows the calculator at every press.
#pragma once

#include <QPointer>

#include "core/explanation.h"
#include "shell/toolkit/childform.h"
#include "shell/toolkit/formwindow.h"

class QTextBrowser;

namespace shell {

class FormelWindow : public ChildForm {
    Q_OBJECT
public:
    // `own`: the description of the Formel kind (its caption and design size).
    FormelWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent = nullptr);

    QTextBrowser* view() const { return view_; }

    void setActiveChild(bool active) override;

public slots:
    // Shows the calculator's last calculation, or its formulas before the first one.
    void refresh();
    // Shows what the fields as they stand lack, unless a press has computed.
    void followFields();

private:
    void display(const core::Explanation& explanation);

    QString shownHtml_;
    QPointer<FormWindow> calculator_;
    QTextBrowser* view_ = nullptr;
};

ChildForm* createFormelWindow(const core::FormDescription& own, FormWindow& calculator);

} // namespace shell
