// The fingerprint of a match die's seed.
#include "match/rules/MatchDie.h"

#include <array>

#include "match/rules/Sha256.h"

namespace rules {

std::string SeedFingerprint(uint64_t seed) {
  std::array<uint8_t, 8> bytes{};
  for (size_t byte = 0; byte < bytes.size(); ++byte)
    bytes[byte] = static_cast<uint8_t>(seed >> (8 * byte));
  return HexDigest(Sha256(bytes)).substr(0, kFingerprintDigits);
}

}  // namespace rules
