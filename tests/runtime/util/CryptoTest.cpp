/*
 * Checks the MD5, triple DES, AES and RC4 routines against fixed answers, then their refusals,
 * then a key exchange between two objects. The fixture writes default keys into a settings file in
 * a temporary folder, and the objects built in the tests start from those. Both are in place
 * before a test body runs, so a newly made object can encrypt before a test gives it a key.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "runtime/util/CAgEncrypt.h"
#include "runtime/util/Settings.h"

namespace {

const std::string kCounting = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

std::string bytes(std::string_view hex) {
    return CAgEncrypt::unTransform(hex);
}

/// 0, 1, 2 and so on.
std::string counting(std::size_t size) {
    // The source holds 32 bytes, so a greater size would still give 32.
    return bytes(kCounting).substr(0, size);
}

class Crypto : public testing::Test {
protected:
    // The folders must be configured first, because the settings are looked up through them.
    Crypto() {
        engine::Files::shared().configure(m_folder.path(), m_folder.path());
        // The lengths count hex digits, two to a byte: 32 digits give a 16-byte vector, 48 a
        // 24-byte key and 16 an 8-byte vector.
        Settings::put(m_folder.path(), {{"cryptoDefaultKey", kCounting},
                                        {"cryptoStringVector", kCounting.substr(0, 32)},
                                        {"cryptoDes3Key", kCounting.substr(0, 48)},
                                        {"cryptoDes3Vector", kCounting.substr(0, 16)}});
    }

    engine::TempFolder m_folder;
};

// From RFC 1321, NIST SP 800-38A and the openssl command.
TEST_F(Crypto, GivesTheKnownAnswers) {
    EXPECT_EQ(CAgEncrypt::transformStr(CAgEncrypt::md5Data("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(CAgEncrypt::checkMd5(CAgEncrypt::md5Data("abc"), "abd"));
    EXPECT_EQ(CAgEncrypt::des3Enc("Card Hall", counting(24), counting(8)), bytes("1b8c56eb57bed0f29f"));

    CAgEncrypt crypto;
    EXPECT_EQ(crypto.encryptStr("Card Hall"), "190f763328b310fa9c");
    EXPECT_EQ(crypto.decryptStr("190F763328B310FA9C"), "Card Hall");

    ASSERT_TRUE(crypto.setAesKey(bytes("2b3f4c92420bce57e3989dce43c2c7c5")));
    EXPECT_EQ(crypto.encrypt(bytes("6bc1bee22e"), counting(16)), bytes("3b3fd92eb7"));
    // Zeros come out as the bare key stream. Starting at offset 14 of a 16-byte vector leaves two
    // unused bytes, 0e and 0f, which are the whole result here.
    EXPECT_EQ(crypto.encrypt(bytes("0000"), counting(16), 14), bytes("0e0f")) << "the rest of the vector comes first";

    crypto.setRC4Key("Key");
    EXPECT_EQ(crypto.rc4Encrypt("Plain"), bytes("bbf316e8d9"));
    // The key stream runs on from the call before: both results joined are the encryption of
    // "Plaintext" in one piece. Encrypting "text" first would give other bytes.
    EXPECT_EQ(crypto.rc4Encrypt("text"), bytes("40af0ad3"));
}

TEST_F(Crypto, RefusesKeysAndVectorsOfTheWrongLength) {
    CAgEncrypt crypto;
    EXPECT_FALSE(crypto.setAesKey(counting(17)));
    EXPECT_FALSE(crypto.setAesKeyC(counting(16)));
    EXPECT_FALSE(crypto.setAesKeyS(counting(32)));
    EXPECT_FALSE(crypto.generateAesHashKey());
    EXPECT_EQ(crypto.encrypt("text", counting(15)), "");
    EXPECT_EQ(crypto.encrypt("text", counting(16), 16), "");
    EXPECT_EQ(CAgEncrypt::des3Enc("text", counting(8), counting(8)), "");
}

TEST_F(Crypto, TwoSidesThatSwapKeyPartsReadEachOthersCompositeModes) {
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string text("a\0text of odd length!", 21);
    const std::string iv = counting(16);
    for (int round = 0; round < 20; ++round) {
        CAgEncrypt client;
        CAgEncrypt server;
        ASSERT_TRUE(server.setAesKeyC(client.generateAesKeyC()) && client.setAesKeyS(server.generateAesKeyS()));
        ASSERT_TRUE(client.generateAesHashKey() && server.generateAesHashKey());

        const std::string sealed = client.encryptWithHash(text, iv);
        EXPECT_NE(sealed, client.encryptWithHash(text, iv)) << "the filler differs each time";
        // Decrypting with a copy shows that copying an object carries its agreed key along.
        EXPECT_EQ(CAgEncrypt(server).decryptWithHash(sealed, iv), text);
        EXPECT_EQ(client.decryptWithHash2(server.encryptWithHash2(text, iv, 3), iv, 3), text);
        EXPECT_NE(CAgEncrypt().decryptWithHash(sealed, iv), text);
        // With its first byte gone the message is refused outright rather than returned garbled.
        EXPECT_EQ(server.decryptWithHash(sealed.substr(1), iv), std::nullopt);
    }
}

}  // namespace
