// The one place that includes Tweeny: its headers use uint32_t without including <cstdint>.
#pragma once

// The order is the point of this header.
// clang-format off
#include <cstdint>
#include <tweeny/tweeny.h>
// clang-format on
