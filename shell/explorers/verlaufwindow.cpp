#include "shell/explorers/verlaufwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>

#include "core/fieldheader.h"
#include "core/numberrules.h"
#include "core/sweepfields.h"
#include "shell/explorers/plotloader.h"
#include "shell/explorers/sweepcurve.h"
#include "shell/explorers/sweepmodel.h"
#include "shell/toolkit/keypad.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

// The table, scrolling sideways under its first column: the varied input stays in
// sight beside whichever results are scrolled into view. The first column is drawn by
// a second view over the left edge, on the same model and selection.
class SweepTableView : public QTableView {
public:
    explicit SweepTableView(QWidget* parent = nullptr) : QTableView(parent), frozen_(new QTableView(this))
    {
        frozen_->setObjectName(QStringLiteral("festeSpalte"));
        frozen_->setAccessibleName(QStringLiteral("Tabelle, feste Spalte"));
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->setCornerButtonEnabled(false); // under the main view's, which selects everything
        if (auto* corner = frozen_->findChild<QAbstractButton*>())
            corner->setAccessibleName(QStringLiteral("Alles auswählen"));
        frozen_->verticalHeader()->hide();
        frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen_->setFrameShape(QFrame::NoFrame);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setWordWrap(false);
        frozen_->setVerticalScrollMode(ScrollPerPixel);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        viewport()->stackUnder(frozen_);

        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            if (column != 0) return;
            frozen_->setColumnWidth(0, width);
            placeFrozen();
        });
        connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
                &QAbstractSlider::setValue);
    }

    void setModel(QAbstractItemModel* model) override
    {
        QTableView::setModel(model);
        frozen_->setModel(model);
        frozen_->setSelectionModel(selectionModel());
        connect(model, &QAbstractItemModel::modelReset, this, &SweepTableView::showFirstColumnOnly);
        showFirstColumnOnly();
    }

    // Rows of one height, on both views.
    void setRowHeight(int height)
    {
        for (QTableView* view : {static_cast<QTableView*>(this), frozen_}) {
            view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            view->verticalHeader()->setDefaultSectionSize(height);
        }
    }

    // Wide enough for the frozen input and the widest result beside it, so that a
    // table scrolled to its end shows each column whole.
    QSize sizeHint() const override
    {
        const int widest = widths_.size() > 1 ? *std::max_element(widths_.begin() + 1, widths_.end()) : 0;
        const int chrome = std::max(verticalHeader()->width(), verticalHeader()->sizeHint().width()) +
                           2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return {std::max(QTableView::sizeHint().width(), chrome + widths_.value(0) + widest),
                QTableView::sizeHint().height()};
    }

    // Each column as wide as its contents need; the last one may stretch beyond.
    void setColumnWidths(QList<int> widths)
    {
        widths_ = std::move(widths);
        for (int column = 0; column < widths_.size(); ++column)
            horizontalHeader()->resizeSection(column, widths_[column]);
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        placeFrozen();
    }

    // The row numbers' header widens and narrows with the count of rows.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        placeFrozen();
    }

    // Moving left onto a column hidden under the frozen one scrolls it into view.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = QTableView::moveCursor(action, modifiers);
        const int hidden = frozen_->columnWidth(0) - visualRect(current).left();
        if (action == MoveLeft && current.column() > 0 && hidden > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
        return current;
    }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override
    {
        if (index.column() > 0) QTableView::scrollTo(index, hint);
    }

private:
    void showFirstColumnOnly()
    {
        for (int column = 0; column < model()->columnCount(); ++column)
            frozen_->setColumnHidden(column, column > 0);
        frozen_->setColumnWidth(0, columnWidth(0));
        placeFrozen();
    }

    void placeFrozen()
    {
        frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                             viewport()->height() + horizontalHeader()->height());
    }

    QTableView* frozen_;
    QList<int> widths_;
};

QString shown(double value)
{
    return QString::fromStdString(core::displayNumber(value)).trimmed();
}

QLineEdit* numberField(const QString& name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAccessibleName(name);
    KeypadDecimalPoint::install(edit);
    return edit;
}

} // namespace

