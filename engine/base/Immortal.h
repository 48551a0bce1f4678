#pragma once

#include <memory>

namespace engine {

/// The process's one T, made on first use and never destroyed, so that other objects may still use it while the
/// process winds down.
template <class T>
T& immortal() {
    static T* const instance = std::make_unique<T>().release();
    return *instance;
}

}  // namespace engine
