/*
 * Records a journey as steps and writes them out as seeds. Server messages arrive through the
 * network manager's witness and the player's actions from outside, both through add(), which puts
 * the time since the last step before it as a wait. append() then files the step in the script of
 * the whole journey and, at a table, in that table's own script; save() writes what has gathered.
 */
#include "tests/fuzz/script/Recorder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/net/NetManager.h"
#include "runtime/session/GameDataCache.h"
#include "tests/support/Bytes.h"
#include "tools/drive/Screen.h"

namespace fuzz {
namespace {

/// From SCENE_MAIN on.
constexpr std::string_view kTableTargets[] = {"main", "three", "bull", "sy", "ts"};
constexpr std::size_t kMostSelections = 8;

// The id's four bytes are replaced wherever they occur in the data. Both ids are equally long, so
// nothing shifts, and searching on from at + 1 ends even when they are the same.
Step withOwnUserId(Step step) {
    const std::string recorded = Bytes().u32(GameDataCache::sharedCache()->m_dwUserId).str();
    for (auto at = step.data.find(recorded); at != std::string::npos; at = step.data.find(recorded, at + 1)) {
        step.data.replace(at, recorded.size(), Bytes().u32(kOwnUserId));
    }
    return step;
}

std::string asText(const uiCardList::Cards& cards) {
    return {cards.begin(), cards.end()};
}

}  // namespace

Recorder::Recorder() : m_pFolder(std::getenv("HALL_SEEDS")) {
    if (!m_pFolder) return;
    NetEngine::NetManager::getInstance()->setWitness([this](int id, auto main, auto sub, Payload payload) {
        add({id == SOCKET_LOGIN ? Step::kLoginMessage : Step::kGameMessage, main, sub, std::string(payload.bytes())});
    });
}

Recorder::~Recorder() {
    if (m_pFolder) NetEngine::NetManager::getInstance()->setWitness({});
}

void Recorder::add(Step step) {
    if (!m_pFolder) return;
    const SCENEID scene = CSceneFlow::sharedSceneFlow()->getCurSceneID();
    if (std::exchange(m_scene, scene) != scene && isGameScene(scene)) {
        m_vTables.push_back({kTableTargets[scene - SCENE_MAIN]});
    }

    const std::uint32_t now = engine::tickCount();
    // The first step has no tick before it, so value_or(now) makes its wait 0 and none is
    // recorded.
    const std::uint32_t waited = now - std::exchange(m_lastTick, now).value_or(now);
    if (waited > 0) append({Step::kWait, static_cast<std::uint16_t>(std::min<std::uint32_t>(waited, UINT16_MAX))});
    append(step);
    if (step.kind == Step::kTap && step.data.ends_with("btn_outCard") && drive::isShown(step.data)) addSelection();
}

void Recorder::append(const Step& step) {
    m_lobby.push_back(step);
    // back() exists here: m_scene becomes a table's scene in add(), which adds a Seed in the same
    // step.
    if (isGameScene(m_scene)) m_vTables.back().script.push_back(withOwnUserId(step));
}

/// The player's last play stands in for the one on the table.
void Recorder::addSelection() {
    if (m_vSelections.size() == kMostSelections) return;
    const uiCardList& hand = drive::ownHand();
    const std::string play = asText(hand.getCheckedCards());
    // A last play of 2 cards, a play of 3 and a hand of 10 make 3 + 2 + 3 + 10 = 18 bytes.
    Bytes seed = Bytes().u8(0).u8(std::ssize(m_strLastPlay)).u8(std::ssize(play));
    m_vSelections.push_back(seed.raw(m_strLastPlay).raw(play).raw(asText(hand.getCards())).str());
    m_strLastPlay = play;
}

void Recorder::save(std::string name) const {
    if (!m_pFolder || m_lobby.empty()) return;
    std::ranges::replace(name, '/', '.');
    int number = 0;
    const auto write = [&](std::string_view target, std::string_view bytes) {
        // The number runs on across the folders: a journey a/b with one table in main gives
        // lobby/a.b-1, main/a.b-2 and frames/a.b-3.
        engine::writeFileAtomically(fmt::format("{}/{}/{}-{}", m_pFolder, target, name, ++number), bytes);
    };

    if (!m_bLobbyLeftOut) write("lobby", toBytes(m_lobby));
    for (const Seed& table : m_vTables) write(table.target, toBytes(table.script));
    write("frames", toBytes(m_vTables.empty() ? m_lobby : m_vTables.front().script));
    for (const std::string& selection : m_vSelections) write("rules", selection);
}

}  // namespace fuzz
