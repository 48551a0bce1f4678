/*
 * Carries out the steps of a journey on the client's screen. Taps, typing, card picks, notices and
 * payments are noted in the recorder, handed to the client and followed by a frame. Lookups and
 * waits that can fail go through step(), which turns a drive error into a test failure at the
 * caller's line. The client is built by prepared() and launched by client(), each once, and
 * TearDown saves the recording before it lets the client go.
 */
#include "tests/journeys/Journey.h"

#include <cstdlib>

#include "engine/base/Missing.h"
#include "runtime/platform/MsgBoxInvoke.h"
#include "tools/drive/Error.h"
#include "tools/drive/Options.h"

using fuzz::Step;

namespace {

// Goes into the failure message: names stand bare and texts in quotes, and a node with neither is
// left out.
std::string describeScreen() {
    std::string list = "On the screen:";
    for (const engine::Node* node : drive::shownNodes()) {
        if (!node->name().empty()) list += ' ' + node->name();
        if (!node->text().empty()) list += " \"" + node->text() + '"';
    }
    return list;
}

}  // namespace

void Journey::TearDown() {
    // A test that failed before the launch gets no picture, since shot() would launch a client
    // just to take it.
    if (HasFailure() && m_bLaunched) shot("failure");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    m_recorder.save(std::string(test.test_suite_name()) + '.' + test.name());
    m_client.reset();
    // Asked after the client is gone, so that lookups during its destruction count as well.
    EXPECT_THAT(engine::takeMissing(), testing::IsEmpty()) << "looked up and not found";
}

// Builds the client without launching it. The options are read here, so changing m_options after
// the first call has no effect.
drive::Client& Journey::prepared() {
    if (m_client) return *m_client;
    // HALL_SIZE=WxH plays the journeys on another screen, where a test keeps the usual one.
    const drive::Options usual;
    // A test that set its own width or height keeps it. Only these two are copied from the parsed
    // options, so the server and the rest stay as the test chose them.
    if (const char* size = std::getenv("HALL_SIZE");
        size && m_options.width == usual.width && m_options.height == usual.height) {
        const std::string_view arguments[] = {"--size", size};
        const drive::Options sized = drive::parseOptions(arguments);
        m_options.width = sized.width;
        m_options.height = sized.height;
    }
    return m_client.emplace(m_options);
}

drive::Client& Journey::client() {
    // The flag is set before launch() runs, so there is no second launch, even if the first one
    // throws.
    if (!std::exchange(m_bLaunched, true)) prepared().launch();
    return *m_client;
}

// The exception ends the whole test, even from a helper that returns a value, where an ASSERT
// would leave only the function it stands in. GoogleTest takes an AssertionException as already
// reported.
void Journey::step(Caller caller, const std::function<void()>& act) {
    client();
    try {
        act();
    } catch (const drive::Error& error) {
        ADD_FAILURE_AT(caller.file, caller.line) << error.what() << "\n" << describeScreen();
        throw testing::AssertionException(
            {testing::TestPartResult::kFatalFailure, caller.file, caller.line, error.what()});
    }
}

void Journey::await(Caller caller, std::string_view what, const std::function<bool()>& condition,
                    std::uint32_t milliseconds) {
    // The timeout is thrown inside step(), to be reported like any other failed step. A condition
    // may itself call text() or node(): their failure is not a drive::Error by then, so it passes
    // through here without a second report.
    step(caller, [&] {
        if (client().waitUntil(condition, milliseconds)) return;
        throw drive::Error("waited " + std::to_string(milliseconds) + " ms in vain for " + std::string(what));
    });
}

void Journey::until(std::string_view path, std::uint32_t milliseconds, Caller caller) {
    await(
        caller, path, [&] { return shown(path); }, milliseconds);
}

void Journey::untilGone(std::string_view path, std::uint32_t milliseconds, Caller caller) {
    await(
        caller, std::string(path) + " to go", [&] { return !shown(path); }, milliseconds);
}

void Journey::untilScene(SCENEID id, std::uint32_t milliseconds, Caller caller) {
    await(
        caller, "scene " + std::to_string(id), [&] { return scene() == id; }, milliseconds);
}

void Journey::until(const std::function<bool()>& condition, std::uint32_t milliseconds, Caller caller) {
    await(caller, "the condition", condition, milliseconds);
}

