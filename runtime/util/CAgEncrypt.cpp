/*
 * Implements the AES, triple DES, RC4 and MD5 operations, the handling of keys, and two composite
 * modes built from them. AES and triple DES share one feedback helper that can start inside a
 * block. The AES key is state that the AES calls and composite modes read, so it must be set
 * before them and be the same on both sides. RC4 keeps a running cipher instead, so there the
 * order and length of the calls matter. Keys come from the system's random source, filler from a
 * fast generator that is only seeded by it.
 */
#include "runtime/util/CAgEncrypt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "runtime/util/Cipher.h"
#include "runtime/util/Settings.h"

namespace {

using enum Cipher::Direction;

constexpr std::size_t kClientPartSize = 8;
constexpr std::array<std::size_t, 3> kAesKeySizes{16, 24, 32};
constexpr const char* kDes3 = "DES-EDE3-CFB";

// Where in the AES key each composite mode finds its two scatter patterns.
constexpr std::size_t kFirstPatterns = 0;
// Each mode uses this byte and the one after it, so the highest index is 9, which even a 16-byte
// key has.
constexpr std::size_t kSecondPatterns = 8;

bool isAesKeySize(std::size_t size) {
    return size == kAesKeySizes[0] || size == kAesKeySizes[1] || size == kAesKeySizes[2];
}

std::string aesName(std::string_view key) {
    // A 16-byte key gives "AES-128-CFB".
    return "AES-" + std::to_string(key.size() * 8) + "-CFB";
}

/// OpenSSL cannot start in the middle of a block, so that block is finished here: the rest of `iv` is its key stream,
/// and the cipher text takes its place as the feedback for the next.
std::string cipherFeedback(const std::string& name, Cipher::Direction direction, std::string_view key,
                           std::string_view iv, int offset, std::string_view data) {
    // This also turns away an empty vector, which would make the remainder below divide by zero.
    if (offset < 0 || offset >= std::ssize(iv)) return {};
    std::string feedback(iv);
    std::string head;
    // With a 16-byte vector and offset 13, up to three bytes are handled here, using `iv[13]` to
    // `iv[15]`. With offset 0 the loop does not run.
    for (auto at = static_cast<std::size_t>(offset); at % iv.size() != 0 && !data.empty(); ++at) {
        head += static_cast<char>(data.front() ^ iv[at]);
        // The feedback is cipher text in both directions: the byte just made when encrypting, the
        // byte just read when decrypting.
        feedback[at] = direction == Encrypt ? head.back() : data.front();
        data.remove_prefix(1);
    }
    Cipher cipher(name, direction, key, feedback);
    // When the cipher is not ready the finished head is dropped too, so a caller never gets a
    // partial result.
    return cipher.isReady() ? head + cipher.apply(data) : std::string();
}

// Settings hold keys and vectors as hexadecimal text; this gives their bytes.
std::string setting(std::string_view key) {
    return CAgEncrypt::unTransform(Settings::get(key));
}

std::string secretBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Without the throw, a failed call could leave the zero-filled string to be used as a key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no random source");
    }
    return bytes;
}

std::size_t anyAesKeySize() {
    // A random byte of 200 leaves remainder 2 and so picks 32 bytes.
    return kAesKeySizes[static_cast<std::uint8_t>(secretBytes(1)[0]) % kAesKeySizes.size()];
}

/// Marsaglia's multiply-with-carry generator: two 16-bit streams, each with its carry in the upper half.
class MultiplyWithCarry {
public:
    std::uint32_t next() {
        // The lower half is multiplied and the upper half, the carry, is added. A state of zero
        // would therefore stay zero for good.
        m_dwHigh = 36969 * (m_dwHigh & 0xFFFF) + (m_dwHigh >> 16);
        m_dwLow = 18000 * (m_dwLow & 0xFFFF) + (m_dwLow >> 16);
        return (m_dwHigh << 16) + m_dwLow;
    }

private:
    /// Neither zero nor large enough to be a stream's other fixed point.
    static std::uint32_t seed() {
        std::uint32_t value = 0;
        // Three bytes plus one give 1 to 16777216, well below the other fixed points, 1179647999
        // for the low stream and 2422800383 for the high one.
        for (const char byte : secretBytes(3)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value + 1;
    }

    std::uint32_t m_dwHigh = seed();
    std::uint32_t m_dwLow = seed();
};

int digitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'Z') return digit - 'A' + 10;
    return 0;
}

std::size_t patternBit(char pattern, std::size_t at) {
    // The lowest bit belongs to the first byte, and the pattern repeats every eight bytes.
    return static_cast<std::uint8_t>(pattern) >> (at % 8) & 1U;
}

