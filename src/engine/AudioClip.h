// A sound in memory: interleaved signed 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;

  double LengthSeconds() const {
    return channels > 0 && sampleRate > 0
               ? static_cast<double>(samples.size()) / channels / sampleRate
               : 0;
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
