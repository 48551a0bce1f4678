/*
 * Takes a connection from its first message to a lobby that is ready for use. Logging in,
 * registering and entering as a guest all end in welcome, which grants any relief, binds the user
 * to the peer and sends the success record, the server list and the configuration in that order.
 * Failures go through refuse and leave the peer without a user. The reliefs table has a row for
 * each grant, which is how the daily limit is kept.
 */
#include "tools/practice/desks/LogonDesk.h"

#include <fmt/core.h>

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/CBaseFunc.h"
#include "tools/practice/desks/LobbyConfig.h"

namespace practice {
namespace {

constexpr std::uint16_t kCardGames = 1;

constexpr std::pair<GameKindId, std::string_view> kKindNames[] = {
    {kKindMain, "四人打拱"},      {kKindThree, "三人拱"}, {kKindBull, "牛牛"},
    {kKindBullPrivate, "私人场"}, {kKindSY, "SY打拱"},    {kKindTS, "TS打拱"},
};

void refuse(Peer& peer, std::string_view reason) {
    // Also drops the user of an earlier login on this connection, so a failed attempt doesn't
    // leave the peer logged in.
    peer.setUserId(0);
    peer.send(LoginMain::kLogon, LoginLogonSub::kFailure, CMD_LogonFailure{1, toWire(reason)});
}

/// Never from the seed, which is no secret.
std::string freshPasswordMd5() {
    std::random_device entropy;
    // Four 32-bit values, each padded to 8 hex digits, make 32 digits, the length of an MD5 in
    // hex. Without the padding a small value would shorten the text.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

/// The room-rule value, the base scores as "label/minimum in thousands", and the seats at a table.
std::string privateRoomOptions() {
    std::vector<std::string> options;
    // A stake of base score 10 and 10 thousand becomes "10/10".
    for (const auto& [baseScore, thousands] : kPrivateStakes)
        options.push_back(fmt::format("{}/{}", baseScore, thousands));
    return fmt::format("2|{}|5", CBaseFunc::vstos(options, ","));
}

std::string ruleText(const RoomInfo& room) {
    const std::string stakes = fmt::format("{}|{}", room.minimum, room.baseScore);
    // An ordinary room's rule is "minimum|base score". The private kind has the options appended
    // after another bar.
    return room.kind == kKindBullPrivate ? fmt::format("{}|{}", stakes, privateRoomOptions()) : stakes;
}

}  // namespace

LogonDesk::LogonDesk(PracticeServer& server) : Desk(server) {
    server.database().run("CREATE TABLE IF NOT EXISTS reliefs (user INTEGER, day INTEGER)");
    constexpr auto kAnyone = LoginServer::Access::kAnyone;
    // A peer has no user before it logs in, so these two handlers must be open to anyone.
    server.login().on(LoginMain::kLogon, LoginLogonSub::kLogin, this, &LogonDesk::logIn, kAnyone);
    server.login().on(LoginMain::kLogon, LoginLogonSub::kRegister, this, &LogonDesk::registerAccount, kAnyone);
}

void LogonDesk::logIn(Peer& peer, const CMD_GP_LogonByAccounts& request) {
    const auto account = m_server.accounts().findByLogin(fromWire(request.account));
    // An unknown account and a wrong password get the same words, so the reply doesn't tell which
    // it was.
    if (!account || !m_server.accounts().checkPassword(account->id, request.password.view())) {
        return refuse(peer, "帐号不存在或密码错误，请重新输入。");
    }
    welcome(peer, *account);
}

void LogonDesk::registerAccount(Peer& peer, const CMD_GP_RegisterAccounts& request) {
    // A registration without an account name is a request to play as a guest.
    if (request.account.empty()) return registerGuest(peer);
    const std::string name = fromWire(request.account);
    if (const auto error = CUserCenter::CheckAccountError(name)) return refuse(peer, *error);
    if (m_server.accounts().findByLogin(name)) return refuse(peer, "帐号已被占用");
    // The account name serves as the first nickname too.
    welcome(peer, m_server.accounts().create({.name = name, .nickname = name}, request.password.view()));
}

void LogonDesk::registerGuest(Peer& peer) {
    // No chosen account name has an underscore, so this one is free.
    const std::uint32_t id = m_server.accounts().nextId();
    const Account guest{.name = fmt::format("yk_{}", id), .nickname = fmt::format("游客{}", id), .guest = true};
    const std::string password = freshPasswordMd5();
    // The password is made here, so the player can't know it. It is passed on to welcome, which
    // returns it to the client; the other callers leave that field empty.
    welcome(peer, m_server.accounts().create(guest, password), password);
}

void LogonDesk::welcome(Peer& peer, const Account& account, std::string_view guestPassword) {
    CMD_GP_LogonSuccess_QX success{.account = wireField<32>(account.name),
                                   .nickname = wireField<32>(account.nickname),
                                   .password = guestPassword,
                                   .gender = account.gender,
                                   .guest = account.guest,
                                   .userId = account.id,
                                   .beans = account.beans};
    // Must come before the send, because it may raise the beans and fill in the relief fields of
    // this record.
    grantRelief(account, success);
    // From here on the peer counts as logged in, which greet at the end relies on having been
    // done.
    peer.setUserId(account.id);
    peer.send(LoginMain::kLogon, LoginLogonSub::kSuccess, success);
    sendServerList(peer);
    peer.send(LoginMain::kServerList, LoginListSub::kConfig, CMD_GP_ServerConfig{config::lobbyText()});
    m_server.login().greet(peer);
}

void LogonDesk::grantRelief(const Account& account, CMD_GP_LogonSuccess_QX& success) {
    // Widened to 64 bits so that the sum of beans and deposit can't wrap and make a rich player
    // look broke. Holding exactly kBrokeAt still counts as broke.
    if (std::uint64_t{account.beans} + account.deposit > kBrokeAt) return;
    Database& database = m_server.database();
    const std::int64_t today = m_server.schedule().today();
    const auto granted =
        database.number("SELECT COUNT(*) FROM reliefs WHERE user = ? AND day = ?", {account.id, today});
    if (granted >= kReliefsPerDay) return;

    // Recorded under today's number, so the count starts again from 0 when the day changes.
    database.run("INSERT INTO reliefs VALUES (?, ?)", {account.id, today});
    success.beans = m_server.accounts().addBeans(account.id, kReliefBeans);
    success.reliefAmount = kReliefBeans;
    // What remains after this grant: the first of the day leaves 5 - 0 - 1 = 4, and the fifth
    // leaves 0.
    success.reliefTimes = static_cast<std::uint16_t>(kReliefsPerDay - granted - 1);
}

void LogonDesk::sendServerList(Peer& peer) {
    constexpr auto kMain = LoginMain::kServerList;
    peer.send(kMain, LoginListSub::kGameType, tagGameType{.typeId = kCardGames, .name = toWire("扑克")});
    for (const auto& [kind, name] : kKindNames) {
        peer.send(kMain, LoginListSub::kGameKind, tagGameKind{static_cast<std::uint16_t>(kind), toWire(name)});
    }
    peer.send(kMain, LoginListSub::kStation, tagGameStation{toWire("练习场")});

    // Numbers the rooms in the order of kRooms, starting at 0, so the client can keep that order.
    std::uint16_t position = 0;
    for (const RoomInfo& room : kRooms) {
        peer.send(kMain, LoginListSub::kServer,
                  tagGameServer{.sort = position++,
                                .kindId = static_cast<std::uint16_t>(room.kind),
                                .serverId = room.serverId,
                                .port = m_server.roomPort(room),
                                .onlineCount = room.crowd,
                                .address = m_server.gameHost(),
                                .name = toWire(room.name),
                                .rule = ruleText(room)});
    }
    peer.send(kMain, LoginListSub::kListEnd);
}

}  // namespace practice
