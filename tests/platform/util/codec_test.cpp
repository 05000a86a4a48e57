/*
 * Checks AES encryption with a 32-byte key and Base64 text against published vectors, a cipher
 * text made elsewhere and round trips. Padding is random filler whose last byte gives the padding
 * length, so decryption can tell a bad ending, and equal texts encrypt differently. Failures come
 * back as an empty result, which the tests assert on before reading the bytes.
 */
#include "platform/util/codec.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace platform;

namespace {

Bytes Sequence(uint8_t first, size_t count) {
  Bytes b(count);
  // The byte wraps from 255 to 0, so a count of 256 starting at 0 gives each byte value once.
  std::iota(b.begin(), b.end(), first);
  return b;
}

Bytes FromHex(std::string_view hex) {
  Bytes out;
  // Takes two digits at a time and drops an odd last one. A pair that doesn't start with a hex
  // digit makes stoi throw.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

const Bytes kKey = Sequence(0, 32);  // 000102...1f

TEST(CodecTest, AesMatchesFips197Vector) {
  const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  const auto cipher = codec::AesEncrypt(kKey, plain);
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 32u);  // a whole block of padding follows a whole block of text
  // The first 16 bytes equal the bare cipher block, which shows that no random start value is put
  // before the text or mixed into it.
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16),
            FromHex("8ea2b7ca516745bfeafc49904b496089"));
  EXPECT_EQ(codec::AesDecrypt(kKey, *cipher), plain);
  // The bare vector block decrypts to a last byte of 0xff: not valid padding.
  EXPECT_FALSE(codec::AesDecrypt(kKey, FromHex("8ea2b7ca516745bfeafc49904b496089")));
}

// "12.5" padded with 11 filler bytes and 0x0c, enciphered with the openssl command line tool.
TEST(CodecTest, DecryptsAnIndependentlyMadeMoneyText) {
  const auto cipher = codec::Base64Decode("XB0NYi9BUTlA+KXMOMDGpw==");
  ASSERT_TRUE(cipher);
  const auto plain = codec::AesDecrypt(kKey, *cipher);
  ASSERT_TRUE(plain);
  EXPECT_EQ(ToText(*plain), "12.5");
  // The reversed key gives a last byte of 0x25 there.
  const Bytes wrongKey(kKey.rbegin(), kKey.rend());
  EXPECT_FALSE(codec::AesDecrypt(wrongKey, *cipher));
}

TEST(CodecTest, AesRoundTripsEveryPaddingLength) {
  for (size_t length : {0, 1, 4, 15, 16, 17, 31, 32, 100}) {
    const Bytes plain = Sequence(7, length);
    const auto cipher = codec::AesEncrypt(kKey, plain);
    ASSERT_TRUE(cipher);
    // Padding is 1 to 16 bytes, never 0: 15 gives 16, 16 gives 32 and an empty text still gives
    // one block.
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
    EXPECT_EQ(codec::AesDecrypt(kKey, *cipher), plain) << length;
  }
}

TEST(CodecTest, RandomFillMakesEachEncryptionDifferent) {
  const Bytes plain = ToBytes("12.5");
  const auto a = codec::AesEncrypt(kKey, plain), b = codec::AesEncrypt(kKey, plain);
  ASSERT_TRUE(a && b);
  // The 4 bytes of text leave 11 random filler bytes in the block, so a chance match is
  // practically impossible.
  EXPECT_NE(*a, *b);
  EXPECT_EQ(codec::AesDecrypt(kKey, *a), codec::AesDecrypt(kKey, *b));
}

TEST(CodecTest, AesRejectsBadInput) {
  const Bytes shortKey = Sequence(0, 31);
  EXPECT_FALSE(codec::AesEncrypt(shortKey, ToBytes("1")));
  const auto good = codec::AesEncrypt(kKey, ToBytes("1"));
  ASSERT_TRUE(good);
  EXPECT_FALSE(codec::AesDecrypt(shortKey, *good));
  EXPECT_FALSE(codec::AesDecrypt(kKey, Bytes{}));
  // One byte of text makes a 16-byte cipher, so this passes 15 bytes, which is not a whole number
  // of blocks.
  EXPECT_FALSE(codec::AesDecrypt(kKey, Bytes(good->begin(), good->end() - 1)));
  // The round brackets matter: this is 17 zero bytes, while braces would give the two bytes 17 and
  // 0.
  EXPECT_FALSE(codec::AesDecrypt(kKey, Bytes(17, 0)));
}

TEST(CodecTest, Base64Rfc4648Vectors) {
  const struct {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(codec::Base64Encode(ToBytes(c.plain)), c.encoded);
    EXPECT_EQ(codec::Base64Decode(c.encoded), ToBytes(c.plain)) << c.encoded;
  }
  const Bytes all = Sequence(0, 256);
  EXPECT_EQ(codec::Base64Decode(codec::Base64Encode(all)), all);
}

TEST(CodecTest, Base64DecodeIsStrict) {
  // The cases cover missing padding, stray characters and white space, = in the wrong place or
  // number, and the - and _ of the URL alphabet.
  for (const char* bad :
       {"Zm9", "Zm9v!", "Zm 9v", " Zm9v", "Zm9v\n", "Z===", "Zg=a", "=Zg=", "====", "Zm-v", "Zm_v"})
    EXPECT_FALSE(codec::Base64Decode(bad)) << bad;
}

}  // namespace
