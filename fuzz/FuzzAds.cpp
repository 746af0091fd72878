// Any bytes as --ads settings: applied or refused with a message, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/AdConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::AdConfig config;
  platform::ApplyAdSettings(config, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
