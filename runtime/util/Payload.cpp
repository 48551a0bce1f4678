#include "runtime/util/Payload.h"

#include "engine/base/Log.h"

std::string_view Payload::textFrom(std::size_t offset) const {
    const std::string_view tail = m_bytes.substr(std::min(offset, size()));
    return tail.substr(0, tail.find('\0'));
}

void Payload::logTooShort(std::size_t recordSize) const {
    engine::log("dropped a message of {} bytes: its record has at least {}", size(), recordSize);
}

void Payload::logRefused() const {
    engine::log("dropped a message of {} bytes: a value is out of range", size());
}
