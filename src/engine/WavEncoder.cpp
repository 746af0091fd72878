// Writes a canonical 16-bit PCM WAV image: RIFF header, "fmt " chunk, "data" chunk, little-endian.
#include "engine/WavEncoder.h"

#include <string_view>

namespace engine {

namespace {

constexpr int kMaxChannels = 8;  // the most SDL converts between
constexpr int kMaxSampleRate = 384000;
constexpr uint32_t kHeaderBytes = 44;

void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
  if (clip.channels < 1 || clip.channels > kMaxChannels || clip.sampleRate < 1 ||
      clip.sampleRate > kMaxSampleRate) {
    return {};
  }
  const auto channels = static_cast<uint32_t>(clip.channels);
  const size_t frames = clip.samples.size() / channels;
  if (frames == 0) return {};
  const uint32_t blockAlign = channels * 2;
  const auto dataBytes = static_cast<uint32_t>(frames * blockAlign);

  std::vector<uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  PutTag(out, "RIFF");
  PutLe(out, kHeaderBytes - 8 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);  // size of the format chunk
  PutLe(out, 1, 2);   // integer PCM
  PutLe(out, channels, 2);
  PutLe(out, static_cast<uint32_t>(clip.sampleRate), 4);
  PutLe(out, static_cast<uint32_t>(clip.sampleRate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, 16, 2);  // bits per sample
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (size_t i = 0; i < frames * channels; ++i)
    PutLe(out, static_cast<uint16_t>(clip.samples[i]), 2);
  return out;
}

}  // namespace engine
