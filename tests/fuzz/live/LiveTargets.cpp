// Scripts into the live lobby and the live tables.

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/TempFolder.h"
#include "tests/fuzz/Targets.h"
#include "tests/fuzz/live/Isolation.h"
#include "tests/fuzz/live/LiveClient.h"

namespace fuzz {
namespace {

/// Drawing takes longer than all the rest, so only one input in this many is drawn.
constexpr std::size_t kInputsPerDrawing = 10;

LiveClient& theClient() {
    static const engine::TempFolder folder;
    engine::Files::shared().configure(engine::packageBesideProgram(), folder.path());
    return engine::immortal<LiveClient>();
}

void play(LiveClient& client, std::string_view input) {
    client.play(parseScript(input), std::hash<std::string_view>()(input) % kInputsPerDrawing == 0);
}

}  // namespace

/// A process has one lobby, once, so each input gets a copy of the process.
Target makeLobbyTarget() {
    LiveClient& client = theClient();
    client.launch();
    return [&client](std::string_view input) {
        runIsolated([&] { play(client, input); });
        for (const auto& written : std::filesystem::directory_iterator(engine::Files::shared().writablePath())) {
            std::filesystem::remove_all(written);
        }
    };
}

Target makeTableTarget(int kind) {
    return [&client = theClient(), kind](std::string_view input) {
        client.openTable(kind);
        play(client, input);
        client.closeTable();
    };
}

}  // namespace fuzz
