// What a user sees of every window kind under a light and a dark desktop theme:
// texts and lines stand out from the background they are drawn on, captions fit
// their title bars, the menu's separators are plain lines.
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <map>

#include "calculators/registry.h"
#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/explorers/formelwindow.h"
#include "shell/explorers/sweepmodel.h"
#include "shell/explorers/sweepplot.h"
#include "shell/explorers/verlaufwindow.h"
#include "shell/explorers/zielwertwindow.h"
#include "shell/startup/appicon.h"
#include "shell/toolkit/formwindow.h"
#include "shell/toolkit/printsurface.h"
#include "shell/toolkit/shapecanvas.h"
#include "shell/toolkit/titlefont.h"
#include "shell/toolkit/twips.h"
#include "tests/support/darkpalette.h"

using shell::MainWindow;

namespace {

// Every window kind, and the kinds that can be copied.
QStringList allKinds(bool copyableOnly = false)
{
    QStringList kinds;
    for (const calculators::WindowKind& kind : calculators::windowKinds())
        if (!copyableOnly || kind.form->copyCounter) kinds << shell::qs(kind.name());
    return kinds;
}

// Shows the main window and, on a cleared desktop, the window of this kind alone; a
// window that explores a calculator window with the resonance window it explores,
// after the worked example was computed there.
QMdiSubWindow* showAlone(MainWindow& window, const QString& kind)
{
    if (!guitest::showActive(&window)) return nullptr;
    shell::WindowManager& windows = window.windows();
    windows.clearDesktop();
    const calculators::WindowKind* row = calculators::findKind(kind.toStdString());
    if (!row || !row->explores()) return windows.show(kind);
    QMdiSubWindow* form1 = windows.show("Form1");
    guitest::type(guitest::formOf(form1), 1, "10");
    guitest::type(guitest::formOf(form1), 2, "100");
    guitest::press(guitest::formOf(form1), "Command1");
    return windows.explore(form1, kind);
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Within an area of a rendered window: the background is the colour most of its
// pixels show, the ink the pixel that stands out most from it.
struct Measured {
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 1;
};

Measured measure(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Measured m;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most) most = count, m.background = rgb;
    for (const auto& [rgb, count] : counts)
        if (const double r = contrast(rgb, m.background); r > m.ratio) m.ratio = r, m.ink = rgb;
    return m;
}

// WCAG asks at least 4.5 : 1 for text; lines and drawing elements are held to the same.
// The areas that fall short, each with its colours.
QStringList lowContrast(const QImage& image, const std::vector<std::pair<QString, QRect>>& areas)
{
    QStringList faults;
    for (const auto& [what, area] : areas) {
        const Measured m = measure(image, area);
        if (m.ratio < 4.5)
            faults << QString("%1: %2 on %3, %4 : 1")
                          .arg(what, QColor(m.ink).name(), QColor(m.background).name())
                          .arg(m.ratio, 0, 'f', 1);
    }
    return faults;
}

// The areas that carry a text or a line of the window's own, each named for the report.
std::vector<std::pair<QString, QRect>> textAndLineAreas(shell::ChildForm* form)
{
    std::vector<std::pair<QString, QRect>> areas;
    auto inForm = [form](QWidget* w, QRect r) { return r.translated(w->mapTo(form, QPoint(0, 0))); };

    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            areas.emplace_back(label->objectName() + " \"" + label->text() + '"', inForm(label, label->rect()));

    for (shell::PrintSurface* surface : form->findChildren<shell::PrintSurface*>())
        for (const shell::PrintSurface::Printed& line : surface->printed())
            if (!line.text.trimmed().isEmpty() && line.top + line.height <= surface->height())
                areas.emplace_back("printed \"" + line.text.trimmed() + '"',
                                   inForm(surface, QRect(0, line.top, surface->width(), line.height)));

    for (QListWidget* list : form->findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row) {
            const QRect r = list->visualItemRect(list->item(row));
            if (!list->item(row)->text().trimmed().isEmpty() && list->viewport()->rect().contains(r))
                areas.emplace_back("entry \"" + list->item(row)->text().trimmed() + '"', inForm(list->viewport(), r));
        }

    // Shapes in twips, with a margin of background round each.
    auto pixelsOf = [](int left, int top, int width, int height) {
        return QRect(int(std::floor(left / 15.0)), int(std::floor(top / 15.0)), int(std::ceil(width / 15.0)) + 1,
                     int(std::ceil(height / 15.0)) + 1)
            .adjusted(-2, -2, 2, 2);
    };
    for (shell::ShapeCanvas* canvas : form->findChildren<shell::ShapeCanvas*>())
        for (const core::Shape& shape : canvas->shapes()) {
            QRect r;
            switch (shape.kind) {
            case core::Shape::Kind::Line:
                r = pixelsOf(std::min(shape.x1, shape.x2), std::min(shape.y1, shape.y2), std::abs(shape.x2 - shape.x1),
                             std::abs(shape.y2 - shape.y1));
                break;
            case core::Shape::Kind::FilledCircle:
                r = pixelsOf(shape.x1 - shape.x2, shape.y1 - shape.x2, 2 * shape.x2, 2 * shape.x2);
                break;
            default:
                r = pixelsOf(shape.x1, shape.y1, shape.x2, shape.y2);
            }
            const QString what =
                shape.kind == core::Shape::Kind::Text
                    ? "text \"" + QString::fromUtf8(shape.text.data(), qsizetype(shape.text.size())) + '"'
                    : QString("shape at %1, %2").arg(shape.x1).arg(shape.y1);
            areas.emplace_back(canvas->objectName() + ' ' + what, inForm(canvas, r.intersected(canvas->rect())));
        }

    // The lines a form draws on its own surface, such as the transformer's band dividers.
    if (auto* calculator = qobject_cast<shell::FormWindow*>(form))
        for (const core::LineSpec& line : calculator->description().lines)
            areas.emplace_back(QString::fromUtf8(line.name.data(), qsizetype(line.name.size())),
                               pixelsOf(std::min(line.x1, line.x2), std::min(line.y1, line.y2),
                                        std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1))
                                   .intersected(form->rect()));
    return areas;
}

