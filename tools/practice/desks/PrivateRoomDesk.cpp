/*
 * Keeps the list of private rooms, creates new ones and decides who may enter. The row number in
 * private_rooms is the table's number, and adding kIdOffset gives the id that players see.
 * stakesOf is the one check of table, password and free chairs: admit uses it for the lobby's
 * question, and the game servers call it through the function handed over in the constructor, so
 * both judge alike.
 */
#include "tools/practice/desks/PrivateRoomDesk.h"

#include <fmt/core.h>

#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/util/CBaseFunc.h"
#include "tools/practice/room/GameServers.h"

namespace practice {
namespace {

constexpr int kRoomsPerPage = 5;
/// A room's id is its table's number and this.
constexpr std::int64_t kIdOffset = 520'000;

enum Result : std::uint16_t { kDone, kRefused };

std::string digestOf(std::string_view password) {
    // A room without a password gets an empty digest, which is how the list tells open rooms from
    // locked ones. The prefix makes the digest differ from a plain MD5 of the same password.
    return password.empty() ? "" : GameDataCache::md5Data("room:" + std::string(password));
}

}  // namespace

PrivateRoomDesk::PrivateRoomDesk(PracticeServer& server) : Desk(server) {
    server.database().run(
        "CREATE TABLE IF NOT EXISTS private_rooms (number INTEGER PRIMARY KEY, name TEXT, digest TEXT, base INTEGER, "
        "minimum INTEGER, players INTEGER, owner INTEGER)");
    // Only an empty table is furnished, so a restart doesn't add the dozen again.
    if (server.database().number("SELECT COUNT(*) FROM private_rooms") == 0) furnish();

    LoginServer& login = server.login();
    login.on(LoginMain::kServerList, LoginListSub::kQueryRooms, this, &PrivateRoomDesk::list);
    login.on(LoginMain::kServerList, LoginListSub::kCreateRoom, this, &PrivateRoomDesk::create);
    login.on(LoginMain::kServerList, LoginListSub::kCheckPassword, this, &PrivateRoomDesk::admit);
    server.desk<GameServers>().setPrivateTables(
        [this](std::uint16_t table, std::string_view password) { return stakesOf(table, password); });
}

void PrivateRoomDesk::furnish() {
    // The list shows the latest first. The locked rooms give their passwords away, so that anybody can try them.
    static constexpr Room kFurniture[] = {
        {"午夜场", "", 20, 15000, 2},       {"老同学聚会", "", 10, 10000, 3},       {"高手过招", "", 100, 80000, 4},
        {"江城茶馆", "", 20, 15000, 1},     {"六个八进门", "888888", 50, 40000, 2}, {"周末来两把", "", 10, 10000, 4},
        {"桂花茶馆", "", 10, 12000, 2},     {"牛气冲天", "", 50, 40000, 3},         {"张阿姨的牌局", "", 10, 10000, 5},
        {"下班放松一下", "", 20, 15000, 2}, {"暗号1234", "1234", 10, 10000, 3},     {"新手一起玩", "", 10, 10000, 4},
    };
    // Stored in this order, so the last entry gets the highest number and heads the list.
    for (const Room& room : kFurniture) store(room);
}

void PrivateRoomDesk::list(Peer& peer, const CMD_GP_QuerySelf& request) {
    // The search text may be part of a name or part of the visible id, so "0007" finds table 7 as
    // 520007. SQLite's instr finds an empty text everywhere, so a request with both fields empty
    // lists all rooms. Pages count from 0 here: page 2 skips 10 rows.
    const auto rows = m_server.database().rows(
        "SELECT number, name, digest != '', base, minimum, players FROM private_rooms "
        "WHERE instr(name, ?) OR instr(number + ?, ?) ORDER BY number DESC LIMIT ? OFFSET ?",
        {fromWire(request.name), kIdOffset, fromWire(request.roomId), kRoomsPerPage, request.page * kRoomsPerPage});

    CMD_GP_QuerySelfRep reply{.page = request.page};
    std::vector<std::string> details;
    for (const Database::Row& row : rows) {
        // Names and details are filled in step, so the same index in both belongs to the same
        // room.
        reply.names[reply.count++] = wireField<32>(row[1].text);
        details.push_back(fmt::format("id:{},t:{},k:{},a:{},m:{},c:{}", kIdOffset + row[0].number, row[0].number,
                                      row[2].number, row[3].number, row[4].number, row[5].number));
    }
    reply.details = CBaseFunc::vstos(details, "|");
    peer.send(LoginMain::kServerList, LoginListSub::kQueryRoomsReply, reply);
}

void PrivateRoomDesk::create(Peer& peer, const CMD_GP_CreateSelf& request) {
    const std::string name = fromWire(request.name);
    // Room holds views, not copies, so the local name and the request must outlive it. They do, as
    // store runs before this returns.
    Room room{.name = name, .password = request.password.view(), .owner = peer.userId()};
    // The rule arrives as text such as "a:10,m:10000". Other pieces are ignored.
    for (const std::string& piece : CBaseFunc::stovs(request.rule.view(), ",")) {
        if (piece.starts_with("a:")) room.baseScore = CBaseFunc::ston(piece.substr(2));
        if (piece.starts_with("m:")) room.minimum = CBaseFunc::ston(piece.substr(2));
    }
    // The base score must be one on offer, and the minimum may be raised but not lowered. For a
    // stake of 15 thousand, 15000 passes and 14999 doesn't.
    const bool offered = std::ranges::any_of(kPrivateStakes, [&](const PrivateStakes& stakes) {
        return room.baseScore == stakes.baseScore && room.minimum >= stakes.thousands * 1000;
    });

    // Starts out as a refusal, so only the branch below has to change it.
    CMD_GP_CreateSelfRep reply{.result = kRefused, .serverId = request.serverId, .name = request.name};
    if (offered && !name.empty() && beansOf(peer) >= room.minimum) {
        // Removing the player's previous room first keeps them to one. The furnished rooms have
        // owner 0 and are not touched.
        m_server.database().run("DELETE FROM private_rooms WHERE owner = ?", {room.owner});
        const int table = store(room);
        reply.result = kDone;
        reply.roomId = std::to_string(kIdOffset + table);
        reply.rule = fmt::format("a:{}|m:{}|t:{}", room.baseScore, room.minimum, table);
    }
    peer.send(LoginMain::kServerList, LoginListSub::kCreateRoomReply, reply);
}

void PrivateRoomDesk::admit(Peer& peer, const CMD_GP_CheckPwdSelf& request) {
    // Turns the visible id back into a table number, 520007 into 7.
    const auto stakes = stakesOf(CBaseFunc::ston(request.roomId.view()) - kIdOffset, request.password.view());
    // stakesOf gives one less than the room's minimum, so "more than" is right here: a room of
    // 10000 gives 9999, and a player with exactly 10000 gets in, just as create allows.
    const Result result = stakes && beansOf(peer) > stakes->minimum ? kDone : kRefused;
    peer.send(LoginMain::kServerList, LoginListSub::kCheckPasswordReply,
              CMD_GP_CheckPwdSelfRep{result, request.serverId, request.roomId});
}

int PrivateRoomDesk::store(const Room& room) {
    m_server.database().run(
        "INSERT INTO private_rooms (name, digest, base, minimum, players, owner) VALUES (?, ?, ?, ?, ?, ?)",
        {room.name, digestOf(room.password), room.baseScore, room.minimum, room.players, room.owner});
    // The number column is the rowid, so this is the new table's number. No other insert may come
    // between the two statements.
    return static_cast<int>(m_server.database().number("SELECT last_insert_rowid()"));
}

std::optional<Stakes> PrivateRoomDesk::stakesOf(std::int64_t table, std::string_view password) const {
    // The digests are compared, so a password given for an open room fails as well as a wrong one
    // for a locked room.
    const auto row = m_server.database().row(
        "SELECT base, minimum FROM private_rooms WHERE number = ? AND digest = ? AND players < ?",
        {table, digestOf(password), DouNiu::kSeats});
    if (!row) return std::nullopt;
    // A private room's minimum is enough to enter, while a table asks for more than its own.
    return Stakes{.baseScore = (*row)[0].as<int>(), .minimum = (*row)[1].as<int>() - 1};
}

std::int64_t PrivateRoomDesk::beansOf(const Peer& peer) const {
    return m_server.accounts().score(peer.userId()).beans;
}

}  // namespace practice
