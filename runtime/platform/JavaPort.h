#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A static Java method. Without an `owner` it belongs to the class that registered itself with the library.
struct JavaMethod {
    const char* name;
    const char* signature;
    const char* owner = nullptr;
};

/// A text that crosses as a byte array instead of a string.
struct JavaBytes {
    std::string_view bytes;
};

using JavaArgument = std::variant<int, std::string_view, JavaBytes>;

/// What a method returned; nothing for a void method and for a call that failed.
using JavaResult = std::variant<std::monostate, int, std::string, std::vector<int>>;

/// The one way to the Java side: JNI in the application, `MemoryJava` when running headless.
class JavaPort {
public:
    virtual ~JavaPort() = default;
    virtual JavaResult call(const JavaMethod& method, std::span<const JavaArgument> arguments) = 0;
};

/// Makes `port` the Java side of the whole process. While there is none, every call does nothing.
void useJavaPort(JavaPort* port);

JavaResult callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments = {});