// The paragraphs of rich text in view (the Formel window's).
std::vector<std::pair<QString, QRect>> paragraphAreas(shell::ChildForm* form)
{
    std::vector<std::pair<QString, QRect>> areas;
    for (QTextBrowser* view : form->findChildren<QTextBrowser*>()) {
        QTextDocument* document = view->document();
        const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QRect area =
                document->documentLayout()->blockBoundingRect(block).toAlignedRect().translated(-scrolled);
            if (block.text().trimmed().isEmpty() || !view->viewport()->rect().contains(area)) continue;
            areas.emplace_back("paragraph \"" + block.text().left(40) + '"',
                               area.translated(view->viewport()->mapTo(form, QPoint(0, 0))));
        }
    }
    return areas;
}

// What a Verlauf window draws besides its labels: the table's headings and cells, the
// plot's tick labels and axis titles on either side of its area, the curve and the
// operating point.
std::vector<std::pair<QString, QRect>> verlaufAreas(shell::VerlaufWindow* window)
{
    std::vector<std::pair<QString, QRect>> areas;
    auto inWindow = [window](QWidget* w, QRect r) { return r.translated(w->mapTo(window, QPoint(0, 0))); };
    QTableView* table = window->table();
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        areas.emplace_back("heading " + QString::number(column),
                           inWindow(header, QRect(header->sectionViewportPosition(column), 0,
                                                  header->sectionSize(column), header->height())));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < header->count(); ++column)
            areas.emplace_back(QString("cell %1, %2").arg(row).arg(column),
                               inWindow(table->viewport(), table->visualRect(table->model()->index(row, column))));

    shell::SweepPlot* plot = window->plot();
    const QRect inside = plot->plotArea();
    QWidget* canvas = plot->widget();
    areas.emplace_back("y axis", inWindow(canvas, QRect(0, inside.top(), inside.left(), inside.height())));
    areas.emplace_back("x axis", inWindow(canvas, QRect(inside.left(), inside.bottom() + 1, inside.width(),
                                                        canvas->height() - inside.bottom() - 1)));
    auto around = [&](QPointF point) {
        return inWindow(canvas, QRect(point.toPoint() - QPoint(4, 4), QSize(9, 9)).intersected(inside));
    };
    const core::SweepTable& rows = window->model().table();
    for (std::size_t row = 0; row < rows.rows.size(); row += rows.rows.size() / 4)
        if (const auto& value = rows.rows[row].results.front().value)
            areas.emplace_back("curve at row " + QString::number(row),
                               around(plot->pixelOf({rows.rows[row].inputValue, *value})));
    if (const auto point = plot->operatingPoint()) areas.emplace_back("operating point", around(plot->pixelOf(*point)));
    return areas;
}

