// SHA-256 (FIPS 180-4), enough to fingerprint a match's die seed before its first throw.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace rules {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::span<const uint8_t> message);

// The digest as 64 lower-case hex digits.
std::string HexDigest(const Sha256Digest& digest);

}  // namespace rules