std::string masked(std::string_view data, std::string_view key) {
    std::string result(data);
    // XOR undoes itself, so the same call masks and unmasks. The key must not be empty; `wrap` and
    // `unwrap` check its size first.
    for (std::size_t at = 0; at < result.size(); ++at) result[at] ^= key[at % key.size()];
    return result;
}

/// Pairs each byte with a filler byte; the pattern's bits say which of the two comes first.
std::string scatter(std::string_view data, char pattern) {
    std::string result(data.size() * 2, '\0');
    CAgEncrypt::fillRand(result);
    // Filler is laid down first and data written over it. With pattern 0x05, "abc" lands at 1, 2
    // and 5, because its bits are 1, 0, 1.
    for (std::size_t at = 0; at < data.size(); ++at) result[at * 2 + patternBit(pattern, at)] = data[at];
    return result;
}

std::string gather(std::string_view data, char pattern) {
    std::string result(data.size() / 2, '\0');
    for (std::size_t at = 0; at < result.size(); ++at) result[at] = data[at * 2 + patternBit(pattern, at)];
    return result;
}

}  // namespace

CAgEncrypt::CAgEncrypt() {
    reset();
}

// The running RC4 cipher is not copied. The copy has none, and unless it is given a key its first
// `rc4Encrypt` starts a new stream with the default one.
CAgEncrypt::CAgEncrypt(const CAgEncrypt& other)
    : m_strClientPart(other.m_strClientPart), m_strServerPart(other.m_strServerPart), m_strAesKey(other.m_strAesKey) {}

// Defined here because `unique_ptr` needs the complete `Cipher` to delete it, and the header only
// declares that class.
CAgEncrypt::~CAgEncrypt() = default;

void CAgEncrypt::reset() {
    m_strClientPart.clear();
    m_strServerPart.clear();
    setDefaultAesKey();
}

CAgEncrypt::Digest CAgEncrypt::md5Data(std::string_view data) {
    Digest digest{};
    EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return digest;
}

bool CAgEncrypt::checkMd5(const Digest& digest, std::string_view data) {
    return md5Data(data) == digest;
}

std::string CAgEncrypt::transformStr(std::span<const std::uint8_t> data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : data) hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return hex;
}

std::string CAgEncrypt::unTransform(std::string_view hex) {
    std::string data;
    // An odd digit at the end is dropped: "3f0" gives the single byte 0x3F.
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        data += static_cast<char>(digitValue(hex[0]) * 16 + digitValue(hex[1]));
    }
    return data;
}

void CAgEncrypt::fillRand(std::span<char> buffer) {
    // All callers share this generator. It is seeded on the first call, which can therefore throw
    // if the system has no random source.
    static MultiplyWithCarry generator;
    std::uint32_t word = 0;
    for (std::size_t at = 0; at < buffer.size(); ++at) {
        // One word serves four bytes, lowest first.
        word = at % sizeof word == 0 ? generator.next() : word >> 8;
        buffer[at] = static_cast<char>(word);
    }
}

bool CAgEncrypt::setAesKey(std::string_view key) {
    // A refused key leaves the previous one in force.
    if (!isAesKeySize(key.size())) return false;
    m_strAesKey = key;
    return true;
}

void CAgEncrypt::setDefaultAesKey() {
    m_strAesKey = setting(Settings::kDefaultKey);
}

const std::string& CAgEncrypt::generateAesKey() {
    return m_strAesKey = secretBytes(anyAesKeySize());
}

bool CAgEncrypt::setAesKeyC(std::string_view part) {
    if (part.size() != kClientPartSize) return false;
    m_strClientPart = part;
    return true;
}

bool CAgEncrypt::setAesKeyS(std::string_view part) {
    if (!isAesKeySize(part.size() + kClientPartSize)) return false;
    m_strServerPart = part;
    return true;
}

const std::string& CAgEncrypt::generateAesKeyC() {
    return m_strClientPart = secretBytes(kClientPartSize);
}

const std::string& CAgEncrypt::generateAesKeyS() {
    return m_strServerPart = secretBytes(anyAesKeySize() - kClientPartSize);
}

