// The chi-square statistic and its tail through the incomplete gamma function: a power series
// below x = a + 1, a continued fraction (modified Lentz) above, where each converges fast.
#include "sim/ChiSquare.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace sim {

namespace {

constexpr int kMaxTerms = 1000;
constexpr double kEpsilon = 1e-15;
constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;

// e^-x x^a / Γ(a), the factor both expansions share, taken in logarithms against overflow.
double Prefactor(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

// P(a, x) = 1 - Q(a, x) by its series.
double LowerBySeries(double a, double x) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n < kMaxTerms && std::abs(term) > std::abs(sum) * kEpsilon; ++n) {
    term *= x / (a + n);
    sum += term;
  }
  return sum * Prefactor(a, x);
}

double UpperByContinuedFraction(double a, double x) {
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double fraction = d;
  for (int n = 1; n < kMaxTerms; ++n) {
    const double an = -n * (n - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    fraction *= step;
    if (std::abs(step - 1) < kEpsilon) break;
  }
  return fraction * Prefactor(a, x);
}

}  // namespace

double ChiSquareStatistic(const FaceCounts& counts) {
  const int64_t throws = std::accumulate(counts.begin(), counts.end(), int64_t{0});
  if (throws == 0) return 0;
  const double expected = static_cast<double>(throws) / static_cast<double>(counts.size());
  double statistic = 0;
  for (const int64_t count : counts) {
    const double off = static_cast<double>(count) - expected;
    statistic += off * off / expected;
  }
  return statistic;
}

double RegularizedUpperGamma(double a, double x) {
  if (x <= 0) return 1;
  if (x < a + 1) return 1 - LowerBySeries(a, x);
  return UpperByContinuedFraction(a, x);
}

double ChiSquarePValue(double statistic, int degreesOfFreedom) {
  return RegularizedUpperGamma(degreesOfFreedom / 2.0, statistic / 2.0);
}

}  // namespace sim
