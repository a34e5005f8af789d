#include "shell/explorers/zielwertwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/fieldheader.h"
#include "core/numberrules.h"
#include "core/sweepfields.h"
#include "shell/toolkit/keypad.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

const core::FieldSpec* fieldOf(const core::FormDescription& form, int text)
{
    for (const core::FieldSpec& field : form.fields)
        if (field.text == text) return &field;
    return nullptr;
}

QString headingOf(const core::FormDescription& form, int text)
{
    return QString::fromStdString(core::fieldHeader(form, text));
}

QString shown(double value)
{
    return QString::fromStdString(core::displayNumber(value)).trimmed();
}

QString percent(double deviation)
{
    return (deviation > 0 ? QStringLiteral("+") : QString()) + QString::number(deviation, 'f', 2) +
           QStringLiteral(" %");
}

// The target as typed, read as strictly as the Verlauf window's own fields: the whole
// text one number, a comma taken as the decimal mark.
std::optional<double> readTarget(const QString& typed, QString& why)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        why = QStringLiteral("Bitte einen Zielwert eingeben.");
        return std::nullopt;
    }
    const std::optional<double> value = core::strictNumber(text.toStdString());
    if (value) return value;
    // Digits the parse could take, yet no double holds: a word of its own.
    std::string bytes = text.toStdString();
    std::replace(bytes.begin(), bytes.end(), ',', '.');
    double ignored = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), ignored);
    if (error == std::errc::result_out_of_range && end == bytes.data() + bytes.size())
        why = QStringLiteral("Zielwert „%1“ ist zu groß oder zu klein für eine Rechnung.").arg(text);
    else
        why = QStringLiteral("Zielwert „%1“ ist keine Zahl.").arg(text);
    return std::nullopt;
}

} // namespace

ZielwertWindow::ZielwertWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent)
    : ChildForm(own, parent), calculator_(&calculator), inputs_(core::sweepableInputs(calculator.description())),
      results_(core::resultFields(calculator.description()))
{
    setWindowTitle(explorerTitle(own.caption, calculator));
    setMinimumSize(480, 320);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(toPixels(own.client).expandedTo(minimumSize()));

    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &ZielwertWindow::recompute);
    build();
    connect(&calculator, &FormWindow::computed, this, &ZielwertWindow::schedule);
    chooseResult();
    recompute();
}

