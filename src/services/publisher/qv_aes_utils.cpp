/*
 * Encrypts and decrypts byte strings with AES-CBC under a key stretched from a password. The
 * Base64 calls wrap the byte calls, and both directions meet in run, which checks its input,
 * derives a key for that one operation and wipes it afterwards. The vector and the salt come from
 * the settings in either direction; only the two-argument AESDecrypt takes its password from the
 * caller.
 */
#include "services/publisher/qv_aes_utils.h"

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace services {
namespace {

constexpr int iterations = 100;
constexpr std::size_t keySize = 32;

struct CipherSettings {
    std::string password, iv, salt;
};

CipherSettings settings() {
    const engine::JsonReader cipher = engine::Assets::settings()["publisherCipher"];
    // CBC needs a vector of one AES block, 16 bytes; the salt is held to the same length.
    const auto bytesOf = [&](std::string_view key) {
        const auto text = cipher.get<std::string>(key);
        auto bytes = engine::fromBase64(text);
        if (!bytes || bytes->size() != 16) cipher[key].fail("expected Base64 of 16 bytes");
        return *bytes;
    };
    return {cipher.get<std::string>("password"), bytesOf("iv"), bytesOf("salt")};
}

std::string run(const std::string& input, const std::string& password, bool encrypting) {
    if (input.empty()) throw QvAESUtils::Error(encrypting ? "明文不得为空" : "密文不得为空");
    if (password.empty()) throw QvAESUtils::Error("密钥不得为空");
    const CipherSettings values = settings();
    std::string key = QvAESUtils::deriveKey(password, values.salt);
    std::optional<std::string> output;
    // Both ways out wipe the key: the catch covers a cipher call that throws, the line after it
    // the normal return.
    try {
        output = encrypting ? engine::aesCbcEncrypt(input, key, values.iv)
                            : engine::aesCbcDecrypt(input, key, values.iv);
    } catch (...) {
        engine::cleanse(key);
        throw;
    }
    engine::cleanse(key);
    if (!output) throw QvAESUtils::Error("the cipher text cannot be decrypted");
    return *output;
}

}  // namespace

std::string QvAESUtils::deriveKey(const std::string& password, const std::string& salt) {
    std::string base = engine::sha1(password + salt);
    // The hash above and these 98 rounds make 99; the hash in the first key block below is the
    // hundredth.
    for (int round = 1; round < iterations - 1; ++round) base = engine::sha1(base);
    std::string key;
    // SHA-1 gives 20 bytes, so 32 take two blocks: the first without a counter, the second with
    // "1" before the base. The resize cuts the 40 bytes to 32.
    for (int counter = 0; key.size() < keySize; ++counter) {
        const std::string prefix = counter == 0 ? "" : std::to_string(counter);
        key += engine::sha1(prefix + base);
    }
    key.resize(keySize);
    return key;
}

std::string QvAESUtils::AESEncryptBytes(const std::string& EncryptByte) {
    return run(EncryptByte, settings().password, true);
}

std::string QvAESUtils::AESEncrypt(const std::string& EncryptString) {
    return engine::toBase64(AESEncryptBytes(EncryptString));
}

std::string QvAESUtils::AESDecrypt(const std::string& DecryptByte, const std::string& DecryptKey) {
    return run(DecryptByte, DecryptKey, false);
}

std::string QvAESUtils::AESDecrypt(const std::string& DecryptString) {
    const auto cipher = engine::fromBase64(DecryptString);
    if (!cipher) throw Error("the cipher text is not Base64");
    return AESDecrypt(*cipher, settings().password);
}

}  // namespace services
