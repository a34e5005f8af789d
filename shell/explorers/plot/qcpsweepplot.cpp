// The Verlauf window's plot, drawn by QCustomPlot: one curve with breaks at the gaps,
// linear or logarithmic axes, the operating point and a cursor that reads off a point.
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

#include "shell/explorers/sweepplot.h"

namespace {

constexpr int kDottedUpTo = 25;

bool isDark(const QColor& background)
{
    return background.lightnessF() < 0.5;
}

class QcpSweepPlot : public QCustomPlot, public shell::SweepPlot {
public:
    explicit QcpSweepPlot(QWidget* parent) : QCustomPlot(parent)
    {
        setObjectName(QStringLiteral("diagramm"));
        setAccessibleName(QStringLiteral("Diagramm"));
        setLocale(QLocale::c()); // the program's numbers: "." as the decimal point
        setMouseTracking(true);
        setMinimumSize(240, 160);

        curve_ = addGraph();
        curve_->setLineStyle(QCPGraph::lsLine);
        marker_ = addGraph();
        marker_->setLineStyle(QCPGraph::lsNone);
        marker_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 9));

        cursor_ = new QCPItemTracer(this);
        cursor_->setGraph(nullptr);
        cursor_->setStyle(QCPItemTracer::tsCircle);
        cursor_->setSize(11);
        cursor_->setVisible(false);
        for (QCPAxis* axis : {xAxis, yAxis})
            axis->grid()->setVisible(true);
        applyPalette();
    }

    QWidget* widget() override { return this; }

    void setAxes(const shell::PlotAxis& x, const shell::PlotAxis& y) override
    {
        for (auto [axis, wanted] : {std::pair{xAxis, x}, std::pair{yAxis, y}}) {
            setScale(axis, wanted.logarithmic);
            // The library draws no range beyond its own limits.
            axis->setRange(std::clamp(wanted.lower, -QCPRange::maxRange, QCPRange::maxRange),
                           std::clamp(wanted.upper, -QCPRange::maxRange, QCPRange::maxRange));
        }
        cursor_->setVisible(false);
        replot(rpQueuedReplot);
    }

    void setCurve(std::span<const double> x, std::span<const double> y) override
    {
        x_.assign(x.begin(), x.end());
        y_.assign(y.begin(), y.end());
        QVector<QCPGraphData> data;
        data.reserve(qsizetype(x_.size()));
        for (std::size_t i = 0; i < x_.size(); ++i)
            data.append(QCPGraphData(x_[i], y_[i]));
        // A downward sweep arrives with falling keys; sorting is the graph's own.
        curve_->data()->set(data, std::is_sorted(x_.begin(), x_.end()));
        // A sweep of a few steps shows its steps; a single one would draw no line at all.
        curve_->setScatterStyle(drawnPoints() <= kDottedUpTo ? QCPScatterStyle(QCPScatterStyle::ssDisc, 5)
                                                             : QCPScatterStyle());
        cursor_->setVisible(false);
        replot(rpQueuedReplot);
    }

    void setTitles(const QString& x, const QString& y) override
    {
        xAxis->setLabel(x);
        yAxis->setLabel(y);
        replot(rpQueuedReplot);
    }

    void setOperatingPoint(std::optional<QPointF> point) override
    {
        operating_ = point;
        marker_->data()->clear();
        if (point) marker_->addData(point->x(), point->y());
        replot(rpQueuedReplot);
    }

    void setReadOff(std::function<void(int)> handler) override { readOff_ = std::move(handler); }

    int drawnPoints() const override
    {
        int n = 0;
        for (auto it = curve_->data()->constBegin(); it != curve_->data()->constEnd(); ++it)
            n += std::isfinite(it->key) && std::isfinite(it->value);
        return n;
    }
    shell::PlotAxis axisX() const override { return axisOf(xAxis); }
    shell::PlotAxis axisY() const override { return axisOf(yAxis); }
    QString titleX() const override { return xAxis->label(); }
    QString titleY() const override { return yAxis->label(); }
    std::optional<QPointF> operatingPoint() const override
    {
        if (marker_->data()->isEmpty()) return std::nullopt;
        const QCPGraphData& p = *marker_->data()->constBegin();
        return QPointF(p.key, p.value);
    }
    QRect plotArea() const override { return axisRect()->rect(); }
    QPointF pixelOf(QPointF point) const override
    {
        return {xAxis->coordToPixel(point.x()), yAxis->coordToPixel(point.y())};
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QCustomPlot::changeEvent(event);
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) applyPalette();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        QCustomPlot::mouseMoveEvent(event);
        showReadOff(nearestRow(event->position().x()));
    }

    void leaveEvent(QEvent* event) override
    {
        QCustomPlot::leaveEvent(event);
        showReadOff(-1);
    }

