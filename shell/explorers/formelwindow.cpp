#include "shell/explorers/formelwindow.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/explanation.h"
#include "shell/toolkit/twips.h"

namespace shell {

FormelWindow::FormelWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent)
    : ChildForm(own, parent), calculator_(&calculator), view_(new QTextBrowser(this))
{
    const QString title = explorerTitle(own.caption, calculator);
    setWindowTitle(title);
    setAccessibleName(title);

    // Unlike the calculators, it can be resized; ChildForm fixed its design size.
    setMinimumSize(toPixels(core::TwipsSize{3000, 2000}));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(toPixels(own.client));

    view_->setObjectName(QStringLiteral("Formel"));
    view_->setOpenLinks(false);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(&calculator, &FormWindow::computed, this, &FormelWindow::refresh);
    refresh();
}

void FormelWindow::refresh()
{
    if (!calculator_) return;
    const core::FormDescription& form = calculator_->description();
    const auto& last = calculator_->lastCalculation();
    const core::Explanation explanation =
        last ? core::explain(form, last->fields, last->reg, true)
             : core::explain(form, calculator_->fieldTexts(), calculator_->reg(), false);
    if (explanation.results.empty()) {
        view_->setPlainText(QStringLiteral("Für dieses Fenster ist keine Formel hinterlegt."));
        view_->setAccessibleDescription(view_->toPlainText());
        return;
    }
    const int scroll = view_->verticalScrollBar()->value();
    view_->setHtml(qs(core::toHtml(explanation)));
    view_->verticalScrollBar()->setValue(scroll); // keep the reader's place at a new press
    view_->setAccessibleDescription(qs(core::toSpeech(explanation)));
}

ChildForm* createFormelWindow(const core::FormDescription& own, FormWindow& calculator)
{
    return new FormelWindow(own, calculator);
}

} // namespace shell
