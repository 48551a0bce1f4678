/*
 * Splits the '|'-separated rule text of the private server, and the texts of the room replies,
 * into typed values. AnalyzeRule and cacheChosenRoom both read the rule text afresh through
 * ruleFields and hand it to cacheRoomRule, so the session's room rule is written when the terms
 * are read and again when a room is chosen. Replies go through valuesOf, which finds values by key
 * and not by place.
 */
#include "lobby/private/PrivateServer.h"

#include <map>

#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/CBaseFunc.h"

namespace {

// Places in the rule text, counted from 0: in "a|b|7|x/5|6" the room rule is 7, the options are
// "x/5" and the most players 6.
enum RuleField : std::size_t { kRoomRule = 2, kOptions, kMaxPlayers };

constexpr int kBeansPerOptionUnit = 1000;

std::vector<std::string> ruleFields() {
    const auto server = privateServer();
    return CBaseFunc::stovs(server ? server->rule.view() : "", "|");
}

void cacheRoomRule(const std::vector<std::string>& fields) {
    if (fields.size() <= kRoomRule || fields[kRoomRule].empty()) return;
    GameDataCache::sharedCache()->m_iRoomRule = CBaseFunc::ston(fields[kRoomRule]);
}

/// "name/thousands,name/thousands"
std::vector<DizhuOption> optionsOf(std::string_view text) {
    // Clamping to this before multiplying keeps the product within an int: 2147483647 / 1000 gives
    // 2147483, so at most 2147483000 beans. "x/5" becomes 5000, and a negative number becomes 0.
    constexpr int kMostUnits = std::numeric_limits<int>::max() / kBeansPerOptionUnit;
    std::vector<DizhuOption> options;
    for (const std::string& entry : CBaseFunc::stovs(text, ",")) {
        const std::vector<std::string> parts = CBaseFunc::stovs(entry, "/");
        if (parts.size() < 2) continue;
        const int beans = std::clamp(CBaseFunc::ston(parts[1]), 0, kMostUnits) * kBeansPerOptionUnit;
        options.push_back({fromWire(parts[0]), beans, beans});
    }
    return options;
}

/// The "key:value" pieces of a text.
std::map<std::string, std::string> valuesOf(std::string_view text, std::string_view separator) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : CBaseFunc::entries(text, separator)) values[key] = fromWire(value);
    return values;
}

}  // namespace

void PrivateTerms::AnalyzeRule() {
    const std::vector<std::string> fields = ruleFields();
    // Checked before anything is stored, so a text of fewer than five fields changes neither the
    // terms nor the cached room rule.
    if (fields.size() <= kMaxPlayers) return;
    cacheRoomRule(fields);
    if (!fields[kOptions].empty()) m_vDizhuOptions = optionsOf(fields[kOptions]);
    if (!fields[kMaxPlayers].empty()) m_iMaxPlayers = CBaseFunc::ston(fields[kMaxPlayers]);
}

std::optional<tagGameServer> privateServer() {
    return g_lpLobby->GetServerIndexInfo(kKindBullPrivate, 0);
}

std::uint16_t privateServerId() {
    const auto server = privateServer();
    return server ? server->serverId : 0;
}

std::vector<sRoomList> roomsOf(const CMD_GP_QuerySelfRep& reply) {
    const std::vector<std::string> details = CBaseFunc::stovs(reply.details.view(), "|");
    std::vector<sRoomList> rooms;
    for (std::size_t index = 0; index < std::min<std::size_t>(reply.count, details.size()); ++index) {
        auto values = valuesOf(details[index], ",");
        // A key that a room's text lacks gives an empty string, because operator[] adds it; that
        // is why the map is not const.
        rooms.push_back({.name = fromWire(reply.names[index]),
                         .id = values["id"],
                         .a = values["a"],
                         .m = values["m"],
                         .c = values["c"],
                         .t = CBaseFunc::ston(values["t"]),
                         .k = values.contains("k") && values["k"] != "0"});
    }
    return rooms;
}

std::optional<int> tableOf(const CMD_GP_CreateSelfRep& reply) {
    const auto values = valuesOf(reply.rule.view(), "|");
    const auto table = values.find("t");
    // A reply without "t" is told apart from one that names table 0.
    if (table == values.end()) return std::nullopt;
    return CBaseFunc::ston(table->second);
}

void cacheChosenRoom(const sRoomList& room) {
    GameDataCache& session = *GameDataCache::sharedCache();
    session.set_roomId(room.id);
    session.m_iPrivateTable = room.t;
    session.m_iKindId = kKindBullPrivate;
    cacheRoomRule(ruleFields());
}
