/*
 * Wraps OpenSSL so that callers pass bytes as string views and get owned strings back. Hashing,
 * text encoding and random bytes are single calls, while both directions of AES go through one
 * shared routine that takes the direction as a flag. No state is kept between calls. Missing
 * algorithms or randomness throw, whereas input that cannot be decoded or decrypted comes back as
 * an empty optional.
 */
#include "engine/platform/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string digest(std::string_view bytes, const EVP_MD* kind) {
    // The length follows the algorithm: 16 raw bytes for MD5, 20 for SHA-1. Callers that want text
    // pass the result through toHex.
    std::string result(std::size_t(EVP_MD_get_size(kind)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writable(result), nullptr, kind, nullptr)) {
        throw std::runtime_error("the digest is not available");
    }
    return result;
}

}  // namespace

std::string toHex(std::string_view bytes) {
    // The unsigned view lets the byte 0xff print as "ff" whatever the sign of char on the
    // platform.
    return fmt::format("{:02x}", fmt::join(raw(bytes), raw(bytes) + bytes.size(), ""));
}

std::string toBase64(std::string_view bytes) {
    // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero, hence the + 1. For 4 bytes that is (4 + 2) / 3 * 4 + 1 = 9; the call returns 8, and
    // the resize drops the terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(std::size_t(EVP_EncodeBlock(writable(text), raw(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // An "=" before the counted padding is refused: "====" has a padding of 2, and the two
    // characters left still hold one.
    if (text.substr(0, text.size() - padding).find('=') != text.npos) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    // OpenSSL decodes padding as zero bytes, so "TQ==" first fills 3 bytes and the resize below
    // cuts them to 1. It also skips white space at the ends, which makes the count fall short and
    // the text be refused.
    if (EVP_DecodeBlock(writable(bytes), raw(text), int(text.size())) != int(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}
std::string sha1(std::string_view bytes) {
    return digest(bytes, EVP_sha1());
}

namespace {

/// One pass of the cipher; none when it refuses the input.
std::optional<std::string> aesCbc(std::string_view input, std::string_view key, std::string_view iv,
                                  bool encrypting) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so a shorter view would be
    // read past its end.
    if (key.size() != 32 || iv.size() != 16)
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
    if (!context) throw std::runtime_error("the cipher is not available");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, raw(key), raw(iv),
                          encrypting ? 1 : 0) != 1) {
        throw std::runtime_error("the cipher is not available");
    }
    // Padding adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 encrypt to 32. One spare block is
    // therefore enough.
    std::string output(input.size() + 16, '\0');
    int written = 0, last = 0;
    // The final call writes the last block behind what the update wrote. When decrypting, it is
    // also the step that finds a partial block or wrong padding.
    if (EVP_CipherUpdate(context.get(), writable(output), &written, raw(input),
                         int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), writable(output) + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(std::size_t(written + last));
    return output;
}

}  // namespace

std::string aesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    auto cipher = aesCbc(plain, key, iv, true);
    if (!cipher) throw std::runtime_error("the cipher refused the text");
    return *cipher;
}

std::optional<std::string> aesCbcDecrypt(std::string_view cipher, std::string_view key,
                                         std::string_view iv) {
    return aesCbc(cipher, key, iv, false);
}

// Only the contents go; the string keeps its length.
void cleanse(std::string& bytes) {
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Without this check a failure would hand out the zeros that the string was filled with.
    if (RAND_bytes(writable(bytes), int(count)) != 1)
        throw std::runtime_error("no source of randomness");
    return bytes;
}

}  // namespace engine
