#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "engine/scene/Director.h"
#include "tests/fuzz/Targets.h"
#include "tests/fuzz/live/Isolation.h"

namespace fuzz {

// The fuzz program's own is in its main.cpp.
void require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "ERROR: it does not hold that %s\n", claim);
    std::abort();
}

namespace {

// A lock that the background thread holds while it works, as it holds the fonts' while it opens one. A copy made in the
// meantime would have the lock taken for ever, by a thread that it does not have.
TEST(Isolation, TheCopyIsMadeOnceTheBackgroundWorkIsDone) {
    std::mutex library;
    std::promise<void> holding;
    engine::Director::shared().runInBackground([&] {
        const std::lock_guard lock(library);
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    holding.get_future().wait();
    bool done = false;
    runIsolated([&] {
        const std::lock_guard lock(library);
        done = true;
    });
    EXPECT_FALSE(done) << "the input ran in the copy";
}

}  // namespace
}  // namespace fuzz
