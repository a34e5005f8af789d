// Drawings put together from parts that several pictures share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/formdescription.h"

namespace further {

// The shapes of all parts, one after the other, as one table fixed at compile time.
template <std::size_t... N> constexpr auto joinShapes(const std::array<core::Shape, N>&... parts)
{
    std::array<core::Shape, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

} // namespace further
