#pragma once

// Bytes are held in strings.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Lower case, two digits a byte.
std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
/// None unless the text is well-formed, padded Base64.
std::optional<std::string> fromBase64(std::string_view text);

std::string md5(std::string_view bytes);
std::string sha1(std::string_view bytes);
/// AES-256 in CBC mode with PKCS#7 padding; `key` is 32 bytes and `iv` 16. Throws for a key or
/// vector of another size.
std::string aesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// None when the bytes are not whole blocks or their padding is wrong.
std::optional<std::string> aesCbcDecrypt(std::string_view cipher, std::string_view key,
                                         std::string_view iv);
/// Overwrites the bytes, in a way that the compiler keeps.
void cleanse(std::string& bytes);

/// From the operating system: they cannot be guessed, and no seed repeats them.
std::string secureRandomBytes(std::size_t count);
/// 32 hex digits.
inline std::string newGuid() {
    return toHex(secureRandomBytes(16));
}

}  // namespace engine