bool CAgEncrypt::generateAesHashKey() {
    if (m_strClientPart.empty() || m_strServerPart.empty()) return false;
    m_strAesKey = m_strServerPart;
    // Each client byte is paired with one of the first eight server bytes, and the rest of the
    // server part follows. If the first server byte is 0x41, bits 0 and 6 are set, so in those two
    // pairs the server byte comes first. The pattern is read from the server part because the
    // first insertion may change the first byte of the key.
    for (std::size_t at = 0; at < kClientPartSize; ++at) {
        m_strAesKey.insert(at * 2 + patternBit(m_strServerPart[0], at), 1, m_strClientPart[at]);
    }
    return true;
}

std::string CAgEncrypt::encrypt(std::string_view data, std::string_view iv, int offset) const {
    return cipherFeedback(aesName(m_strAesKey), Encrypt, m_strAesKey, iv, offset, data);
}

std::string CAgEncrypt::decrypt(std::string_view data, std::string_view iv, int offset) const {
    return cipherFeedback(aesName(m_strAesKey), Decrypt, m_strAesKey, iv, offset, data);
}

std::string CAgEncrypt::des3Enc(std::string_view data, std::string_view key, std::string_view iv, int offset) {
    return cipherFeedback(kDes3, Encrypt, key, iv, offset, data);
}

std::string CAgEncrypt::des3Dec(std::string_view data, std::string_view key, std::string_view iv, int offset) {
    return cipherFeedback(kDes3, Decrypt, key, iv, offset, data);
}

std::string CAgEncrypt::encryptStr(std::string_view text) const {
    const std::string data = encrypt(text, setting(Settings::kStringVector));
    return transformStr({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

std::string CAgEncrypt::decryptStr(std::string_view hex) const {
    return decrypt(unTransform(hex), setting(Settings::kStringVector));
}

void CAgEncrypt::setRC4Key(std::string_view key) {
    // A new cipher starts its key stream from the beginning, even if the key is the same.
    m_pRc4 = std::make_unique<Cipher>("RC4", Encrypt, key);
}

void CAgEncrypt::setDefaultRc4Key() {
    setRC4Key(setting(Settings::kDefaultKey));
}

std::string CAgEncrypt::rc4Encrypt(std::string_view data) {
    if (!m_pRc4) setDefaultRc4Key();
    // RC4 decrypts with the same operation, provided that the other side's stream has advanced by
    // the same number of bytes.
    return m_pRc4->apply(data);
}

std::string CAgEncrypt::encryptWithHash(std::string_view data, std::string_view iv, int offset) const {
    return wrap(kFirstPatterns, data, iv, offset);
}

std::string CAgEncrypt::encryptWithHash2(std::string_view data, std::string_view iv, int offset) const {
    return wrap(kSecondPatterns, data, iv, offset);
}

std::optional<std::string> CAgEncrypt::decryptWithHash(std::string_view data, std::string_view iv, int offset) const {
    return unwrap(kFirstPatterns, data, iv, offset);
}

std::optional<std::string> CAgEncrypt::decryptWithHash2(std::string_view data, std::string_view iv, int offset) const {
    return unwrap(kSecondPatterns, data, iv, offset);
}

std::string CAgEncrypt::wrap(std::size_t patternAt, std::string_view data, std::string_view iv, int offset) const {
    // Checked again because `setDefaultAesKey` stores its value without testing the length, and
    // the key is indexed below.
    if (!isAesKeySize(m_strAesKey.size())) return {};
    // Each scattering doubles the length and the ciphers keep it, so 5 bytes become 10 and then
    // 20. `iv` and `offset` apply to the AES layer alone.
    const std::string inner = encrypt(scatter(masked(data, m_strAesKey), m_strAesKey[patternAt]), iv, offset);
    return des3Enc(scatter(inner, m_strAesKey[patternAt + 1]), setting(Settings::kDes3Key),
                   setting(Settings::kDes3Vector));
}

std::optional<std::string> CAgEncrypt::unwrap(std::size_t patternAt, std::string_view data, std::string_view iv,
                                              int offset) const {
    constexpr std::size_t kGrowth = 4;
    if (!isAesKeySize(m_strAesKey.size())) return std::nullopt;
    // The layers come off in the reverse order of `wrap`, so the second pattern byte is used
    // before the first.
    const std::string outer = des3Dec(data, setting(Settings::kDes3Key), setting(Settings::kDes3Vector));
    const std::string inner = decrypt(gather(outer, m_strAesKey[patternAt + 1]), iv, offset);
    std::string plain = masked(gather(inner, m_strAesKey[patternAt]), m_strAesKey);
    // Halving rounds down: 22 bytes shrink to 11 and then 5, and 5 * 4 is not 22. A cipher that
    // failed on data leaves an empty text, which is caught here too.
    if (plain.size() * kGrowth != data.size()) return std::nullopt;
    return plain;
}
