#pragma once

#include <stdexcept>
#include <string>

namespace services {

/// Encrypts texts and bytes under the password, vector and salt of the settings
/// ("publisherCipher"); what is encrypted under one set of the three is readable only with it.
struct QvAESUtils {
    /// Raised for an empty text or password, and for cipher text that cannot be decrypted.
    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// The UTF-8 bytes encrypted, as Base64.
    static std::string AESEncrypt(const std::string& EncryptString);
    static std::string AESEncryptBytes(const std::string& EncryptByte);
    /// The inverse of `AESEncrypt`: Base64 cipher text back to the text.
    static std::string AESDecrypt(const std::string& DecryptString);
    static std::string AESDecrypt(const std::string& DecryptByte, const std::string& DecryptKey);

    /// The 32-byte key that the password and the salt give: PBKDF1 over SHA-1 with 100
    /// iterations, its output extended by hashing a decimal counter before the base value.
    static std::string deriveKey(const std::string& password, const std::string& salt);
};

}  // namespace services
