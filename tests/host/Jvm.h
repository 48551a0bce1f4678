#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// A real JVM in this process, with the desktop host's classes and with every JNI call checked. A complaint of the
/// checker fails the running test.
class Jvm {
public:
    static Jvm& shared();

    /// Starts the host with that command line, which registers it with the library.
    void startHost(const std::vector<std::string>& arguments);

    JNIEnv& env() { return *m_pEnv; }

private:
    Jvm();

    JNIEnv* m_pEnv = nullptr;
};
