#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// JNI's own "UTF" functions speak a dialect of UTF-8 that garbles emoji and may abort on broken input, so texts
// cross as UTF-16.

/// Bytes that are not UTF-8 are left out.
jstring toJavaString(JNIEnv& env, std::string_view text);

/// "" for null.
std::string fromJavaString(JNIEnv& env, jstring text);
