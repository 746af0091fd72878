// Builds a mono sound effect from enveloped tones and noise bursts, then scales it to a safe peak.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace art {

// Every sound starts with a linear attack and falls away exponentially; times are in seconds.
struct Tone {
  double start = 0;
  double length = 0.1;
  double startHz = 440;
  double endHz = 440;  // the pitch glides exponentially from startHz
  double amplitude = 1;
  double attack = 0.005;
  double decay = 0.1;  // time for the level to fall to 1/e
  // Overtones as (frequency ratio, relative level); the fundamental is {1, 1}.
  std::vector<std::pair<double, double>> partials = {{1, 1}};
};

struct Noise {
  double start = 0;
  double length = 0.05;
  double amplitude = 1;
  double attack = 0.001;
  double decay = 0.02;
  double lowHz = 0;       // cut below this, none when 0
  double highHz = 20000;  // cut above this
};

class SoundBuilder {
 public:
  static constexpr int kSampleRate = 44100;

  // Noise comes from a fixed seed, so a sound is the same on every run.
  explicit SoundBuilder(double seconds, uint32_t seed = 0x9A3D1);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // For recipes that vary their parts, drawn from the same fixed seed.
  double Uniform(double low, double high);

  // Scales the mix so its loudest sample sits at `peak` of full scale: loud enough, never clipping.
  engine::AudioClip Finish(std::string name, double peak = 0.7) const;

 private:
  // The span of samples a part covers, cut to the sound's length.
  std::pair<size_t, size_t> Span(double start, double length) const;

  std::vector<float> mix_;
  std::mt19937 random_;
};

}  // namespace art
