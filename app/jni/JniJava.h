#pragma once

#include <jni.h>

#include <mutex>

#include "runtime/platform/JavaPort.h"

/// The real Java side: the static methods of the object that registered itself, called through JNI.
class JniJava final : public JavaPort {
public:
    /// Keeps `sysFunc` in place of any earlier object, and becomes the process's port.
    static void attach(JNIEnv& env, jobject sysFunc);

    JavaResult call(const JavaMethod& method, std::span<const JavaArgument> arguments) override;

private:
    JniJava() = default;

    JNIEnv* environment();
    jclass classOf(JNIEnv& env, const JavaMethod& method);

    std::mutex m_mutex;  ///< registration comes on the Java side's thread, calls on the engine's
    JavaVM* m_pMachine = nullptr;
    jobject m_sysFunc = nullptr;
};
