#pragma once

#include <memory>

/// The process's one instance of a service: created on first use, and afresh after it has been released.
template <class Service>
class SharedInstance {
public:
    static Service* get() {
        if (!s_pInstance) s_pInstance = std::make_unique<Service>();
        return s_pInstance.get();
    }

    static void release(const Service* service) {
        if (service == s_pInstance.get()) s_pInstance.reset();
    }

private:
    static inline std::unique_ptr<Service> s_pInstance;
};
