#pragma once

#include <string_view>

#include "runtime/util/GetFormatString.h"

/// Levelled, printf-style logging through Android's own log class.
class MyLog {
public:
    MyLog() = delete;

    static void verbose(std::string_view format, const auto&... values) { write("v", format, {values...}); }
    static void debug(std::string_view format, const auto&... values) { write("d", format, {values...}); }
    static void info(std::string_view format, const auto&... values) { write("i", format, {values...}); }
    static void warn(std::string_view format, const auto&... values) { write("w", format, {values...}); }
    static void error(std::string_view format, const auto&... values) { write("e", format, {values...}); }

private:
    static void write(const char* javaMethod, std::string_view format, std::initializer_list<FormatArgument> values);
};
