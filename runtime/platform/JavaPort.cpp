#include "runtime/platform/JavaPort.h"

#include <atomic>

namespace {

std::atomic<JavaPort*> g_port = nullptr;

}  // namespace

void useJavaPort(JavaPort* port) {
    g_port = port;
}

JavaResult callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments) {
    JavaPort* port = g_port;
    return port ? port->call(method, {arguments.begin(), arguments.size()}) : JavaResult{};
}