// What a Zielwert window shows besides its labels: the table's headings and the cells
// of its answers, and the captions of its buttons.
std::vector<std::pair<QString, QRect>> zielwertAreas(shell::ZielwertWindow* window)
{
    std::vector<std::pair<QString, QRect>> areas;
    auto inWindow = [window](QWidget* w, QRect r) { return r.translated(w->mapTo(window, QPoint(0, 0))); };
    QTableWidget* table = window->solutions();
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        areas.emplace_back("heading " + QString::number(column),
                           inWindow(header, QRect(header->sectionViewportPosition(column), 0,
                                                  header->sectionSize(column), header->height())));
        for (int row = 0; row < table->rowCount(); ++row)
            areas.emplace_back(QString("cell %1, %2").arg(row).arg(column),
                               inWindow(table->viewport(), table->visualItemRect(table->item(row, column))));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isVisible())
            areas.emplace_back("button \"" + button->text() + '"',
                               inWindow(button, button->rect().adjusted(4, 4, -4, -4)));
    return areas;
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
private slots:
    void contrast_data();
    void contrast();
    void verlaufContrast_data();
    void verlaufContrast();
    void formelWindowContrast_data();
    void formelWindowContrast();
    void zielwertContrast_data();
    void zielwertContrast();
    void menuSeparatorsArePlainLines();
    void captionsFitTheirTitleBars_data();
    void captionsFitTheirTitleBars();
    void rcFilterResultLabelLooksLikeTheOtherBoldLabels_data();
    void rcFilterResultLabelLooksLikeTheOtherBoldLabels();
    void smallIconIsCrisp_data();
    void smallIconIsCrisp();

private:
    QPalette original_ = QApplication::palette();
};

void TestLegibility::contrast_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("copy");
    for (const bool dark : {false, true}) {
        for (const QString& kind : allKinds())
            QTest::addRow("%s %s", qPrintable(kind), dark ? "dark" : "light") << kind << dark << false;
        for (const QString& kind : allKinds(true))
            QTest::addRow("%s copy %s", qPrintable(kind), dark ? "dark" : "light") << kind << dark << true;
    }
}

void TestLegibility::contrast()
{
    QFETCH(QString, kind);
    QFETCH(bool, dark);
    QFETCH(bool, copy);
    QApplication::setPalette(dark ? darkDesktopPalette() : original_);
    auto restore = qScopeGuard([this] { QApplication::setPalette(original_); });

    MainWindow window;
    QMdiSubWindow* sub = showAlone(window, kind);
    QVERIFY(sub);
    if (copy) sub = window.windows().makeCopy(sub);
    QVERIFY(sub);
    shell::ChildForm* form = shell::WindowManager::content(sub);
    QCoreApplication::processEvents(); // a Verlauf window sweeps once the events run
    const QImage image = form->grab().toImage();

    auto areas = textAndLineAreas(form);
    if (auto* verlauf = qobject_cast<shell::VerlaufWindow*>(form)) {
        QVERIFY(verlauf->plot());
        for (auto& area : verlaufAreas(verlauf))
            areas.push_back(std::move(area));
    }
    for (auto& area : paragraphAreas(form))
        areas.push_back(std::move(area));
    QVERIFY(!areas.empty());
    const QStringList faults = lowContrast(image, areas);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLegibility::verlaufContrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The Verlauf window stands on the theme's colours: its table, labels, axes, curve
// and operating point against the plot's background, under either theme.
void TestLegibility::verlaufContrast()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkDesktopPalette() : original_);
    auto restore = qScopeGuard([this] { QApplication::setPalette(original_); });

    core::Module1 reg;
    reg.startUp();
    shell::FormWindow calculator(*calculators::findForm("Form1"), reg);
    calculator.field(1)->setText("10");
    calculator.field(2)->setText("100");
    calculator.compute();
    const core::FormDescription own{.name = "Verlauf", .caption = "Verlauf", .client = {10800, 7200}};
    std::unique_ptr<shell::ChildForm> form(shell::createVerlaufWindow(own, calculator));
    auto* window = qobject_cast<shell::VerlaufWindow*>(form.get());
    QVERIFY(window && window->plot());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QVERIFY(window->plot()->operatingPoint());
    const QImage image = window->grab().toImage();

    auto areas = textAndLineAreas(window);
    for (auto& area : verlaufAreas(window))
        areas.push_back(std::move(area));
    const QStringList faults = lowContrast(image, areas);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLegibility::zielwertContrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("light") << false;
    QTest::addRow("dark") << true;
}

