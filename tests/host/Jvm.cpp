/*
 * Creates a single JVM inside the test process on first use, and starts the desktop host in it on
 * request. The constructor routes the JVM's output through a hook that turns a warning into a test
 * failure, and binds the library's exports to the native methods of the Java class. startHost()
 * then builds the options in Java and hands them to the host. The environment belongs to the
 * thread that first called shared(), so calls through it have to stay on that thread.
 */
#include "tests/host/Jvm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "app/jni/Exports.h"
#include "app/jni/JniText.h"

/// A JVM never gives its memory back.
extern "C" JNIEXPORT const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

jint JNICALL onJvmOutput(FILE*, const char* format, va_list values) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, values);
    std::fputs(line, stderr);
    if (std::strstr(line, "WARNING")) ADD_FAILURE() << line;
    return length;
}

// JNI declares these fields without const, hence the casts.
JNINativeMethod native(const char* name, const char* signature, auto* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

Jvm& Jvm::shared() {
    static Jvm jvm;
    return jvm;
}

Jvm::Jvm() {
    // The small heap is what lets a test notice references that are never released.
    JavaVMOption options[] = {
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(onJvmOutput)},
        {const_cast<char*>("-Xcheck:jni")},
        {const_cast<char*>("-Xmx16m")},
        {const_cast<char*>("-Djava.class.path=" HALL_HOST_JAR)},
    };
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
    JavaVM* machine = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&m_pEnv), &arguments) != JNI_OK) {
        throw std::runtime_error("no JVM");
    }

    // The exports are linked into this program, where the JVM would not look for them.
    const JNINativeMethod natives[] = {
        native("Register", "()V", Java_com_zentuk_sysfunc_SysFunc_Register),
        native("ButtonClickReturn", "(II)V", Java_com_zentuk_sysfunc_SysFunc_ButtonClickReturn),
        native("RechargeResultReturn", "(IILjava/lang/String;)V", Java_com_zentuk_sysfunc_SysFunc_RechargeResultReturn),
    };
    // Has to happen before startHost(), since a native method without a function throws when Java
    // calls it.
    env().RegisterNatives(env().FindClass("com/zentuk/sysfunc/SysFunc"), natives, std::size(natives));
}

void Jvm::startHost(const std::vector<std::string>& arguments) {
    const auto check = [this] {
        if (!env().ExceptionCheck()) return;
        env().ExceptionDescribe();
        throw std::runtime_error("the host did not start");
    };
    // This thread never returns into Java, which is when local references would be dropped. The
    // frame collects those made below, and popping it releases them together.
    env().PushLocalFrame(32);
    check();
    const auto count = static_cast<jsize>(arguments.size());
    const jobjectArray texts = env().NewObjectArray(count, env().FindClass("java/lang/String"), nullptr);
    for (jsize at = 0; at < count; ++at) env().SetObjectArrayElement(texts, at, toJavaString(env(), arguments[at]));

    const jclass options = env().FindClass("cardhall/host/Options");
    const jobject parsed =
        env().NewObject(options, env().GetMethodID(options, "<init>", "([Ljava/lang/String;)V"), texts);
    check();
    const jclass host = env().FindClass("com/zentuk/sysfunc/SysFunc");
    env().CallStaticVoidMethod(host, env().GetStaticMethodID(host, "start", "(Lcardhall/host/Options;)V"), parsed);
    check();
    env().PopLocalFrame(nullptr);
}