void ZielwertWindow::build()
{
    const core::FormDescription& form = calculator_->description();

    result_ = new QComboBox(this);
    result_->setObjectName(QStringLiteral("ergebnis"));
    result_->setAccessibleName(QStringLiteral("Ergebnis"));
    for (const int text : results_)
        result_->addItem(headingOf(form, text));
    target_ = new QLineEdit(this);
    target_->setObjectName(QStringLiteral("zielwert"));
    target_->setAccessibleName(QStringLiteral("Zielwert"));
    KeypadDecimalPoint::install(target_);
    input_ = new QComboBox(this);
    input_->setObjectName(QStringLiteral("gesucht"));
    input_->setAccessibleName(QStringLiteral("Gesucht"));
    for (const int text : inputs_)
        input_->addItem(headingOf(form, text));

    // The standard parts next to the target, where the result is a part.
    series_ = new QComboBox(this);
    series_->setObjectName(QStringLiteral("reihe"));
    series_->setAccessibleName(QStringLiteral("Normreihe"));
    below_ = new QPushButton(this);
    below_->setObjectName(QStringLiteral("darunter"));
    above_ = new QPushButton(this);
    above_->setObjectName(QStringLiteral("darueber"));
    auto* standard = new QHBoxLayout;
    standard->addWidget(series_);
    standard->addWidget(below_, 1);
    standard->addWidget(above_, 1);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Ergebnis"), result_);
    fields->addRow(QStringLiteral("Zielwert"), target_);
    seriesLabel_ = new QLabel(QStringLiteral("Normwerte"), this);
    seriesLabel_->setBuddy(series_);
    fields->addRow(seriesLabel_, standard);
    fields->addRow(QStringLiteral("Gesucht"), input_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("meldung"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("loesungen"));
    table_->setAccessibleName(QStringLiteral("Lösungen"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setWordWrap(false);
    // The corner button selects the whole table; it has no caption to be read.
    if (auto* corner = table_->findChild<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("Alles auswählen"));

    apply_ = new QPushButton(QStringLiteral("In das Fenster übernehmen"), this);
    apply_->setObjectName(QStringLiteral("uebernehmen"));
    apply_->setToolTip(
        QStringLiteral("Schreibt die gewählte Lösung, sonst die erste, in das Fenster und rechnet dort."));
    apply_->setAccessibleDescription(apply_->toolTip());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    connect(result_, &QComboBox::currentIndexChanged, this, [this] {
        chooseResult();
        schedule();
    });
    connect(input_, &QComboBox::currentIndexChanged, this, [this] { schedule(); });
    connect(target_, &QLineEdit::textChanged, this, [this] { schedule(); });
    connect(target_, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString why;
        reference_ = readTarget(text, why);
    });
    connect(series_, &QComboBox::currentIndexChanged, this, [this] { schedule(); });
    connect(below_, &QPushButton::clicked, this, [this] {
        if (neighbours_) target_->setText(shown(neighbours_->below));
    });
    connect(above_, &QPushButton::clicked, this, [this] {
        if (neighbours_) target_->setText(shown(neighbours_->above));
    });
    connect(apply_, &QPushButton::clicked, this, &ZielwertWindow::apply);
}

int ZielwertWindow::chosenResult() const
{
    const int index = result_->currentIndex();
    return index >= 0 && std::size_t(index) < results_.size() ? results_[std::size_t(index)] : 0;
}

int ZielwertWindow::chosenInput() const
{
    const int index = input_->currentIndex();
    return index >= 0 && std::size_t(index) < inputs_.size() ? inputs_[std::size_t(index)] : 0;
}

std::vector<core::Series> ZielwertWindow::seriesFor(core::Part part) const
{
    using core::Series;
    switch (part) {
    case core::Part::Resistance:
        return {Series::E12, Series::E24, Series::E96};
    case core::Part::Capacitance:
    case core::Part::Inductance:
        return {Series::E6, Series::E12, Series::E24};
    case core::Part::WireDiameter:
        return {Series::Wire};
    case core::Part::None:
        break;
    }
    return {};
}

// A new result starts from what "Rechnen" would show in it now, so that the standard
// parts next to the window's own result show at once.
void ZielwertWindow::chooseResult()
{
    if (!calculator_ || chosenResult() == 0) return;
    const core::FormDescription& form = calculator_->description();
    const core::FieldSpec* field = fieldOf(form, chosenResult());
    const std::vector<core::Series> series = seriesFor(field ? field->part : core::Part::None);
    {
        const QSignalBlocker block(series_);
        series_->clear();
        for (const core::Series s : series)
            series_->addItem(QString::fromUtf8(core::seriesName(s)), int(s));
        if (series.size() > 1) series_->setCurrentIndex(1); // E12 or E24: the drawer's rows
    }
    for (QWidget* w : std::initializer_list<QWidget*>{seriesLabel_, series_, below_, above_})
        w->setVisible(!series.empty());

    const int input = chosenInput() != 0 ? chosenInput() : (inputs_.empty() ? 0 : inputs_.front());
    const core::OperatingPoint now = core::operatingPoint(form, calculator_->fieldTexts(), calculator_->reg(), input);
    const auto index = std::size_t(result_->currentIndex());
    const QSignalBlocker block(target_);
    reference_ = index < now.results.size() ? now.results[index] : std::nullopt;
    target_->setText(reference_ ? shown(*reference_) : QString());
}

void ZielwertWindow::recompute()
{
    pending_.stop();
    answer_ = {};
    rows_.clear();
    if (!calculator_ || chosenResult() == 0 || chosenInput() == 0) return;

    QString why;
    const std::optional<double> target = readTarget(target_->text(), why);
    showStandardValues(reference_);
    if (target) {
        const core::FormDescription& form = calculator_->description();
        const core::Fields fields = calculator_->fieldTexts();
        const auto [from, to] = core::defaultSolveRange(form, fields, calculator_->reg(), chosenInput());
        answer_ = core::solve(form, fields, calculator_->reg(), {chosenResult(), *target, chosenInput(), from, to});
        why = QString::fromStdString(answer_.reason);
    }
    message_->setText(why);
    message_->setVisible(!why.isEmpty());
    showAnswer(target);
}

void ZielwertWindow::showStandardValues(std::optional<double> reference)
{
    neighbours_.reset();
    if (series_->count() > 0 && reference)
        neighbours_ = core::standardNeighbours(core::Series(series_->currentData().toInt()), *reference);
    below_->setEnabled(neighbours_.has_value());
    above_->setEnabled(neighbours_.has_value());
    if (!neighbours_) {
        below_->setText(QStringLiteral("darunter: –"));
        above_->setText(QStringLiteral("darüber: –"));
    } else {
        below_->setText(
            QStringLiteral("darunter: %1 (%2)")
                .arg(shown(neighbours_->below), percent(core::offTargetPercent(neighbours_->below, *reference))));
        above_->setText(
            QStringLiteral("darüber: %1 (%2)")
                .arg(shown(neighbours_->above), percent(core::offTargetPercent(neighbours_->above, *reference))));
    }
    below_->setAccessibleDescription(QStringLiteral("Der Normwert darunter wird der Zielwert."));
    above_->setAccessibleDescription(QStringLiteral("Der Normwert darüber wird der Zielwert."));
}

void ZielwertWindow::showAnswer(std::optional<double> target)
{
    const core::FormDescription& form = calculator_->description();
    QStringList headers{headingOf(form, chosenInput())};
    for (const int text : results_)
        headers << headingOf(form, text);
    headers << QStringLiteral("Abweichung");
    QStringList rowNames;
    for (const core::Solution& solution : answer_.solutions) {
        if (solution.kind == core::Solution::Kind::Exact) {
            rowNames << QStringLiteral("genau");
            rows_.push_back(&solution.trials.front());
        } else {
            rowNames << QStringLiteral("knapp darunter") << QStringLiteral("knapp darüber");
            for (const core::Trial& t : solution.trials)
                rows_.push_back(&t);
        }
    }
    table_->clear();
    table_->setColumnCount(int(headers.size()));
    table_->setRowCount(int(rows_.size()));
    table_->setHorizontalHeaderLabels(headers);
    table_->setVerticalHeaderLabels(rowNames);
    const int chosen = int(std::find(results_.begin(), results_.end(), chosenResult()) - results_.begin());
    for (int row = 0; row < int(rows_.size()); ++row) {
        const core::Trial& t = *rows_[std::size_t(row)];
        table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(t.input)));
        for (std::size_t k = 0; k < t.results.size(); ++k) {
            auto* item = new QTableWidgetItem(QString::fromStdString(t.results[k].text));
            if (int(k) == chosen) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(row, int(k) + 1, item);
        }
        const QString deviation = t.shown && target ? percent(core::offTargetPercent(*t.shown, *target)) : QString();
        table_->setItem(row, int(headers.size()) - 1, new QTableWidgetItem(deviation));
    }
    apply_->setEnabled(!rows_.empty());
}

// The row the user chose, or the first: most targets have one answer.
void ZielwertWindow::apply()
{
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    const int row = ranges.isEmpty() ? 0 : ranges.front().topRow();
    if (!calculator_ || row < 0 || std::size_t(row) >= rows_.size()) return;
    QLineEdit* field = calculator_->field(chosenInput());
    if (!field) return;
    field->setText(QString::fromStdString(rows_[std::size_t(row)]->input));
    calculator_->compute();
}

ChildForm* createZielwertWindow(const core::FormDescription& own, FormWindow& calculator)
{
    return new ZielwertWindow(own, calculator);
}

} // namespace shell
