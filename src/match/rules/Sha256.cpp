// SHA-256: message padding, the 64-round compression and the digest's big-endian words.
#include "match/rules/Sha256.h"

#include <bit>
#include <vector>

namespace rules {

namespace {

// Hashes a message with SHA-256 and turns the digest into text. Sha256 pads a copy of the message
// to whole 64-byte blocks, then runs Compress on them in order; the eight-word hash is the only
// state carried from one block to the next, so the blocks cannot be reordered or hashed apart. The
// final words are written out high byte first. HexDigest works on a finished digest and keeps no
// state.
constexpr std::array<uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::array<uint32_t, 8> kInitialHash = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr size_t kBlockBytes = 64;

// The message, a 1 bit, zeros, and the message's length in bits as a big-endian 64-bit number,
// filling whole blocks.
std::vector<uint8_t> Padded(std::span<const uint8_t> message) {
  // A 3-byte message becomes 4 bytes with the 0x80, 56 with zeros and 64 with the length. A
  // 55-byte message needs no zeros, while a 56-byte one no longer leaves room for the length and
  // grows to 128 bytes.
  std::vector<uint8_t> padded(message.begin(), message.end());
  padded.push_back(0x80);
  while (padded.size() % kBlockBytes != kBlockBytes - 8) padded.push_back(0);
  // Widened before the multiplication, so the bit count does not wrap where size_t has 32 bits.
  const uint64_t bits = uint64_t{message.size()} * 8;
  for (int shift = 56; shift >= 0; shift -= 8)
    padded.push_back(static_cast<uint8_t>(bits >> shift));
  return padded;
}

// Each byte is widened to uint32_t before its shift; as a promoted int, a byte of 0x80 or more
// shifted by 24 would not fit.
uint32_t BigEndianWord(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
         uint32_t{bytes[3]};
}

void Compress(std::array<uint32_t, 8>& hash, const uint8_t* block) {
  std::array<uint32_t, 64> schedule{};
  for (size_t word = 0; word < 16; ++word) schedule[word] = BigEndianWord(block + 4 * word);
  for (size_t word = 16; word < 64; ++word) {
    const uint32_t early = schedule[word - 15], late = schedule[word - 2];
    const uint32_t sigma0 = std::rotr(early, 7) ^ std::rotr(early, 18) ^ (early >> 3);
    const uint32_t sigma1 = std::rotr(late, 17) ^ std::rotr(late, 19) ^ (late >> 10);
    schedule[word] = schedule[word - 16] + sigma0 + schedule[word - 7] + sigma1;
  }
  // These are copies: hash must keep its old values until the rounds are done, because the worked
  // values are added to it at the end.
  auto [a, b, c, d, e, f, g, h] = hash;
  for (size_t round = 0; round < 64; ++round) {
    const uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    const uint32_t choice = (e & f) ^ (~e & g);
    const uint32_t first = h + sum1 + choice + kRoundConstants[round] + schedule[round];
    const uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    // The shift runs from h down to a, so each variable takes its neighbour's value before that
    // neighbour is overwritten.
    h = g;
    g = f;
    f = e;
    e = d + first;
    d = c;
    c = b;
    b = a;
    a = first + sum0 + majority;
  }
  const std::array<uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
  for (size_t word = 0; word < 8; ++word) hash[word] += worked[word];
}

}  // namespace

Sha256Digest Sha256(std::span<const uint8_t> message) {
  std::array<uint32_t, 8> hash = kInitialHash;
  const std::vector<uint8_t> padded = Padded(message);
  for (size_t block = 0; block < padded.size(); block += kBlockBytes)
    Compress(hash, padded.data() + block);
  Sha256Digest digest{};
  for (size_t word = 0; word < 8; ++word)
    for (size_t byte = 0; byte < 4; ++byte)
      digest[4 * word + byte] = static_cast<uint8_t>(hash[word] >> (24 - 8 * byte));
  return digest;
}

std::string HexDigest(const Sha256Digest& digest) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const uint8_t byte : digest) {
    // High half first: 0xa5 gives "a5", and 0x07 keeps its leading zero.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

}  // namespace rules