VerlaufWindow::VerlaufWindow(const core::FormDescription& own, FormWindow& calculator, QWidget* parent)
    : ChildForm(own, parent), calculator_(&calculator), inputs_(core::sweepableInputs(calculator.description())),
      results_(core::resultFields(calculator.description()))
{
    setWindowTitle(explorerTitle(own.caption, calculator));
    // Unlike the calculators, this window is resizable; its design size is where it starts.
    setMinimumSize(520, 360);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(toPixels(own.client).expandedTo(minimumSize()));

    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &VerlaufWindow::recompute);
    build();
    connect(&calculator, &FormWindow::computed, this, &VerlaufWindow::schedule);
    chooseInput();
    recompute();
}

void VerlaufWindow::build()
{
    input_ = new QComboBox(this);
    input_->setObjectName(QStringLiteral("eingabe"));
    input_->setAccessibleName(QStringLiteral("Eingabe"));
    for (const int text : inputs_)
        input_->addItem(header(text));
    from_ = numberField(QStringLiteral("von"), {}, this);
    to_ = numberField(QStringLiteral("bis"), {}, this);
    steps_ = numberField(QStringLiteral("Schritte"), QStringLiteral("100"), this);
    linear_ = new QRadioButton(QStringLiteral("linear"), this);
    logarithmic_ = new QRadioButton(QStringLiteral("logarithmisch"), this);
    logarithmic_->setChecked(true);
    linear_->setObjectName(QStringLiteral("linear"));
    logarithmic_->setObjectName(QStringLiteral("logarithmisch"));
    auto* scale = new QButtonGroup(this);
    scale->addButton(linear_);
    scale->addButton(logarithmic_);
    result_ = new QComboBox(this);
    result_->setObjectName(QStringLiteral("ergebnis"));
    result_->setAccessibleName(QStringLiteral("Ergebnis im Diagramm"));
    for (const int text : results_)
        result_->addItem(header(text));

    auto* range = new QHBoxLayout;
    auto addLabelled = [this, range](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        range->addWidget(label);
        range->addWidget(field, 1);
    };
    addLabelled(QStringLiteral("von"), from_);
    addLabelled(QStringLiteral("bis"), to_);
    addLabelled(QStringLiteral("Schritte"), steps_);
    range->addWidget(linear_);
    range->addWidget(logarithmic_);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Eingabe"), input_);
    fields->addRow(QStringLiteral("Bereich"), range);
    fields->addRow(QStringLiteral("Diagramm"), result_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("meldung"));
    message_->setWordWrap(true);
    message_->hide();

    model_ = new SweepModel(this);
    auto* table = new SweepTableView;
    table_ = table;
    table_->setObjectName(QStringLiteral("tabelle"));
    table_->setAccessibleName(QStringLiteral("Tabelle"));
    table_->setModel(model_);
    table_->setWordWrap(false);
    // Every row the same height, so a long table is laid out without measuring rows.
    table->setRowHeight(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);

    // Ctrl+C for a spreadsheet; the second entry for the texts as they stand here.
    auto* copy = new QAction(QStringLiteral("Tabelle kopieren"), this);
    copy->setObjectName(QStringLiteral("tabelleKopieren"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &VerlaufWindow::copyTable);
    auto* copyShown = new QAction(QStringLiteral("Tabelle kopieren (wie angezeigt)"), this);
    copyShown->setObjectName(QStringLiteral("tabelleWieAngezeigt"));
    copyShown->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyShown->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyShown, &QAction::triggered, this, &VerlaufWindow::copyTableAsShown);
    for (QAction* action : {copy, copyShown}) {
        addAction(action);
        table_->addAction(action);
    }
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The corner button selects the whole table; it has no caption to be read.
    if (auto* corner = table_->findChild<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("Alles auswählen"));

    resultsArea_ = new QSplitter(Qt::Horizontal, this);
    resultsArea_->setChildrenCollapsible(false);
    resultsArea_->addWidget(table_);
    auto* plotSide = new QWidget;
    auto* plotLayout = new QVBoxLayout(plotSide);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plot_ = createSweepPlot(plotSide);
    if (plot_) {
        plotLayout->addWidget(plot_->widget(), 1);
        plot_->setReadOff([this](int row) { showReadOff(row); });
    } else {
        auto* missing =
            new QLabel(QStringLiteral("Kein Diagramm: das Diagramm-Modul ließ sich nicht laden."), plotSide);
        missing->setObjectName(QStringLiteral("ohneDiagramm"));
        missing->setWordWrap(true);
        plotLayout->addWidget(missing, 1, Qt::AlignCenter);
    }
    readOff_ = new QLabel(plotSide);
    readOff_->setObjectName(QStringLiteral("ablesung"));
    readOff_->setMinimumHeight(readOff_->fontMetrics().height());
    plotLayout->addWidget(readOff_);
    resultsArea_->addWidget(plotSide);
    resultsArea_->setStretchFactor(0, 2);
    resultsArea_->setStretchFactor(1, 3);
    connect(resultsArea_, &QSplitter::splitterMoved, this, [this] { tableSized_ = true; });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addWidget(resultsArea_, 1);
    layout->addStretch(); // keeps the line at the top while the results are hidden

    connect(input_, &QComboBox::currentIndexChanged, this, [this] {
        chooseInput();
        schedule();
    });
    for (QLineEdit* edit : {from_, to_, steps_})
        connect(edit, &QLineEdit::textChanged, this, [this] { schedule(); });
    connect(scale, &QButtonGroup::buttonToggled, this, [this] { schedule(); });
    // The window changes the result only with this signal blocked: any change that
    // arrives here is the user's.
    connect(result_, &QComboBox::currentIndexChanged, this, [this] {
        resultChosen_ = true;
        updatePlot();
    });
}

