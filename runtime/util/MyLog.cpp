#include "runtime/util/MyLog.h"

#include "engine/base/Log.h"
#include "runtime/platform/JavaPort.h"

void MyLog::write(const char* javaMethod, std::string_view format, std::initializer_list<FormatArgument> values) {
    constexpr std::size_t kLongestLine = 102399;
    constexpr std::string_view kTag = "CardHall";
    const JavaMethod method{javaMethod, "(Ljava/lang/String;Ljava/lang/String;)I", "android/util/Log"};
    const JavaResult result = callJava(method, {kTag, formatText(format, values, kLongestLine)});
    if (!std::holds_alternative<int>(result)) engine::logLine("the jni method is not exits");
}
