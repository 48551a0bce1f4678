#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Cipher;

/// The client's cryptographic primitives, over OpenSSL. Keys and data are byte strings; the default keys and vectors
/// are `Settings`. A cipher whose key or vector has the wrong length gives "".
class CAgEncrypt {
public:
    using Digest = std::array<std::uint8_t, 16>;

    CAgEncrypt();
    CAgEncrypt(const CAgEncrypt& other);
    CAgEncrypt& operator=(const CAgEncrypt&) = delete;
    ~CAgEncrypt();

    /// Forgets the key parts and goes back to the default AES key.
    void reset();

    static Digest md5Data(std::string_view data);
    static bool checkMd5(const Digest& digest, std::string_view data);

    /// Lowercase hexadecimal: `transformStr(md5Data(password))` is the text in which a password travels.
    static std::string transformStr(std::span<const std::uint8_t> data);
    static std::string unTransform(std::string_view hex);

    /// Fast, predictable bytes: filler, never keys.
    static void fillRand(std::span<char> buffer);

    /// 16, 24 or 32 bytes.
    bool setAesKey(std::string_view key);
    void setDefaultAesKey();
    const std::string& generateAesKey();

    // A key may also be agreed on: 8 bytes from the client and 8, 16 or 24 from the server, mixed by
    // `generateAesHashKey`, which fails until it has both.
    bool setAesKeyC(std::string_view part);
    bool setAesKeyS(std::string_view part);
    const std::string& generateAesKeyC();
    const std::string& generateAesKeyS();
    bool generateAesHashKey();

    // AES and triple DES in cipher feedback mode. `offset` says how many bytes of `iv` are used up already.
    std::string encrypt(std::string_view data, std::string_view iv, int offset = 0) const;
    std::string decrypt(std::string_view data, std::string_view iv, int offset = 0) const;
    static std::string des3Enc(std::string_view data, std::string_view key, std::string_view iv, int offset = 0);
    static std::string des3Dec(std::string_view data, std::string_view key, std::string_view iv, int offset = 0);

    /// AES with the string vector, to and from hexadecimal.
    std::string encryptStr(std::string_view text) const;
    std::string decryptStr(std::string_view hex) const;

    void setRC4Key(std::string_view key);
    void setDefaultRc4Key();
    /// Goes on in the key stream where the last call stopped.
    std::string rc4Encrypt(std::string_view data);

    // The composite modes: mask with the AES key, scatter among filler, AES, scatter again, triple DES. The two
    // differ in the key bytes that direct the scattering. Data of a length that they never produce gives nothing.
    std::string encryptWithHash(std::string_view data, std::string_view iv, int offset = 0) const;
    std::string encryptWithHash2(std::string_view data, std::string_view iv, int offset = 0) const;
    std::optional<std::string> decryptWithHash(std::string_view data, std::string_view iv, int offset = 0) const;
    std::optional<std::string> decryptWithHash2(std::string_view data, std::string_view iv, int offset = 0) const;

private:
    std::string wrap(std::size_t patternAt, std::string_view data, std::string_view iv, int offset) const;
    std::optional<std::string> unwrap(std::size_t patternAt, std::string_view data, std::string_view iv,
                                      int offset) const;

    std::string m_strClientPart;
    std::string m_strServerPart;
    std::string m_strAesKey;
    std::unique_ptr<Cipher> m_pRc4;
};
