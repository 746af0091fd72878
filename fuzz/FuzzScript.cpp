// Any bytes as a driver script: the parser returns commands or an error, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
