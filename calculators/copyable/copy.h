// Where a copy of a copyable window goes: a tenth of its source's outer size to the
// right and downwards.
#pragma once

namespace copyable {

// Nearest whole number; a value exactly halfway goes to the even neighbour.
long roundHalfEven(double value);

struct CopyOffset {
    long dx = 0, dy = 0;
};

// Width and height of the source window in twips.
CopyOffset copyOffset(double widthTwips, double heightTwips);

} // namespace copyable
