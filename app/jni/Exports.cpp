/*
 * Passes on what the Java side reports: the object that registers itself goes to JniJava, and
 * button and recharge results go to MsgBoxInvoke with their numbers unchanged.
 */
#include "app/jni/Exports.h"

#include "app/jni/JniJava.h"
#include "app/jni/JniText.h"
#include "engine/base/Log.h"
#include "runtime/platform/MsgBoxInvoke.h"

void Java_com_zentuk_sysfunc_SysFunc_Register(JNIEnv* env, jobject sysFunc) {
    engine::logLine("set gs_sysfunc");
    JniJava::attach(*env, sysFunc);
}

void Java_com_zentuk_sysfunc_SysFunc_ButtonClickReturn(JNIEnv*, jobject, jint notifyId, jint index) {
    MsgBoxInvoke::ButtonClickReturn(notifyId, index);
}

// The text is copied into a std::string here, because the jstring is a local reference that ends
// with this call.
void Java_com_zentuk_sysfunc_SysFunc_RechargeResultReturn(JNIEnv* env, jobject, jint notifyId, jint index,
                                                          jstring text) {
    MsgBoxInvoke::RechargeResultReturn(notifyId, index, fromJavaString(*env, text));
}
