#include "shell/toolkit/formwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>

#include "core/explanation.h"
#include "shell/toolkit/keypad.h"
#include "shell/toolkit/shapecanvas.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

bool resolve(core::Choice choice, bool automatic)
{
    return choice == core::Choice::Auto ? automatic : choice == core::Choice::Yes;
}

// The base font comes from windowFont(), which has installed the stand-ins for
// missing fonts.
QFont fontFor(const core::Font& spec, QFont font)
{
    if (!spec.family.empty()) font.setFamily(qs(spec.family));
    if (spec.pointSize > 0) font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    return font;
}

// The thin lines that a form draws on its own surface.
class LineLayer : public QWidget {
public:
    LineLayer(const std::vector<core::LineSpec>& lines, QWidget* parent) : QWidget(parent), lines_(lines)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
        for (const core::LineSpec& line : lines_) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), line.widthPixels * kTwipsPerPixel));
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        }
    }

private:
    const std::vector<core::LineSpec>& lines_;
};

// A menu entry's text with its key after a tab, as Qt writes its own standard
// entries ("&Kopieren\tStrg+C"); screen readers read the key from there.
QString entryTextWithKey(const QAction& entry)
{
    if (entry.shortcut().isEmpty() || QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        return entry.text();
    return entry.text() + QLatin1Char('\t') + entry.shortcut().toString(QKeySequence::NativeText);
}

// Where a button read a field other than it stands, the field says so to the mouse
// and to a screen reader. The sentence quotes what the user typed: a text that Qt
// would take for markup is escaped, so that the tooltip shows it as typed.
void setReadingNote(QLineEdit* edit, const QString& note)
{
    edit->setToolTip(Qt::mightBeRichText(note) ? Qt::convertFromPlainText(note, Qt::WhiteSpaceNormal) : note);
    edit->setAccessibleDescription(note);
}

} // namespace

FormWindow::FormWindow(const core::FormDescription& description, core::Module1& reg, QWidget* parent)
    : ChildForm(description, parent), reg_(reg)
{
    const QFont formFont = windowFont();
    setFont(formFont);
    fillBackground(this, toQColor(description.background));

    QWidget* firstStop = nullptr;
    QWidget* previousStop = nullptr;
    auto chainTab = [&firstStop, &previousStop](QWidget* widget) {
        if (previousStop)
            setTabOrder(previousStop, widget);
        else
            firstStop = widget;
        previousStop = widget;
    };

    for (const core::FieldSpec& spec : description.fields) {
        const bool input = spec.role == core::Role::Input;
        const int labelLeft = spec.labelLeft >= 0 ? spec.labelLeft : description.labelLeft;
        const int fieldLeft = spec.fieldLeft >= 0 ? spec.fieldLeft : description.fieldLeft;
        const int fieldWidth = spec.fieldWidth >= 0 ? spec.fieldWidth : description.fieldWidth;
        const int labelWidth = spec.labelWidth >= 0 ? spec.labelWidth : fieldLeft - labelLeft - 30;

        auto* label = new QLabel(qs(spec.label), this);
        label->setObjectName(qs(spec.labelName));
        label->setGeometry(toPixels(core::TwipsRect{labelLeft, spec.top, labelWidth, description.fieldHeight}));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        core::Font labelFont = spec.labelFont;
        labelFont.bold = resolve(spec.bold, !input);
        label->setFont(fontFor(labelFont, formFont));
        fillBackground(label, toQColor(description.background));
        labels_.push_back(label);

        auto* edit = new QLineEdit(qs(spec.initialText), this);
        edit->setObjectName(QStringLiteral("Text%1").arg(spec.text));
        edit->setGeometry(toPixels(core::TwipsRect{fieldLeft, spec.top, fieldWidth, description.fieldHeight}));
        edit->setAccessibleName(qs(spec.label).trimmed());
        label->setBuddy(edit);
        KeypadDecimalPoint::install(edit);
        if (resolve(spec.tabStop, input)) {
            edit->setFocusPolicy(Qt::StrongFocus);
            chainTab(edit);
        } else {
            edit->setFocusPolicy(Qt::ClickFocus);
        }
        if (input) {
            connect(edit, &QLineEdit::returnPressed, this, &FormWindow::compute);
            // A reading note speaks of the text that a press read; new text makes it stale.
            connect(edit, &QLineEdit::textChanged, edit, [edit] { setReadingNote(edit, {}); });
        }
        fields_[spec.text] = edit;
    }

    for (const core::LabelSpec& spec : description.labels) {
        auto* label = new QLabel(qs(spec.text), this);
        label->setObjectName(qs(spec.name));
        label->setGeometry(toPixels(spec.rect));
        label->setFont(fontFor(spec.font, formFont));
        label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        fillBackground(label, toQColor(spec.ownBackground ? spec.background : description.background));
        labels_.push_back(label);
    }

    for (const core::PictureSpec& spec : description.pictures) {
        auto* canvas = new ShapeCanvas(spec.shapes, this);
        canvas->setObjectName(qs(spec.name));
        canvas->setGeometry(toPixels(spec.rect));
        canvas->setFont(formFont);
        canvas->setAccessibleName(qs(spec.description));
        canvas->setAccessibleDescription(qs(spec.description));
        fillBackground(canvas, toQColor(spec.background));
    }

    // A window without a caption is still named for screen readers: by its heading,
    // the first of its own labels.
    if (description.caption.empty() && !description.labels.empty())
        setAccessibleName(qs(description.labels.front().text).trimmed());

    if (!description.lines.empty()) {
        auto* layer = new LineLayer(description.lines, this);
        layer->setGeometry(rect());
    }

    for (const core::ButtonSpec& spec : description.buttons) {
        auto* button = new QPushButton(qs(spec.caption), this);
        button->setObjectName(qs(spec.name));
        button->setGeometry(toPixels(spec.rect));
        button->setAutoDefault(false);
        switch (spec.action) {
        case core::Action::Compute:
            connect(button, &QPushButton::clicked, this, &FormWindow::compute);
            chainTab(button);
            break;
        case core::Action::TakeOver:
            button->setFocusPolicy(Qt::ClickFocus);
            connect(button, &QPushButton::clicked, this, &FormWindow::takeOver);
            break;
        case core::Action::Copy:
            button->setFocusPolicy(Qt::ClickFocus);
            button->setVisible(false); // shown while the window is the active one
            connect(button, &QPushButton::clicked, this, &FormWindow::copyRequested);
            break;
        }
        buttons_.push_back(button);
    }

    // The cursor starts where the Tab key starts: the first input, which is not
    // always the top field (a field that opens with its value is no tab stop).
    if (firstStop) firstStop->setFocus(Qt::OtherFocusReason);
}

