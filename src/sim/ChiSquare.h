// Pearson's chi-square test of a die's face counts against six equally likely faces.
#pragma once

#include <array>
#include <cstdint>

namespace sim {

using FaceCounts = std::array<int64_t, 6>;  // face n at n-1

inline constexpr int kFaceDegreesOfFreedom = 5;

// The sum over faces of (count - expected)^2 / expected; 0 when nothing was thrown.
double ChiSquareStatistic(const FaceCounts& counts);

// Q(a, x) = Γ(a, x) / Γ(a), the regularized upper incomplete gamma function, for a > 0, x >= 0.
double RegularizedUpperGamma(double a, double x);

// The chance that a fair die gives a statistic of at least `statistic`.
double ChiSquarePValue(double statistic, int degreesOfFreedom = kFaceDegreesOfFreedom);

}  // namespace sim
