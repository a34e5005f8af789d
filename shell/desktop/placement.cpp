#include "shell/desktop/placement.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace shell {

Placement placementFor(const calculators::WindowKind& kind, const core::Module1& reg, core::TwipsSize screen)
{
    if (const auto& place = kind.screenPlace) {
        return {double(screen.width) / place->widthDivisor + place->left,
                double(screen.height) / place->heightDivisor + place->top, place->outer};
    }
    // Every place that holds sets all four values; a later one wins.
    Placement placement;
    for (const calculators::FixedPlace& place : kind.places) {
        if (!place.whileGroup || reg.*calculators::groupFlag(*place.whileGroup) == 1) {
            placement = {double(place.outer.left), double(place.outer.top),
                         core::TwipsSize{place.outer.width, place.outer.height}};
        }
    }
    return placement;
}

namespace {

constexpr int kGap = 4; // between windows set side by side

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

qint64 overlap(const QRect& a, const QList<QRect>& rects)
{
    qint64 sum = 0;
    for (const QRect& r : rects)
        sum += overlap(a, r);
    return sum;
}

// The blank space between two windows, across plus down.
int distance(const QRect& a, const QRect& b)
{
    const int across = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int down = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return across + down;
}

// The largest window at most `size` with its top left corner at `corner` that keeps
// its gap to every one of `obstacles` and stays in `area`; null where not even
// `minimum` fits.
QRect grownFrom(QPoint corner, QSize size, QSize minimum, QSize area, const QList<QRect>& obstacles)
{
    QList<int> heights{std::min(size.height(), area.height() - corner.y())};
    for (const QRect& o : obstacles)
        if (o.top() > corner.y()) heights << std::min(size.height(), o.top() - kGap - corner.y());
    QRect best;
    for (const int height : heights) {
        if (height < minimum.height()) continue;
        int width = std::min(size.width(), area.width() - corner.x());
        for (const QRect& o : obstacles) {
            const bool inBand = o.top() - kGap < corner.y() + height && o.bottom() + kGap >= corner.y();
            if (!inBand || o.right() + kGap < corner.x()) continue;
            width = std::min(width, o.left() - kGap - corner.x());
        }
        if (width >= minimum.width() && qint64(width) * height > qint64(best.width()) * best.height())
            best = QRect(corner, QSize(width, height));
    }
    return best;
}

} // namespace

QRect placeExplorer(const ExplorerRoom& room)
{
    const QSize area = room.area.expandedTo(QSize(1, 1));
    const QSize size = room.size.boundedTo(area);
    const QSize minimum = room.minimum.boundedTo(size);
    const QList<QRect> own = QList<QRect>{room.calculator} + room.explorers;
    const QRect inside(QPoint(0, 0), area);

    // Beside the calculator window, then beside each of its explorers: to the right
    // and to the left, level with it, below and above; then every corner that the edges of
    // the windows open, row by row. A place of equal merit earlier in this list wins.
    QList<QRect> places;
    auto sideBySide = [&](const QRect& a, QSize sized) {
        const int level = std::clamp(a.top(), 0, std::max(0, area.height() - sized.height()));
        const int aligned = std::clamp(a.left(), 0, std::max(0, area.width() - sized.width()));
        places << QRect(QPoint(a.right() + 1 + kGap, level), sized)
               << QRect(QPoint(a.left() - kGap - sized.width(), level), sized)
               << QRect(QPoint(aligned, a.bottom() + 1 + kGap), sized)
               << QRect(QPoint(aligned, a.top() - kGap - sized.height()), sized);
    };
    for (const QRect& a : own)
        sideBySide(a, size);
    auto corners = [&](QSize sized) {
        QList<int> xs{0, area.width() - sized.width()}, ys{0, area.height() - sized.height()};
        for (const QRect& r : own + room.others) {
            xs << r.left() << r.right() + 1 + kGap << r.left() - kGap - sized.width();
            ys << r.top() << r.bottom() + 1 + kGap << r.top() - kGap - sized.height();
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        for (const int y : ys)
            for (const int x : xs)
                places << QRect(QPoint(x, y), sized);
    };
    corners(size);
    for (const QRect& a : own)
        sideBySide(a, minimum);
    corners(minimum);
    // Each of those corners once more with the window shrunk into what is free there.
    const qsizetype unshrunk = places.size();
    for (qsizetype i = 0; i < unshrunk; ++i) {
        if (!inside.contains(places[i].topLeft())) continue;
        if (const QRect grown = grownFrom(places[i].topLeft(), size, minimum, area, own); !grown.isNull())
            places << grown;
    }
    places << QRect(QPoint(0, 0), size);

    // What a place costs, most important first.
    auto cost = [&](const QRect& r) {
        return std::tuple(overlap(r, room.calculator), overlap(r, room.explorers), -qint64(r.width()) * r.height(),
                          overlap(r, room.others), distance(r, room.calculator));
    };
    std::optional<QRect> best;
    for (const QRect& place : places) {
        if (!inside.contains(place)) continue;
        if (!best || cost(place) < cost(*best)) best = place;
    }
    return *best;
}

core::TwipsRect mainWindowGeometry(core::TwipsSize screen)
{
    return {300, 300, screen.width - 600, screen.height - 500};
}

} // namespace shell
