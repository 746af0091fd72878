// Any bytes as --session settings: applied or refused with a message, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/MatchSessionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  record::MatchSession session;
  record::ApplySessionSettings(session,
                               std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