// The Zielwert window on the crossover, with the standard values of its capacitor in
// sight: labels, fields, buttons and the answers' table under either theme.
void TestLegibility::zielwertContrast()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkDesktopPalette() : original_);
    auto restore = qScopeGuard([this] { QApplication::setPalette(original_); });

    core::Module1 reg;
    reg.startUp();
    shell::FormWindow calculator(*calculators::findForm("Form23"), reg);
    calculator.field(1)->setText("8");
    calculator.field(2)->setText("3000");
    calculator.compute();
    const core::FormDescription own{.name = "Zielwert", .caption = "Zielwert", .client = {9000, 5400}};
    std::unique_ptr<shell::ChildForm> form(shell::createZielwertWindow(own, calculator));
    auto* window = qobject_cast<shell::ZielwertWindow*>(form.get());
    QVERIFY(window);
    window->findChild<QComboBox*>("ergebnis")->setCurrentIndex(1); // C: a part
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QVERIFY(window->solutions()->rowCount() > 0);
    const QImage image = window->grab().toImage();

    auto areas = textAndLineAreas(window);
    for (auto& area : zielwertAreas(window))
        areas.push_back(std::move(area));
    const QStringList faults = lowContrast(image, areas);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLegibility::formelWindowContrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("light") << false;
    QTest::addRow("dark") << true;
}

// The Formel window's rich text, each paragraph measured: the theme's text on the
// theme's base, headings, italics, sub- and superscripts included.
void TestLegibility::formelWindowContrast()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkDesktopPalette() : original_);
    auto restore = qScopeGuard([this] { QApplication::setPalette(original_); });

    core::Module1 reg;
    reg.startUp();
    shell::FormWindow calculator(*calculators::findForm("Form10"), reg);
    const QStringList inputs{"14.17", "1.2", "0.1", "5", "11.249"};
    for (int i = 0; i < inputs.size(); ++i)
        guitest::type(&calculator, i + 1, inputs[i]);
    guitest::press(&calculator, QStringLiteral("Command1"));
    const core::FormDescription own{.name = "Formel", .caption = "Formel", .client = {8400, 6600}};
    std::unique_ptr<shell::ChildForm> formel(shell::createFormelWindow(own, calculator));
    formel->resize(1000, 2000); // every paragraph in view
    formel->show();
    auto* view = formel->findChild<QTextBrowser*>();
    QVERIFY(view);
    const QImage image = view->viewport()->grab().toImage();

    QStringList faults;
    int measured = 0;
    QTextDocument* document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRect area = document->documentLayout()->blockBoundingRect(block).toAlignedRect();
        if (block.text().trimmed().isEmpty() || !view->viewport()->rect().contains(area)) continue;
        ++measured;
        const Measured m = measure(image, area);
        if (m.ratio < 4.5)
            faults << QString("\"%1\": %2 on %3, %4 : 1")
                          .arg(block.text().left(40), QColor(m.ink).name(), QColor(m.background).name())
                          .arg(m.ratio, 0, 'f', 1);
    }
    QVERIFY2(measured >= 8, qPrintable(QString::number(measured)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLegibility::menuSeparatorsArePlainLines()
{
    MainWindow window;
    auto* auswahl = window.menuBar()->findChild<QMenu*>("auswahl");
    QVERIFY(auswahl);
    QStringList separators;
    for (QAction* entry : auswahl->actions()) {
        if (!entry->isSeparator()) continue;
        separators << entry->objectName();
        QCOMPARE(entry->text(), QString());
    }
    QCOMPARE(separators, (QStringList{"trennlinie1", "trennlinie2", "trenn3", "trenn4"}));
}

void TestLegibility::captionsFitTheirTitleBars_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QFont>("titleFont");
    // The default style's title font, and the larger one that GNOME's theme sets.
    const QFont standard = QApplication::font("QMdiSubWindowTitleBar");
    const QFont gnome(QStringLiteral("DejaVu Sans"), 10);
    for (const QString& kind : allKinds()) {
        QTest::addRow("%s default", qPrintable(kind)) << kind << standard;
        QTest::addRow("%s gnome", qPrintable(kind)) << kind << gnome;
    }
}

// A caption keeps the theme's title font while it fits and is set smaller only as
// far as needed; the window keeps its width.
void TestLegibility::captionsFitTheirTitleBars()
{
    QFETCH(QString, kind);
    QFETCH(QFont, titleFont);
    const QFont original = QApplication::font("QMdiSubWindowTitleBar");
    QApplication::setFont(titleFont, "QMdiSubWindowTitleBar");
    auto restore = qScopeGuard([&original] { QApplication::setFont(original, "QMdiSubWindowTitleBar"); });

    MainWindow window;
    QMdiSubWindow* sub = showAlone(window, kind);
    QVERIFY(sub);
    const QSize outer = sub->size();
    const QString caption = sub->windowTitle();
    if (caption.isEmpty()) QSKIP("no caption");
    const int space = shell::titleSpace(sub);
    // A child window draws its caption in the title bar font of the application,
    // or in a font set on the window itself.
    const QFont drawn = sub->testAttribute(Qt::WA_SetFont) ? sub->font() : titleFont;
    const double width = QFontMetricsF(drawn).horizontalAdvance(caption);
    QVERIFY2(width <= space, qPrintable(QString("\"%1\": %2 px in %3 px").arg(caption).arg(width).arg(space)));
    if (QFontMetricsF(titleFont).horizontalAdvance(caption) <= space) {
        QCOMPARE(drawn.pointSizeF(), titleFont.pointSizeF());
    } else {
        QFont larger = drawn;
        larger.setPointSizeF(larger.pointSizeF() + 0.5);
        QVERIFY(QFontMetricsF(larger).horizontalAdvance(caption) > space);
    }
    QCOMPARE(sub->size(), outer);
}

void TestLegibility::rcFilterResultLabelLooksLikeTheOtherBoldLabels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("low-pass") << "Form26";
    QTest::newRow("high-pass") << "Form27";
}

