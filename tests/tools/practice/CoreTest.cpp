/*
 * Checks two foundations of the practice server: timers driven by a virtual clock, and web routes
 * called by a real HTTP client.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/base/Clock.h"
#include "tools/practice/PracticeServer.h"

namespace {

using namespace practice;

TEST(PracticeSchedule, TimersFireInOrderAcrossTheWrapAndEndWithTheirOwners) {
    // Starts 256 ms before the 32-bit millisecond count wraps, so both timers are set before the
    // wrap and fall due after it.
    engine::VirtualClock clock(0xFFFFFF00);
    engine::useClock(&clock);
    Schedule schedule(PracticeServer::kHeadlessStartTime);
    std::string calls;
    Timer late(schedule);
    Timer early(schedule);
    late.start(100, [&] { calls += "replaced "; });
    late.start(900, [&] { calls += "late "; });
    early.start(500, [&] {
        // Restarts itself from within its own call and then still uses calls, so the running
        // callback must survive being replaced.
        early.start(60000, [&] { calls += "again"; });
        calls += "early ";
    });
    Timer(schedule).start(1, [&] { calls += "destroyed "; });

    clock.advance(0.25);
    schedule.advance();
    EXPECT_EQ(calls, "");
    // Early is due at 500 ms and 250 have passed.
    EXPECT_EQ(schedule.millisecondsToNextCall(), 250);

    for (const double seconds : {1.0, 60.0}) {
        clock.advance(seconds);
        schedule.advance();
    }
    EXPECT_EQ(calls, "early late again");
    EXPECT_EQ(schedule.timeText(), "2024-05-20 12:01");
    // The clock is a local variable, so it must not stay installed after the test.
    engine::useClock(nullptr);
}

TEST(PracticeWeb, RoutesHearQueriesFormsAndUploadsWithoutAnyPolling) {
    std::mutex lock;
    WebServer web(lock);
    const auto echo = [](const WebRequest& request) {
        return WebReply{.body = request.path + '=' + request.field("a")};
    };
    // The trailing slash makes this a prefix that takes in paths below it, while /form answers
    // only to POST.
    web.get("/pictures/", echo);
    web.post("/form", echo);
    web.start();

    httplib::Client client(web.address());
    EXPECT_EQ(client.Get("/pictures/1.png?a=x%20y")->body, "/pictures/1.png=x y");
    EXPECT_EQ(client.Post("/form", httplib::Params{{"a", "1"}})->body, "/form=1");
    EXPECT_EQ(client.Post("/form", httplib::MultipartFormDataItems{{"a", "bytes", "a.jpg", "file"}})->body,
              "/form=bytes");
    EXPECT_EQ(client.Get("/form")->status, 404);
    EXPECT_EQ(client.Get("/pictures/../secret")->status, 404);
}

}  // namespace