int VerlaufWindow::chosenInput() const
{
    const int index = input_->currentIndex();
    return index >= 0 && std::size_t(index) < inputs_.size() ? inputs_[std::size_t(index)] : 0;
}

// A new input starts from a range of two decades round the value it holds now.
void VerlaufWindow::chooseInput()
{
    if (!calculator_ || chosenInput() == 0) return;
    const core::OperatingPoint now =
        core::operatingPoint(calculator_->description(), calculator_->fieldTexts(), calculator_->reg(), chosenInput());
    const bool positive = now.input && *now.input > 0;
    const QSignalBlocker blockFrom(from_), blockTo(to_);
    from_->setText(positive ? shown(*now.input / 10) : QStringLiteral("1"));
    to_->setText(positive ? shown(*now.input * 10) : QStringLiteral("100"));
}

void VerlaufWindow::recompute()
{
    pending_.stop();
    if (!calculator_ || chosenInput() == 0) return;
    const core::SweepFieldsReading range =
        core::readSweepFields(from_->text().toStdString(), to_->text().toStdString(), steps_->text().toStdString(),
                              logarithmic_->isChecked() ? core::SweepScale::Logarithmic : core::SweepScale::Linear);
    core::SweepPlan plan;
    if (range.error.empty()) plan = core::planSweep(range.request);
    const std::string& error = range.error.empty() ? plan.error : range.error;
    const std::string& line = error.empty() ? range.note : error;
    message_->setText(QString::fromStdString(line));
    message_->setVisible(!line.empty());
    resultsArea_->setVisible(error.empty());
    if (!error.empty()) return;

    const core::FormDescription& form = calculator_->description();
    const core::Fields fields = calculator_->fieldTexts();
    core::SweepTable table = core::sweep(form, fields, calculator_->reg(), chosenInput(), plan.inputs);
    showSweep(std::move(table), core::operatingPoint(form, fields, calculator_->reg(), chosenInput()));
}