QLineEdit* FormWindow::field(int textNumber) const
{
    const auto it = fields_.find(textNumber);
    return it == fields_.end() ? nullptr : it->second;
}

QPushButton* FormWindow::button(const QString& name) const
{
    for (QPushButton* b : buttons_)
        if (b->objectName() == name) return b;
    return nullptr;
}

QPushButton* FormWindow::buttonFor(core::Action action) const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (description().buttons[i].action == action) return buttons_[i];
    return nullptr;
}

void FormWindow::setActiveChild(bool active)
{
    if (QPushButton* copy = buttonFor(core::Action::Copy)) copy->setVisible(active);
}

void FormWindow::setTint(const core::Colour& colour)
{
    const QColor tint = toQColor(colour);
    fillBackground(this, tint);
    for (QLabel* label : labels_)
        fillBackground(label, tint);
}

void FormWindow::addFieldMenuEntries(const QList<QAction*>& entries)
{
    if (fieldMenuEntries_.isEmpty()) {
        for (const auto& [number, edit] : fields_) {
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(edit, &QLineEdit::customContextMenuRequested, this, [this, edit](QPoint at) {
                QMenu* menu = edit->createStandardContextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addSeparator();
                // Entries of this menu's own, made as the standard ones are. Qt keeps one
                // accessibility object per action, bound to the first menu that showed it:
                // an action shared by every menu is lost to screen readers once that first
                // menu is gone.
                for (QAction* shared : std::as_const(fieldMenuEntries_)) {
                    QAction* entry = menu->addAction(entryTextWithKey(*shared));
                    entry->setEnabled(shared->isEnabled());
                    connect(entry, &QAction::triggered, shared, [shared] { shared->trigger(); });
                }
                menu->popup(edit->mapToGlobal(at));
            });
        }
    }
    fieldMenuEntries_ << entries;
}

QString explorerTitle(const QString& explorerCaption, const QString& calculatorCaption, int copyNumber)
{
    QString title = explorerCaption.simplified() + QStringLiteral(" – ") + calculatorCaption.simplified();
    if (copyNumber > 0) title += QStringLiteral(" (Kopie %1)").arg(copyNumber);
    return title;
}

QString explorerTitle(std::string_view explorerCaption, const FormWindow& calculator)
{
    return explorerTitle(qs(explorerCaption), qs(calculator.description().caption), calculator.copyNumber());
}

core::Fields FormWindow::fieldTexts() const
{
    core::Fields fields;
    for (const auto& [number, edit] : fields_)
        fields[number] = edit->text().toStdString();
    return fields;
}

void FormWindow::writeFields(const core::Fields& before, const core::Fields& after)
{
    for (const auto& [number, edit] : fields_)
        if (after[number] != before[number]) edit->setText(QString::fromStdString(after[number]));
}

void FormWindow::compute()
{
    if (!description().compute) return;
    const core::Fields before = fieldTexts();
    core::Fields after = before;
    Calculation calculation{before, reg_, false};
    const bool ran = core::calculate(description(), after, reg_);
    calculation.ran = ran;
    last_ = std::move(calculation);
    writeFields(before, after);
    // Notes come with a press, not as the user types: half-typed numbers ("4,", "1E",
    // "-") would raise one at every key, and the note speaks of the same reading as the
    // numbers that the Formel window shows for this press. A field that the calculation
    // emptied keeps its note: it tells why.
    for (const core::FieldNote& n : core::readingNotes(description(), before))
        setReadingNote(field(n.text), qs(n.note));
    if (ran && description().focusAfterCompute != 0) {
        if (QLineEdit* target = field(description().focusAfterCompute)) {
            target->setFocus(Qt::OtherFocusReason);
            if (QPushButton* rechnen = buttonFor(core::Action::Compute)) setTabOrder(target, rechnen);
        }
    }
    emit computed();
}

void FormWindow::takeOver()
{
    const core::Fields before = fieldTexts();
    core::Fields after = before;
    core::takeOver(description(), after, reg_);
    writeFields(before, after);
    // The fields that the take-over stored as it read them; one filled from the
    // register shows the register's value, nothing typed.
    for (const core::FieldNote& n : core::readingNotes(description(), before)) {
        const auto& exchanged = description().slotInputs;
        const bool read = std::any_of(exchanged.begin(), exchanged.end(),
                                      [&n](const core::SlotInput& input) { return input.text == n.text; });
        if (read && after[n.text] == before[n.text]) setReadingNote(field(n.text), qs(n.note));
    }
}

} // namespace shell
