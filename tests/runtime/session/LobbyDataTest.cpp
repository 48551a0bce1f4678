/*
 * Writes several versions of LobbyData.json to a temporary folder, loads each one and checks the
 * login address that the cache then reads. The loads share the same objects, so what one expects
 * can depend on the one before.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/LobbyData.h"

namespace {

TEST(LobbyData, GivesTheCacheItsLoginAddress) {
    const engine::TempFolder folder;
    engine::Files::shared().configure(folder.path(), folder.path());
    LobbyData& data = *LobbyData::sharedLobbyData();
    data.RegisterKey("LOGIN_IP");
    data.RegisterKey("LOGIN_PORT");

    // Unfinished JSON leaves the earlier address in place, while "[]" clears it. A host of 40
    // letters is cut to 31, and a port given as a number reads as empty.
    const struct {
        std::string file, host, port;
    } loads[] = {
        {R"({"LOGIN_IP": "hall.example", "LOGIN_PORT": "9001", "OTHER": "x"})", "hall.example", "9001"},
        {R"({"LOGIN_IP": "unfinished)", "hall.example", "9001"},
        {R"({"LOGIN_IP": ")" + std::string(40, 'h') + R"(", "LOGIN_PORT": 9001})", std::string(31, 'h'), ""},
        {"[]", "", ""},
    };
    GameDataCache& cache = *GameDataCache::sharedCache();
    for (const auto& load : loads) {
        engine::writeFileAtomically(folder.path() + "LobbyData.json", load.file);
        data.LoadConfigXml();
        cache.readLastLoginData();
        EXPECT_EQ(cache.loginIP(), load.host) << load.file;
        EXPECT_EQ(cache.loginPort(), load.port) << load.file;
        // The first file contains OTHER, but only registered keys are kept.
        EXPECT_EQ(data.GetValue("OTHER"), "");
    }
}

}  // namespace
