#pragma once

#include <string>

#include "runtime/services/WireText.h"
#include "runtime/util/GetFormatString.h"

/// Why the server refused to change an account: its words and its code.
std::string refusalText(const auto& reply) {
    return GetFormatString("%s(%d)", fromWire(reply.message), reply.result);
}
