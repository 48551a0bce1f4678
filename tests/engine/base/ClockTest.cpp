#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Clock.h"

namespace engine {
namespace {

// The process's first reading of the system's clock decides where it starts, so this test must make it.
TEST(Clock, WrapsSoonWhenAskedTo) {
    ::setenv("HALL_CLOCK", "wrap", 1);
    const std::uint32_t first = tickCount();
    const std::uint32_t second = tickCount();
    EXPECT_LE(std::uint32_t{0} - first, 2000u) << "the wrap is at most two seconds away";
    EXPECT_LT(second - first, 1000u);
}

}  // namespace
}  // namespace engine
