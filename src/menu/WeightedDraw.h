// The draw of a prize wheel: a slice picked with probability weight / total, on whole numbers so
// that every draw lands on a slice.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/Random.h"

namespace menu {

// The drawn slice's index, or nothing when the weights cannot be drawn from: a negative weight,
// or no weight at all. A slice of weight 0 is never drawn.
std::optional<size_t> DrawWeighted(std::span<const int> weights, engine::Random& random);

}  // namespace menu
