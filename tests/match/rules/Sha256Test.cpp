// SHA-256 against published digests, including messages whose padding needs a second block.
#include <gtest/gtest.h>

#include <string>

#include "match/rules/Sha256.h"
#include "support/NamedCase.h"

namespace {

// Each case pairs a message with its SHA-256 digest in hex. The single parameterised test hashes
// the message's bytes, turns the result into hex and compares it with that digest.
struct DigestCase : testsupport::NamedCase {
  std::string message;
  const char* digest;
};

class Sha256Test : public testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Test, GivesThePublishedDigest) {
  const std::string& message = GetParam().message;
  // The hash reads unsigned bytes while the string stores char. Viewing the same storage as
  // uint8_t copies nothing, and the length comes from size(), so no terminator decides where the
  // message ends.
  const auto* bytes = reinterpret_cast<const uint8_t*>(message.data());
  EXPECT_EQ(rules::HexDigest(rules::Sha256({bytes, message.size()})), GetParam().digest);
}

// The lengths cover the padding: 3 bytes share their block with it, 64 bytes fill a block and
// leave the padding one of its own, and 1,000,000 bytes are exactly 15,625 blocks.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256Test,
    testing::Values(
        DigestCase{{"empty message"},
                   "",
                   "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{
            {"abc"}, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits after the 1 bit, so padding fills a second block.
        DigestCase{{"two-block message"},
                   "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestCase{{"exactly one block of input"},
                   std::string(64, 'a'),
                   "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        DigestCase{{"a million a"},
                   std::string(1000000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    testsupport::CaseName());

}  // namespace
