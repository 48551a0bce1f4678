#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/script/Recorder.h"
#include "tests/support/ScriptedServer.h"
#include "tools/drive/Client.h"
#include "tools/drive/Screen.h"

/// The line of the test that asked for a step.
struct Caller {
    Caller(const char* fileName = __builtin_FILE(), int lineNumber = __builtin_LINE())
        : file(fileName), line(lineNumber) {}

    const char* file;
    int line;
};

/// Plays the whole client through its screen, against the practice server. The client is launched by the first step
/// that needs it, so a test may prepare `java()` before that. A step that cannot be taken ends the test at the
/// caller's line, with a list of what was on the screen. A test also fails when a node, picture or sound was missing.
///
/// Times are virtual milliseconds; paths are those of tools/drive/Screen.h.
class Journey : public testing::Test {
protected:
    using Cards = uiCardList::Cards;
    static constexpr std::uint32_t kPatience = 30'000;

    void TearDown() override;

    /// May be changed until the first step.
    drive::Options m_options;

    drive::Client& client();
    MemoryJava& java() { return prepared().java(); }
    practice::PracticeServer& practiceServer() { return prepared().practiceServer(); }

    // Letting time pass.
    void wait(std::uint32_t milliseconds) { client().wait(milliseconds); }
    void until(std::string_view path, std::uint32_t milliseconds = kPatience, Caller caller = {});
    void untilGone(std::string_view path, std::uint32_t milliseconds = kPatience, Caller caller = {});
    void untilScene(SCENEID id, std::uint32_t milliseconds = kPatience, Caller caller = {});
    void until(const std::function<bool()>& condition, std::uint32_t milliseconds = kPatience, Caller caller = {});

    // Acting. Each is followed by one frame, in which the client sees to it.
    void tap(std::string_view path, Caller caller = {});
    void type(std::string_view path, std::string_view text, Caller caller = {});
    void pick(const Cards& cards, Caller caller = {});
    void enter(int kind, Caller caller = {});
    void notify(int id, int index = 0);
    void paid(int code);

    // Looking.
    SCENEID scene() { return client().scene(); }
    /// False, too, for a node that does not exist.
    bool shown(std::string_view path);
    engine::Node& node(std::string_view path, Caller caller = {});
    std::string text(std::string_view path, Caller caller = {}) { return node(path, caller).text(); }
    std::string image(std::string_view path, Caller caller = {}) { return node(path, caller).imageName(); }
    bool enabled(std::string_view path, Caller caller = {}) { return node(path, caller).isEnabled(); }
    /// Every text on the screen.
    std::vector<std::string> texts();
    Cards hand(Caller caller = {});
    Cards selected(Caller caller = {});
    /// The cards of a row, in row order; none when it is not shown.
    Cards cardsIn(std::string_view path);
    /// The files played since the last call.
    std::vector<std::string> sounds() { return prepared().audio().takePlayed(); }

    /// Saves NAME.png in the folder that the environment variable HALL_SHOTS names, if it names one.
    void shot(std::string_view name);

private:
    drive::Client& prepared();
    void step(Caller caller, const std::function<void()>& act);
    void await(Caller caller, std::string_view what, const std::function<bool()>& condition,
               std::uint32_t milliseconds);

    std::optional<drive::Client> m_client;
    fuzz::Recorder m_recorder;
    bool m_bLaunched = false;
};

/// A journey against a login server that says only what the test tells it to. For a table, list `m_gameServer`'s port
/// in the server list.
class ScriptedJourney : public Journey {
protected:
    ScriptedJourney() {
        m_options.server = {ScriptedServer::kHost, m_loginServer.port()};
        m_options.serverIsLive = false;
    }

    /// Sends a message and runs the frame in which the client handles it.
    void receive(ScriptedServer& from, CommandWord main, CommandWord sub, std::string_view payload = {});

    /// Lets time pass until the client sends that message, and gives its payload. Others are passed over.
    std::string untilSent(ScriptedServer& to, CommandWord main, CommandWord sub, Caller caller = {});

    ScriptedServer m_loginServer;
    ScriptedServer m_gameServer;
};
