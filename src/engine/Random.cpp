#include "engine/Random.h"

#include <utility>

namespace engine {

int Random::Range(int min, int max) {
  if (min > max) std::swap(min, max);
  if (min == max) return min;
  return std::uniform_int_distribution<int>(min, max)(generator_);
}

float Random::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  const double unit = Value01();
  return static_cast<float>(min + (max - min) * unit);
}

double Random::Value01() {
  // 53 random bits over 2^53 - 1 makes both ends reachable: a closed interval.
  constexpr uint64_t kTop = (uint64_t{1} << 53) - 1;
  return static_cast<double>(generator_() >> 11) / static_cast<double>(kTop);
}

}  // namespace engine
