// Coin figures as the game writes them: thousands separators, no decimals (12500 reads 12,500).
#pragma once

#include <cstdint>
#include <string>

namespace record {

std::string WithThousands(int64_t value);

}  // namespace record