private:
    // The theme's colours: the plot stands on the fields' background with their ink,
    // so it is legible under a light and a dark theme alike. The curve and the
    // operating point take a darker or a lighter hue as the background asks.
    void applyPalette()
    {
        const QColor background = palette().color(QPalette::Base);
        const QColor ink = palette().color(QPalette::Text);
        const bool dark = isDark(background);
        QColor grid = ink;
        grid.setAlphaF(0.25);
        setBackground(background);
        for (QCPAxis* axis : {xAxis, yAxis}) {
            axis->setBasePen(QPen(ink));
            axis->setTickPen(QPen(ink));
            axis->setSubTickPen(QPen(ink));
            axis->setTickLabelColor(ink);
            axis->setLabelColor(ink);
            axis->setTickLabelFont(font());
            axis->setLabelFont(font());
            axis->grid()->setPen(QPen(grid, 0, Qt::DotLine));
            axis->grid()->setSubGridPen(QPen(Qt::NoPen));
        }
        curve_->setPen(QPen(dark ? QColor(0x8c, 0xb8, 0xff) : QColor(0x1f, 0x4e, 0x9c), 1.5));
        const QColor point = dark ? QColor(0xff, 0x9a, 0x5c) : QColor(0xb0, 0x30, 0x00);
        marker_->setPen(QPen(point));
        marker_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, point, point, 9));
        cursor_->setPen(QPen(ink, 1.5));
        replot(rpQueuedReplot);
    }

    void setScale(QCPAxis* axis, bool logarithmic)
    {
        if (logarithmic == (axis->scaleType() == QCPAxis::stLogarithmic)) return;
        axis->setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        axis->setTicker(logarithmic ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                                    : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        axis->setNumberFormat(QStringLiteral("gb"));
    }

    static shell::PlotAxis axisOf(const QCPAxis* axis)
    {
        return {axis->range().lower, axis->range().upper, axis->scaleType() == QCPAxis::stLogarithmic};
    }

    // The row whose point lies nearest to the cursor across, among those drawn.
    int nearestRow(double pixelX) const
    {
        if (!axisRect()->rect().contains(int(pixelX), axisRect()->rect().center().y())) return -1;
        int best = -1;
        double bestDistance = 0;
        for (std::size_t i = 0; i < x_.size(); ++i) {
            if (!std::isfinite(y_[i])) continue;
            const double d = std::abs(xAxis->coordToPixel(x_[i]) - pixelX);
            if (best < 0 || d < bestDistance) best = int(i), bestDistance = d;
        }
        return best;
    }

    void showReadOff(int row)
    {
        if (row >= 0) cursor_->position->setCoords(x_[std::size_t(row)], y_[std::size_t(row)]);
        if (cursor_->visible() || row >= 0) {
            cursor_->setVisible(row >= 0);
            replot(rpQueuedReplot);
        }
        if (readOff_) readOff_(row);
    }

    QCPGraph* curve_ = nullptr;
    QCPGraph* marker_ = nullptr;
    QCPItemTracer* cursor_ = nullptr;
    std::vector<double> x_, y_;
    std::optional<QPointF> operating_;
    std::function<void(int)> readOff_;
};

} // namespace

extern "C" Q_DECL_EXPORT shell::SweepPlot* funkrechner_create_sweep_plot(QWidget* parent)
{
    return new QcpSweepPlot(parent);
}
