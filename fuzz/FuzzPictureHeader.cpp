// Any bytes as the head of a picture file: a size or a refusal, never a read past the end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ReadPictureSize(std::span(reinterpret_cast<const std::byte*>(data), size));
  return 0;
}
