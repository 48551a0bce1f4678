#include "runtime/util/Cipher.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "engine/base/Log.h"

namespace {

/// RC4 lives in the legacy provider. It is loaded into a library context of our own, so that nothing else in the
/// process is offered its algorithms.
class Library {
public:
    Library()
        : m_pContext(OSSL_LIB_CTX_new(), OSSL_LIB_CTX_free),
          m_pDefault(OSSL_PROVIDER_load(m_pContext.get(), "default"), OSSL_PROVIDER_unload),
          m_pLegacy(OSSL_PROVIDER_load(m_pContext.get(), "legacy"), OSSL_PROVIDER_unload) {}

    auto fetch(const std::string& name) const {
        return std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)>(
            EVP_CIPHER_fetch(m_pContext.get(), name.c_str(), nullptr), EVP_CIPHER_free);
    }

private:
    using Provider = std::unique_ptr<OSSL_PROVIDER, int (*)(OSSL_PROVIDER*)>;

    std::unique_ptr<OSSL_LIB_CTX, void (*)(OSSL_LIB_CTX*)> m_pContext;
    Provider m_pDefault;
    Provider m_pLegacy;
};

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Cipher::Cipher(const std::string& name, Direction direction, std::string_view key, std::string_view iv)
    : m_pContext(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    static const Library library;
    const auto cipher = library.fetch(name);
    EVP_CIPHER_CTX* context = m_pContext.get();
    const int encrypting = direction == Direction::Encrypt ? 1 : 0;
    const int keyLength = static_cast<int>(key.size());

    m_bReady = cipher && keyLength > 0 && EVP_CIPHER_get_iv_length(cipher.get()) == std::ssize(iv) &&
               EVP_CipherInit_ex2(context, cipher.get(), nullptr, nullptr, encrypting, nullptr) == 1 &&
               EVP_CIPHER_CTX_set_key_length(context, keyLength) == 1 &&
               EVP_CIPHER_CTX_get_key_length(context) == keyLength &&
               EVP_CipherInit_ex2(context, nullptr, bytesOf(key), bytesOf(iv), encrypting, nullptr) == 1;
    if (!m_bReady) engine::log("Cannot set up {} with a key of {} bytes", name, keyLength);
}

std::string Cipher::apply(std::string_view data) {
    if (!m_bReady) return {};
    std::string result(data.size(), '\0');
    int written = 0;
    EVP_CipherUpdate(m_pContext.get(), reinterpret_cast<unsigned char*>(result.data()), &written, bytesOf(data),
                     static_cast<int>(data.size()));
    result.resize(static_cast<std::size_t>(written));
    return result;
}
