#include <exception>

#include "app/Desktop.h"
#include "app/jni/JniText.h"
#include "engine/base/Log.h"

/// The desktop launcher's one native method: runs the window until it closes and gives the exit status.
extern "C" JNIEXPORT jint JNICALL Java_cardhall_host_Launcher_runDesktop(JNIEnv* env, jclass, jstring packageFolder,
                                                                         jstring writableFolder) {
    try {
        return runDesktop(fromJavaString(*env, packageFolder), fromJavaString(*env, writableFolder));
    } catch (const std::exception& error) {
        engine::log("Card Hall stopped: {}", error.what());
        return 1;
    }
}
