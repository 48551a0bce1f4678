#pragma once

#include <cstdint>

/// What has passed on the login connection since the start: so that a question can tell whether it went, and whether
/// the server may have answered it since. The end of the connection counts as the server's last word.
struct LoginTraffic {
    static std::uint32_t sent() { return s_dwSent; }
    static std::uint32_t heard() { return s_dwHeard; }

    static void noteSent() { ++s_dwSent; }
    static void noteHeard() { ++s_dwHeard; }

private:
    static inline std::uint32_t s_dwSent = 0;
    static inline std::uint32_t s_dwHeard = 0;
};
