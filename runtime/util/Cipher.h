#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

/// One of OpenSSL's stream ciphers, by name, with its key and its place in the key stream.
class Cipher {
public:
    enum class Direction { Decrypt, Encrypt };

    Cipher(const std::string& name, Direction direction, std::string_view key, std::string_view iv = {});

    /// False when the cipher is not available or did not accept its key or vector; `apply` then gives "".
    bool isReady() const { return m_bReady; }
    std::string apply(std::string_view data);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_pContext;
    bool m_bReady = false;
};
