// Any bytes as a match tape: read or refused with the line, and a tape that reads is replayed or
// refused with a reason; what reads writes back to the same tape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "match/rules/MatchReplay.h"
#include "match/rules/MatchTape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const rules::TapeReading reading =
      rules::ReadTape(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!reading.tape) return 0;
  const rules::TapeReading again = rules::ReadTape(rules::WriteTape(*reading.tape));
  if (!again.tape || *again.tape != *reading.tape) std::abort();
  rules::ReplayTape(*reading.tape);
  return 0;
}
