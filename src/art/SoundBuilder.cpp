// Builds a mono sound effect from enveloped tones and noise bursts, then scales it to a safe peak.
#include "art/SoundBuilder.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// 0.45 x 44100 = 19845 Hz. Partials at or above this are left out, since anything past half the
// sample rate would fold back as a false lower tone.
constexpr double kNyquistGuard = 0.45 * SoundBuilder::kSampleRate;
// Every part fades out over its last stretch (up to 10 ms), so nothing stops with a click.
constexpr double kTailFade = 0.01;

// Multiplies three factors: a linear rise, an exponential fall that starts once the attack is
// over, and the closing fade. The fade takes at most a quarter of the part, so a 0.02 s part fades
// over 5 ms instead of 10.
double Envelope(double t, double length, double attack, double decay) {
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  const double fall = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
  const double tail = std::clamp((length - t) / std::min(kTailFade, length / 4), 0.0, 1.0);
  return rise * fall * tail;
}

// One-pole smoothing coefficient for a cut-off frequency.
double OnePole(double hz) { return 1 - std::exp(-2 * M_PI * hz / SoundBuilder::kSampleRate); }

}  // namespace

SoundBuilder::SoundBuilder(double seconds, uint32_t seed)
    : mix_(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate), 0.0f), random_(seed) {}

// Returns a half-open range. Clamping to zero comes before the cast because a negative double has
// no defined unsigned value; a part wholly past the end gives an empty range.
std::pair<size_t, size_t> SoundBuilder::Span(double start, double length) const {
  const auto first = static_cast<size_t>(std::max(0.0, start) * kSampleRate);
  const auto last = static_cast<size_t>(std::max(0.0, start + length) * kSampleRate);
  return {std::min(first, mix_.size()), std::min(last, mix_.size())};
}

void SoundBuilder::Add(const Tone& tone) {
  const auto [first, last] = Span(tone.start, tone.length);
  double phase = 0;
  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    // Equal times give equal pitch ratios, so both frequencies must be above zero. Gliding from
    // 440 to 105 Hz passes about 215 Hz at the halfway point.
    const double hz = tone.startHz * std::pow(tone.endHz / tone.startHz, t / tone.length);
    double value = 0;
    for (const auto& [ratio, level] : tone.partials) {
      if (hz * ratio < kNyquistGuard) value += level * std::sin(phase * ratio);
    }
    mix_[i] += static_cast<float>(tone.amplitude *
                                  Envelope(t, tone.length, tone.attack, tone.decay) * value);
    // The phase is summed sample by sample so that the wave stays continuous while the pitch
    // glides.
    phase += 2 * M_PI * hz / kSampleRate;
  }
}

void SoundBuilder::Add(const Noise& noise) {
  const auto [first, last] = Span(noise.start, noise.length);
  const double high = OnePole(noise.highHz), low = OnePole(noise.lowHz);
  // Two smoothing stages make the top cut steep enough to turn hiss into a knock.
  double soft = 0, smooth = 0, rumble = 0;
  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    // Maps the generator's 32-bit range onto -1 up to just under 1.
    const double white = static_cast<double>(random_()) / 2147483648.0 - 1;
    soft += high * (white - soft);
    smooth += high * (soft - smooth);
    // `rumble` follows what lies below lowHz, and subtracting it leaves the band between the two
    // cuts. With lowHz at 0 the coefficient is 0, so nothing is subtracted.
    rumble += low * (smooth - rumble);
    mix_[i] += static_cast<float>(
        noise.amplitude * Envelope(t, noise.length, noise.attack, noise.decay) * (smooth - rumble));
  }
}

// Advances the same generator as the noise, so the order of calls shapes the sound.
double SoundBuilder::Uniform(double low, double high) {
  return low + (high - low) * (static_cast<double>(random_()) / 4294967296.0);
}

engine::AudioClip SoundBuilder::Finish(std::string name, double peak) const {
  engine::AudioClip clip{std::move(name), kSampleRate, 1, {}};
  float loudest = 0;
  for (float sample : mix_) loudest = std::max(loudest, std::abs(sample));
  // A silent mix gets gain 0 rather than a division by zero. At peak 0.7 the loudest sample lands
  // near 22937.
  const double gain = loudest > 0 ? peak * 32767 / loudest : 0;
  clip.samples.reserve(mix_.size());
  for (float sample : mix_) {
    clip.samples.push_back(
        static_cast<int16_t>(std::clamp(std::lround(sample * gain), -32767L, 32767L)));
  }
  return clip;
}

}  // namespace art
