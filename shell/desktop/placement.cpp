#include "shell/desktop/placement.h"

#include <algorithm>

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

QRect placeBeside(QRect other, QSize size, QSize minimum, QSize area)
{
    constexpr int gap = 4;
    size = size.boundedTo(area);
    minimum = minimum.boundedTo(size);
    // The free rooms beside the other window, in the order they are tried.
    enum Side { Right, Left, Below, Above };
    const QRect rooms[] = {
        {QPoint(other.right() + 1 + gap, 0), QPoint(area.width() - 1, area.height() - 1)},
        {QPoint(0, 0), QPoint(other.left() - 1 - gap, area.height() - 1)},
        {QPoint(0, other.bottom() + 1 + gap), QPoint(area.width() - 1, area.height() - 1)},
        {QPoint(0, 0), QPoint(area.width() - 1, other.top() - 1 - gap)},
    };
    // Next to the other window along the side, aligned with its top or left edge.
    auto placeIn = [&other](Side side, const QRect& room, QSize sized) {
        const int x = side == Left    ? room.right() + 1 - sized.width()
                      : side == Right ? room.left()
                                      : std::clamp(other.left(), room.left(), room.right() + 1 - sized.width());
        const int y = side == Above   ? room.bottom() + 1 - sized.height()
                      : side == Below ? room.top()
                                      : std::clamp(other.top(), room.top(), room.bottom() + 1 - sized.height());
        return QRect(QPoint(x, y), sized);
    };
    auto fits = [](const QRect& room, QSize sized) {
        return room.width() >= sized.width() && room.height() >= sized.height();
    };

    for (Side side : {Right, Left, Below, Above})
        if (fits(rooms[side], size)) return placeIn(side, rooms[side], size);

    std::optional<Side> best;
    for (Side side : {Right, Left, Below, Above}) {
        const QRect& room = rooms[side];
        if (!fits(room, minimum)) continue;
        if (!best || room.width() * room.height() > rooms[*best].width() * rooms[*best].height()) best = side;
    }
    if (best) return placeIn(*best, rooms[*best], size.boundedTo(rooms[*best].size()));

    const int x = std::clamp(other.right() + 1 + gap, 0, std::max(0, area.width() - size.width()));
    const int y = std::clamp(other.top(), 0, std::max(0, area.height() - size.height()));
    return {QPoint(x, y), size};
}

core::TwipsRect mainWindowGeometry(core::TwipsSize screen)
{
    return {300, 300, screen.width - 600, screen.height - 500};
}

} // namespace shell
