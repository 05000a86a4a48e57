/*
 * Encrypts and decrypts byte buffers and converts bytes to hexadecimal and Base64 text, using
 * OpenSSL. AesEncrypt adds the padding itself and AesDecrypt strips it, so RunCipher between them
 * sees whole blocks and must keep OpenSSL's padding off. Base64Decode checks the text before
 * OpenSSL sees it.
 */
#include "platform/util/codec.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace platform::codec {
namespace {

constexpr size_t kBlock = 16;
constexpr size_t kKeySize = 32;

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Runs AES-256-ECB over whole blocks, without the library's own padding.
std::optional<Bytes> RunCipher(std::span<const uint8_t> key, std::span<const uint8_t> in,
                               bool encrypt) {
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  // ECB takes no initialisation vector, hence the null. With padding left on, OpenSSL would add a
  // block of its own when encrypting and check for its own scheme when decrypting.
  if (!ctx ||
      EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    return std::nullopt;
  // One spare block gives OpenSSL the room it may ask for; the buffer is cut to the bytes written
  // afterwards.
  Bytes out(in.size() + kBlock);
  int written = 0, last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), int(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    return std::nullopt;
  out.resize(size_t(written + last));
  return out;
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::optional<Bytes> AesEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain) {
  if (key.size() != kKeySize) return std::nullopt;
  // 20 bytes give 16 - 4 = 12 of fill; 32 bytes give a full 16, so the last byte is a count in
  // every case.
  const size_t fill = kBlock - plain.size() % kBlock;  // 1..16
  Bytes padded(plain.begin(), plain.end());
  padded.resize(plain.size() + fill);
  // With a fill of 1 the count is the whole padding and no random bytes are needed.
  if (fill > 1 && RAND_bytes(padded.data() + plain.size(), int(fill - 1)) != 1) return std::nullopt;
  padded.back() = uint8_t(fill);
  return RunCipher(key, padded, true);
}

std::optional<Bytes> AesDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher) {
  // Refusing empty input here is what lets back() be read below.
  if (key.size() != kKeySize || cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  auto plain = RunCipher(key, cipher, false);
  if (!plain) return std::nullopt;
  const size_t fill = plain->back();
  // The upper bound also keeps the resize from going below zero, as the plain text holds at least
  // one block.
  if (fill == 0 || fill > kBlock) return std::nullopt;
  plain->resize(plain->size() - fill);
  return plain;
}

std::optional<std::string> RandomHex(size_t bytes) {
  Bytes random(bytes);
  if (RAND_bytes(random.data(), int(random.size())) != 1) return std::nullopt;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t b : random) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
  // For 5 bytes: (5 + 2) / 3 = 2 groups, 8 characters, 9 with the terminator; the resize below
  // drops it.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // + the terminator EVP writes
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                int(bytes.size()));
  out.resize(size_t(n));
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips spaces and counts fill as zero bytes, so check the form first.
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two are counted, so a third '=' falls to the alphabet check: "A===" is refused.
  size_t fill = 0;
  while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
  for (size_t i = 0; i < text.size() - fill; ++i)
    if (!IsBase64Char(text[i])) return std::nullopt;
  if (text.empty()) return Bytes{};
  Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                int(text.size()));
  if (n < 0) return std::nullopt;
  // "TQ==" decodes to 3 bytes, and taking off the fill of 2 leaves the single byte "M".
  out.resize(size_t(n) - fill);
  return out;
}

}  // namespace platform::codec
