// The plot of a Verlauf window, as the program sees it. The plot lives in a module of
// its own (shell/plot/) that is loaded only when the first Verlauf window opens: the
// plotting library pulls in the print support and its libraries, which would cost
// every start of the program. The module knows this header and Qt, nothing else.
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace shell {

// One axis of the plot: the range it shows and whether it is logarithmic.
struct PlotAxis {
    double lower = 0, upper = 1;
    bool logarithmic = false;
    bool operator==(const PlotAxis&) const = default;
};

class SweepPlot {
public:
    virtual ~SweepPlot() = default;

    // The plot's widget; it belongs to the parent it was made for, and deleting it
    // deletes this object.
    virtual QWidget* widget() = 0;

    // The axes, as the window chose them for the curve; the plot does not rescale itself.
    virtual void setAxes(const PlotAxis& x, const PlotAxis& y) = 0;
    // One point per row; a value that is NaN is a gap, drawn as a break in the curve.
    virtual void setCurve(std::span<const double> x, std::span<const double> y) = 0;
    virtual void setTitles(const QString& x, const QString& y) = 0;
    // The calculator window's operating point, or none.
    virtual void setOperatingPoint(std::optional<QPointF> point) = 0;
    // Called with the row of the point under the mouse cursor, or -1 when there is none.
    virtual void setReadOff(std::function<void(int row)> handler) = 0;

    // What the plot shows, read back from it.
    virtual int drawnPoints() const = 0; // points of the curve that are not gaps
    virtual PlotAxis axisX() const = 0;
    virtual PlotAxis axisY() const = 0;
    virtual QString titleX() const = 0;
    virtual QString titleY() const = 0;
    virtual std::optional<QPointF> operatingPoint() const = 0;
    virtual QRect plotArea() const = 0;               // the area inside the axes
    virtual QPointF pixelOf(QPointF point) const = 0; // where a point is drawn
};

// The module's one entry point: a new plot as a child of the parent.
using CreateSweepPlot = SweepPlot* (*)(QWidget* parent);
inline constexpr char kCreateSweepPlot[] = "funkrechner_create_sweep_plot";

} // namespace shell
