#include "tests/fuzz/live/Isolation.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "tests/fuzz/Targets.h"

// The bounds of the section in which the compiler counts each edge of the program.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace fuzz {
namespace {

/// Processor time, as a busy machine must not look like a hang.
constexpr rlim_t kMostSeconds = 10;
constexpr long kMostGrowthKB = 768 << 10;

void limitTime() {
    std::signal(SIGXCPU, [](int) {
        __sanitizer_print_stack_trace();
        require(false, "an input is done in time");
    });
    const rlimit limit{kMostSeconds, 2 * kMostSeconds};
    setrlimit(RLIMIT_CPU, &limit);
}

}  // namespace

void runIsolated(const std::function<void()>& work) {
    static const std::size_t size = __stop___sancov_cntrs - __start___sancov_cntrs;
    static void* const counters = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);

    const pid_t copy = fork();
    require(copy >= 0, "a process can be started");
    if (copy == 0) {
        limitTime();
        work();
        std::memcpy(counters, __start___sancov_cntrs, size);
        _exit(0);
    }

    int status = 0;
    rusage own{}, used{};
    while (wait4(copy, &status, 0, &used) < 0 && errno == EINTR) continue;
    getrusage(RUSAGE_SELF, &own);
    require(status == 0, "the client survives");
    require(used.ru_maxrss - own.ru_maxrss < kMostGrowthKB, "an input takes a bounded amount of memory");
    std::memcpy(__start___sancov_cntrs, counters, size);
}

}  // namespace fuzz