// The label asks for Tahoma 9 bold, which Debian lacks: its stand-in is the face of
// the other bold labels, and the text about as wide as in their font.
void TestLegibility::rcFilterResultLabelLooksLikeTheOtherBoldLabels()
{
    QFETCH(QString, kind);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* filter = shell::WindowManager::content(window.windows().show(kind));
    auto* resonance = shell::WindowManager::content(window.windows().show("Form1"));
    QLabel* result = filter->findChild<QLabel*>("Label4");
    QLabel* otherBold = resonance->findChild<QLabel*>("Label3");
    QVERIFY(result && otherBold);
    QVERIFY(otherBold->font().bold());

    const QFontInfo shown(result->font());
    QCOMPARE(shown.family(), QFontInfo(otherBold->font()).family());
    QVERIFY(shown.bold());
    const double width = QFontMetricsF(result->font()).horizontalAdvance(result->text());
    const double asOthers = QFontMetricsF(otherBold->font()).horizontalAdvance(result->text());
    QVERIFY2(std::abs(width / asOthers - 1) < 0.12,
             qPrintable(QString("%1 px against %2 px").arg(width).arg(asOthers)));
    QVERIFY(width <= result->width());
}

void TestLegibility::smallIconIsCrisp_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("24") << 24;
}

// A title bar's icon: most of its ink falls on whole pixels, in full strength against
// its light ground, instead of blurring into grey.
void TestLegibility::smallIconIsCrisp()
{
    QFETCH(int, size);
    const QImage icon = shell::applicationIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    // Inside its frame; the ground is the colour most pixels there show.
    const QRect inside = icon.rect().adjusted(size / 8, size / 8, -size / 8, -size / 8);
    const QRgb ground = measure(icon, inside).background;
    int ink = 0, blurred = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double r = ::contrast(icon.pixel(x, y), ground);
            ink += r >= 7;
            blurred += r > 1.5 && r < 7;
        }
    QVERIFY2(ink >= size * 2, qPrintable(QString("%1 ink pixels").arg(ink)));
    QVERIFY2(blurred * 2 <= ink, qPrintable(QString("%1 blurred against %2 ink pixels").arg(blurred).arg(ink)));
}

QTEST_MAIN(TestLegibility)
#include "test_legibility.moc"
