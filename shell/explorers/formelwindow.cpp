#include "shell/explorers/formelwindow.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/explanation.h"
#include "shell/explorers/formelview.h"
#include "shell/explorers/necjob.h"
#include "shell/toolkit/twips.h"

namespace shell {

FormelWindow::FormelWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent)
    : ChildForm(own, parent), calculator_(&calculator), view_(new FormelView(this))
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
    // Until a press computes, what is missing follows the fields as they are typed.
    for (const core::FieldSpec& field : calculator.description().fields)
        if (QLineEdit* edit = calculator.field(field.text))
            connect(edit, &QLineEdit::textChanged, this, &FormelWindow::followFields);
    refresh();
}

// A job still running is stopped: its nec2c is killed, nothing waits for it.
FormelWindow::~FormelWindow() = default;

void FormelWindow::refresh()
{
    if (!calculator_) return;
    const auto& last = calculator_->lastCalculation();
    if (last) {
        askNec(last->ran ? necQuestion(calculator_->description(), last->fields, last->reg) : std::nullopt);
        display(core::explain(calculator_->description(), last->fields, last->reg, true));
    } else {
        display(core::explain(calculator_->description(), calculator_->fieldTexts(), calculator_->reg(), false));
    }
}

void FormelWindow::askNec(std::optional<NecQuestion> question)
{
    if (question == necQuestion_) return; // the same numbers: the answer stands, or is on its way
    necJob_.reset();                      // a newer calculation: the older answer is never shown
    necQuestion_ = question;
    necLine_.clear();
    if (!question) return;
    const QString executable = necExecutable();
    if (executable.isEmpty()) {
        necLine_ = qs(kNecMissing);
        return;
    }
    necLine_ = qs(kNecRunning);
    necJob_ = std::make_unique<NecJob>(*question, executable);
    connect(necJob_.get(), &NecJob::answered, this, [this](const QString& line) {
        necLine_ = line;
        display(explanation_);
    });
}

void FormelWindow::followFields()
{
    if (!calculator_) return;
    const auto& last = calculator_->lastCalculation();
    if (last && last->ran) return; // the numbers of that press stay until the next one
    display(core::explain(calculator_->description(), calculator_->fieldTexts(), calculator_->reg(), false));
}

// The register may have changed in another window meanwhile.
void FormelWindow::setActiveChild(bool /*active*/)
{
    followFields();
}

void FormelWindow::display(const core::Explanation& explanation)
{
    explanation_ = explanation;
    core::Explanation shown = explanation;
    if (necQuestion_ && !necLine_.isEmpty())
        for (core::ExplainedResult& result : shown.results)
            if (result.text == necQuestion_->resultText)
                result.accuracy += (result.accuracy.empty() ? "" : " ") + necLine_.toStdString();
    if (shown.results.empty()) {
        view_->setPlainText(QStringLiteral("Für dieses Fenster ist keine Formel hinterlegt."));
        view_->setAccessibleDescription(view_->toPlainText());
        shownHtml_.clear();
        return;
    }
    const QString html = qs(core::toHtml(shown));
    if (html == shownHtml_) return; // keeps the reader's selection
    shownHtml_ = html;
    const int scroll = view_->verticalScrollBar()->value();
    view_->setHtml(html);
    view_->verticalScrollBar()->setValue(scroll); // keep the reader's place at a new press
    view_->setAccessibleDescription(qs(core::toSpeech(shown)));
}

ChildForm* createFormelWindow(const core::FormDescription& own, FormWindow& calculator)
{
    return new FormelWindow(own, calculator);
}

} // namespace shell