void Journey::tap(std::string_view path, Caller caller) {
    // Recorded before it is tried, so a step that fails is in the saved recording too.
    m_recorder.add({.kind = Step::kTap, .data = std::string(path)});
    step(caller, [&] { drive::tap(path); });
    client().runFrame();
}

void Journey::type(std::string_view path, std::string_view text, Caller caller) {
    // A zero byte parts the path from the text, which keeps both readable from one string.
    m_recorder.add({.kind = Step::kType, .data = std::string(path) + '\0' + std::string(text)});
    step(caller, [&] { drive::type(path, text); });
    client().runFrame();
}

void Journey::pick(const Cards& cards, Caller caller) {
    // Each card becomes one char of the data, so its number has to fit in a byte.
    m_recorder.add({.kind = Step::kPick, .data = {cards.begin(), cards.end()}});
    step(caller, [&] { drive::pick(cards); });
    client().runFrame();
}

// Adds no step of its own. The recorder is told only once the room has been entered; a failed
// entry throws before that.
void Journey::enter(int kind, Caller caller) {
    step(caller, [&] { client().enter(kind); });
    m_recorder.leaveOutLobby();
}

// The callback is called before client() is, so an earlier step must have launched the client.
void Journey::notify(int id, int index) {
    m_recorder.add({Step::kNotify, static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(index)});
    MsgBoxInvoke::ButtonClickReturn(id, index);
    client().runFrame();
}

void Journey::paid(int code) {
    // The recording keeps 16 bits, so a code of -1 is noted as 65535, while the client gets the
    // full int.
    m_recorder.add({.kind = Step::kPaid, .second = static_cast<std::uint16_t>(code)});
    MsgBoxInvoke::RechargeResultReturn(QX_NOTIFY_ID_RECHARGE, code, "");
    client().runFrame();
}

bool Journey::shown(std::string_view path) {
    client();
    return drive::isShown(path);
}

engine::Node& Journey::node(std::string_view path, Caller caller) {
    engine::Node* found = nullptr;
    // Either found is set or step() throws, so the pointer is never null below. The node stays the
    // scene's own: the reference is good only as long as the node lives.
    step(caller, [&] { found = &drive::nodeAt(path); });
    return *found;
}

std::vector<std::string> Journey::texts() {
    std::vector<std::string> found;
    for (const engine::Node* shownNode : drive::shownNodes()) {
        if (!shownNode->text().empty()) found.push_back(shownNode->text());
    }
    return found;
}

Journey::Cards Journey::hand(Caller caller) {
    Cards cards;
    step(caller, [&] { cards = drive::ownHand().getCards(); });
    return cards;
}

Journey::Cards Journey::selected(Caller caller) {
    Cards cards;
    step(caller, [&] { cards = drive::ownHand().getCheckedCards(); });
    return cards;
}

Journey::Cards Journey::cardsIn(std::string_view path) {
    Cards cards;
    if (!shown(path)) return cards;
    for (const engine::Node* child : node(path).children()) {
        // Children of the row that are not cards are passed over.
        if (const auto* card = dynamic_cast<const uiCard*>(child)) cards.push_back(card->getCardIndex());
    }
    return cards;
}

void Journey::shot(std::string_view name) {
    // Without HALL_SHOTS nothing happens, not even a launch. With HALL_SHOTS=out, "ranking" is
    // saved as out/ranking.png.
    if (const char* folder = std::getenv("HALL_SHOTS")) client().shot(folder + ('/' + std::string(name)) + ".png");
}

void ScriptedJourney::receive(ScriptedServer& from, CommandWord main, CommandWord sub, std::string_view payload) {
    from.send(main, sub, payload);
    client().runFrame();
}

std::string ScriptedJourney::untilSent(ScriptedServer& to, CommandWord main, CommandWord sub, Caller caller) {
    std::optional<WireMessage> message;
    const auto hasCome = [&] {
        // Takes messages up to the first match and drops those before it; later ones wait for the
        // next call. Tests must therefore ask for messages in the order in which they are sent.
        while ((message = to.takeOne())) {
            if (message->main == main.number() && message->sub == sub.number()) return true;
        }
        return false;
    };
    until(hasCome, kPatience, caller);
    // Reached only after a match, as until() throws when time runs out, so message holds a value.
    return message->payload;
}