void VerlaufWindow::showSweep(core::SweepTable table, core::OperatingPoint point)
{
    QStringList headers{header(table.input)};
    for (const int text : table.resultFields)
        headers << header(text);
    model_->setTable(std::move(table), headers);
    point_ = std::move(point);

    // Columns as wide as their headings or their texts, measured on a sample of rows
    // spread over the table, never row by row.
    const QFontMetrics headings = table_->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = table_->fontMetrics();
    const int rows = model_->rowCount();
    const int stride = std::max(1, rows / 64);
    QList<int> widths;
    for (int column = 0; column < headers.size(); ++column) {
        int width = headings.horizontalAdvance(headers[column]);
        for (int row = 0; row < rows; row += stride)
            width = std::max(width, cells.horizontalAdvance(model_->data(model_->index(row, column)).toString()));
        widths << width + 16;
    }
    static_cast<SweepTableView*>(table_)->setColumnWidths(std::move(widths));
    fitTable();
    readOff_->clear();
    if (!resultChosen_) chooseMovingResult();
    updatePlot();
}

void VerlaufWindow::showEvent(QShowEvent* event)
{
    ChildForm::showEvent(event);
    fitTable();
}

// Until the user moves the splitter, the table is as wide as its frozen input and its
// widest result, so that scrolled to its end it shows every column whole; the plot
// keeps the rest, and at least its minimum.
void VerlaufWindow::fitTable()
{
    if (tableSized_ || !resultsArea_->isVisible()) return;
    const int total = resultsArea_->width() - resultsArea_->handleWidth();
    const int plotMinimum = resultsArea_->widget(1)->minimumSizeHint().width();
    const QList<int> sizes = resultsArea_->sizes();
    const int wanted = std::min(std::max(table_->sizeHint().width(), sizes.value(0)), total - plotMinimum);
    if (wanted > sizes.value(0)) resultsArea_->setSizes({wanted, total - wanted});
}

QString VerlaufWindow::header(int text) const
{
    return QString::fromStdString(core::fieldHeader(calculator_ ? calculator_->description() : description(), text));
}

// Until the user chooses, the plot shows the first result that moves with the sweep;
// where none moves, the one it shows.
void VerlaufWindow::chooseMovingResult()
{
    const core::SweepTable& table = model_->table();
    for (std::size_t k = 0; k < table.resultFields.size(); ++k) {
        if (!moves(curveOf(table, k).y)) continue;
        const QSignalBlocker quiet(result_);
        result_->setCurrentIndex(int(k));
        return;
    }
}

void VerlaufWindow::updatePlot()
{
    const int chosen = result_->currentIndex();
    if (!plot_ || chosen < 0) return;
    const core::SweepTable& table = model_->table();
    const SweepCurve curve = curveOf(table, std::size_t(chosen));
    const PlotAxis x = inputAxis(curve.x, logarithmic_->isChecked());
    const PlotAxis y = axisFor(curve.y, spansDecades(curve.y));
    plot_->setAxes(x, y);
    plot_->setTitles(header(table.input), result_->currentText());
    plot_->setCurve(curve.x, curve.y);

    std::optional<QPointF> marked;
    if (std::size_t(chosen) < point_.results.size() && point_.input && point_.results[std::size_t(chosen)]) {
        const QPointF at(*point_.input, *point_.results[std::size_t(chosen)]);
        if ((!x.logarithmic || at.x() > 0) && (!y.logarithmic || at.y() > 0)) marked = at;
    }
    plot_->setOperatingPoint(marked);
}

void VerlaufWindow::showReadOff(int row)
{
    const int chosen = result_->currentIndex();
    if (row < 0 || row >= model_->rowCount() || chosen < 0) {
        readOff_->clear();
        return;
    }
    auto cell = [this, row](int column) {
        return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() + QStringLiteral(" = ") +
               model_->data(model_->index(row, column), Qt::DisplayRole).toString().trimmed();
    };
    readOff_->setText(cell(0) + QStringLiteral("   ") + cell(chosen + 1));
}

void VerlaufWindow::copyTable()
{
    QApplication::clipboard()->setText(model_->forSpreadsheet(QLocale().decimalPoint()));
}

void VerlaufWindow::copyTableAsShown()
{
    QApplication::clipboard()->setText(model_->toTabSeparated());
}

ChildForm* createVerlaufWindow(const core::FormDescription& own, FormWindow& calculator)
{
    return new VerlaufWindow(own, calculator);
}

} // namespace shell
