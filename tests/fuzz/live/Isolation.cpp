#include "tests/fuzz/live/Isolation.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/scene/Director.h"
#include "tests/fuzz/Targets.h"

// The bounds of the section in which the compiler counts each edge of the program.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace fuzz {
namespace {

/// Processor time, as a busy machine must not look like a hang. A copy that waits for ever uses none, so it has a limit
/// on the clock too, which ends it before libFuzzer's own limit ends this process and leaves the copy behind.
constexpr rlim_t kMostSeconds = 10;
constexpr unsigned kMostWaitingSeconds = 45;
constexpr long kMostGrowthKB = 768 << 10;

void overrun(int /*signal*/) {
    __sanitizer_print_stack_trace();
    require(false, "an input is done in time");
}

void limitTime() {
    std::signal(SIGXCPU, overrun);
    std::signal(SIGALRM, overrun);
    const rlimit limit{kMostSeconds, 2 * kMostSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    alarm(kMostWaitingSeconds);
}

}  // namespace

void runIsolated(const std::function<void()>& work) {
    static const std::size_t size = __stop___sancov_cntrs - __start___sancov_cntrs;
    static void* const counters = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);

    // The copy has none of the other threads. Whatever lock the background thread held as it was made would be held
    // in the copy for ever: the mailbox's, or the fonts' while it opens one.
    engine::Director::shared().finishBackgroundWork();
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
