#pragma once

#include <jni.h>

/// The native methods of com.zentuk.sysfunc.SysFunc. The Java side calls them on a thread of its own.
extern "C" {

JNIEXPORT void JNICALL Java_com_zentuk_sysfunc_SysFunc_Register(JNIEnv* env, jobject sysFunc);
JNIEXPORT void JNICALL Java_com_zentuk_sysfunc_SysFunc_ButtonClickReturn(JNIEnv* env, jobject, jint notifyId,
                                                                         jint index);
JNIEXPORT void JNICALL Java_com_zentuk_sysfunc_SysFunc_RechargeResultReturn(JNIEnv* env, jobject, jint notifyId,
                                                                            jint index, jstring text);
}
