#include "engine/platform/crypto.h"
#include "services/publisher/qv_aes_utils.h"
#include "support/engine_test.h"

using services::QvAESUtils;

class PublisherCipher : public EngineTest {};

// Worked out with the openssl command from the settings' password, salt and vector: SHA-1 of the
// password and the salt, hashed 99 times more; the key is SHA-1 of that and SHA-1 of "1" before
// it, cut to 32 bytes; then `openssl enc -aes-256-cbc -K key -iv iv -nosalt | base64`.
TEST_F(PublisherCipher, AgreesWithAVectorWorkedOutApart) {
    const std::string salt = *engine::fromBase64("/7F9QA5B97GD8iwE2t/Wlw==");
    EXPECT_EQ(engine::toHex(QvAESUtils::deriveKey("TCPT4JiGdc0BUI8p", salt)),
              "916f15cfd04011483997193fcb12ce595539206699ecc871bbc6c6cefc61b86b");
    EXPECT_EQ(QvAESUtils::AESEncrypt("Ride on, 骑手!"),
              "1mLIBqGs/ZuA6rPnvvCmJmXMZyvqnBXOgVhPb6UfPHQ=");
}

TEST_F(PublisherCipher, DecryptingATextUndoesEncryptingIt) {
    for (const std::string text :
         {"a", "sixteen bytes!!!", "速度与激情, with a long tail of words"})
        EXPECT_EQ(QvAESUtils::AESDecrypt(QvAESUtils::AESEncrypt(text)), text);
    const std::string bytes{"\0\1\2\3", 4};
    EXPECT_EQ(QvAESUtils::AESDecrypt(QvAESUtils::AESEncryptBytes(bytes), "TCPT4JiGdc0BUI8p"),
              bytes);
}

TEST_F(PublisherCipher, RefusesEmptyInputAndWrongKeys) {
    const auto raises = [](auto action, const char* message) {
        try {
            action();
            ADD_FAILURE() << "no error for " << message;
        } catch (const QvAESUtils::Error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    raises([] { QvAESUtils::AESEncrypt(""); }, "明文不得为空");
    raises([] { QvAESUtils::AESDecrypt("", "key"); }, "密文不得为空");
    raises([] { QvAESUtils::AESDecrypt("data", ""); }, "密钥不得为空");
    const std::string cipher = QvAESUtils::AESEncryptBytes("secret words");
    EXPECT_THROW(
        {
            const std::string wrong = QvAESUtils::AESDecrypt(cipher, "another password");
            EXPECT_NE(wrong, "secret words");
            throw QvAESUtils::Error("decrypted to other bytes");
        },
        QvAESUtils::Error);
    EXPECT_THROW(QvAESUtils::AESDecrypt("not base64!"), QvAESUtils::Error);
    EXPECT_THROW(QvAESUtils::AESDecrypt("AAAA"), QvAESUtils::Error) << "not whole blocks";
}
