// Values of parts that can be bought: the E series of resistors, capacitors and
// inductors, and the nominal diameters of enamelled copper wire.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace core {

enum class Series { E6, E12, E24, E48, E96, E192, Wire };

// The series' values in one decade, from 1 up to below 10 (the wire: every nominal
// diameter in mm, no decades).
std::span<const double> seriesValues(Series series);
std::string_view seriesName(Series series); // "E12", "Drahtdurchmesser"

// The standard values next to x: the largest at or below it and the smallest at or
// above it (both the same where x is one), and the nearer of the two by ratio (the
// geometric midpoint decides). Nothing for x <= 0, a non-finite x, or a wire
// diameter outside the table.
struct Neighbours {
    double below = 0;
    double above = 0;
    double nearest = 0;
};
std::optional<Neighbours> standardNeighbours(Series series, double x);

} // namespace core
