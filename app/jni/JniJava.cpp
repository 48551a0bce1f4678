/*
 * Calls static Java methods by name and signature. attach() keeps the registered object and
 * publishes the one port; call() then finds the thread's JNIEnv, the class and the method id,
 * turns the arguments into jvalues and lets invoke() choose the JNI call. The mutex guards the
 * machine and the object, which two threads share. A step that fails gives an empty JavaResult,
 * and a pending Java exception is cleared first, since most JNI calls are not allowed while one is
 * pending.
 */
#include "app/jni/JniJava.h"

#include "app/jni/JniText.h"
#include "engine/base/Log.h"
#include "runtime/util/GetFormatString.h"

namespace {

/// Releases every local reference made while it lives. The engine's thread never returns to Java, so nothing else
/// would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : m_env(env), m_bOpen(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() {
        // If the push failed, there is no frame of ours, and a pop would release references that
        // belong to the caller.
        if (m_bOpen) m_env.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    // The room that JNI guarantees, not a limit: the class, one reference for each text or byte
    // argument, and the result.
    static constexpr jint kCapacity = 16;

    JNIEnv& m_env;
    bool m_bOpen;
};

/// Logs and clears a pending Java exception.
bool threw(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    // ExceptionDescribe also clears the exception as a side effect, so no ExceptionClear follows.
    env.ExceptionDescribe();
    return true;
}

jvalue toJava(JNIEnv&, int number) {
    return {.i = number};
}

jvalue toJava(JNIEnv& env, std::string_view text) {
    return {.l = toJavaString(env, text)};
}

jvalue toJava(JNIEnv& env, JavaBytes text) {
    const auto length = static_cast<jsize>(text.bytes.size());
    const jbyteArray array = env.NewByteArray(length);
    // On lack of memory NewByteArray gives null and leaves an exception pending, which call()
    // notices right after the conversion.
    if (array) env.SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(text.bytes.data()));
    return {.l = array};
}

std::vector<int> fromJavaInts(JNIEnv& env, jintArray array) {
    const jsize length = env.GetArrayLength(array);
    std::vector<int> numbers(static_cast<std::size_t>(length));
    env.GetIntArrayRegion(array, 0, length, numbers.data());
    return numbers;
}

// Chooses by the end of the signature: "(I)V" is a void call, "()I" an int call, and the rest are
// object calls. "()[I" ends in "[I" and so is not mistaken for an int. An object that is not an
// int array is read as a String, so a method called through here must return no other object type.
JavaResult invoke(JNIEnv& env, jclass owner, jmethodID id, std::string_view signature, const jvalue* arguments) {
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, id, arguments);
        threw(env);
        return {};
    }
    if (signature.ends_with(")I")) {
        const int number = env.CallStaticIntMethodA(owner, id, arguments);
        return threw(env) ? JavaResult{} : number;
    }
    const jobject object = env.CallStaticObjectMethodA(owner, id, arguments);
    if (threw(env) || !object) return {};
    if (signature.ends_with(")[I")) return fromJavaInts(env, static_cast<jintArray>(object));
    return fromJavaString(env, static_cast<jstring>(object));
}

}  // namespace

void JniJava::attach(JNIEnv& env, jobject sysFunc) {
    // Built at the first registration and kept for the life of the process; later registrations
    // swap the object inside it.
    static JniJava port;
    const std::lock_guard lock(port.m_mutex);
    env.GetJavaVM(&port.m_pMachine);
    if (port.m_sysFunc) env.DeleteGlobalRef(port.m_sysFunc);
    // The reference passed in is valid just for the native call, so a global one is taken. It has
    // to be deleted by hand when it is replaced.
    port.m_sysFunc = env.NewGlobalRef(sysFunc);
    useJavaPort(&port);
}

JavaResult JniJava::call(const JavaMethod& method, std::span<const JavaArgument> arguments) {
    JNIEnv* env = environment();
    if (!env) {
        engine::logLine("Failed to get the environment using GetEnv()");
        return {};
    }
    const LocalFrame frame(*env);
    // A frame that could not be opened leaves an OutOfMemoryError pending.
    if (threw(*env)) return {};

    const jclass owner = classOf(*env, method);
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) {
        // A class or method that was not found leaves an exception pending too.
        env->ExceptionClear();
        engine::logLine(GetFormatString("Failed to find static method id of %s", method.name));
        return {};
    }

    std::vector<jvalue> values;
    for (const JavaArgument& argument : arguments) {
        values.push_back(std::visit([&](auto value) { return toJava(*env, value); }, argument));
        // Checked after each argument, because the next conversion may make another Java object.
        if (threw(*env)) return {};
    }
    return invoke(*env, owner, id, method.signature, values.data());
}

// GetEnv gives an environment just to threads attached to the machine; on another thread this is
// null. attach() fills m_pMachine before it publishes the port.
JNIEnv* JniJava::environment() {
    const std::lock_guard lock(m_mutex);
    void* env = nullptr;
    return m_pMachine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// A method without an owner belongs to the registered object's class. The lock keeps attach() from
// deleting that reference while its class is being read.
jclass JniJava::classOf(JNIEnv& env, const JavaMethod& method) {
    if (method.owner) return env.FindClass(method.owner);
    const std::lock_guard lock(m_mutex);
    return m_sysFunc ? env.GetObjectClass(m_sysFunc) : nullptr;
}
