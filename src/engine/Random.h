// The engine's one random generator. Seedable, so a match replays exactly from its seed.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 5489u) : generator_(seed) {}
  void Seed(uint64_t seed) { generator_.seed(seed); }

  // Whole numbers from min to max, both included. An empty range (min == max) yields its one
  // value, and reversed bounds are read in order, so scene data can never reach undefined draws.
  int Range(int min, int max);
  // A real number in the closed interval [min, max].
  float Range(float min, float max);
  double Value01();

  std::mt19937_64& Generator() { return generator_; }

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
