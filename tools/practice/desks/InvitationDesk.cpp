/*
 * Lets a player enter another account's id as a code, once, and pays gold beans for it. The
 * invitations table is the only state: a row both bars its user from entering a second code and
 * counts as a friend for the inviter. The friends' list and its total are therefore read from the
 * same rows that takeCode writes.
 */
#include "tools/practice/desks/InvitationDesk.h"

#include "runtime/services/WireText.h"
#include "tools/practice/desks/LobbyConfig.h"

namespace practice {
namespace {

constexpr std::int16_t kAlreadyEntered = 1;

}  // namespace

InvitationDesk::InvitationDesk(PracticeServer& server) : Desk(server) {
    // UNIQUE backs up the check in hasEnteredCode: the table itself holds at most one inviter for
    // a user, while an inviter may appear in many rows.
    server.database().run("CREATE TABLE IF NOT EXISTS invitations (user INTEGER UNIQUE, inviter INTEGER)");
    server.login().on(this, &InvitationDesk::tellWhetherOpen);
    server.login().on(this, &InvitationDesk::takeCode);
    server.login().on(this, &InvitationDesk::listFriends);
}

void InvitationDesk::tellWhetherOpen(Peer& peer, const CMD_GP_UserCanSpreadReq&) {
    CMD_GP_UserCanSpreadRep reply{peer.userId()};
    if (hasEnteredCode(peer.userId())) reply.result = kAlreadyEntered;
    peer.send(reply);
}

void InvitationDesk::takeCode(Peer& peer, const CMD_GP_UserGetSpreadReq& request) {
    using Reply = CMD_GP_UserGetSpreadRep;
    Accounts& accounts = m_server.accounts();
    const std::uint32_t user = peer.userId();
    const std::uint32_t code = request.friendCode;
    if (hasEnteredCode(user)) return peer.send(Reply{user, kAlreadyEntered, toWire("您已经输入过话费码了。")});
    // A player's own id is refused, and so is an id without an account. The house code is let
    // through without looking for an account.
    if (code == user || (code != kHouseCode && !accounts.find(code))) return peer.send(Reply{user, Reply::kWrongCode});

    m_server.database().run("INSERT INTO invitations VALUES (?, ?)", {user, code});
    // Each account is read afresh, changed and saved in turn. When no account has the house code
    // as its id, the second pass finds nothing and only the player is paid.
    for (const std::uint32_t id : {user, code}) {
        if (auto account = accounts.find(id)) {
            account->goldBeans += config::kGoldBeansPerFriend;
            accounts.save(*account);
        }
    }
    peer.send(Reply{user});
}

void InvitationDesk::listFriends(Peer& peer, const CMD_GP_UserGetSpreaderInfoReq&) {
    const auto friends =
        m_server.database().rows("SELECT user FROM invitations WHERE inviter = ? ORDER BY rowid DESC", {peer.userId()});
    const auto total = static_cast<std::uint32_t>(friends.size());
    // The total and the reward cover every friend, so 3 friends give 30, even when there are more
    // than the reply has places for.
    CMD_GP_UserGetSpreaderInfoResult reply{peer.userId(), total * config::kGoldBeansPerFriend, total};
    for (const Database::Row& row : friends) {
        // The arrays have a fixed size, so only the latest kMaxFriends are named.
        if (reply.count == reply.kMaxFriends) break;
        reply.names[reply.count] = wireField<32>(m_server.accounts().find(row[0].as<std::uint32_t>()).value().nickname);
        reply.rewards[reply.count++] = config::kGoldBeansPerFriend;
    }
    peer.send(reply);
}

bool InvitationDesk::hasEnteredCode(std::uint32_t userId) const {
    return m_server.database().row("SELECT inviter FROM invitations WHERE user = ?", {userId}).has_value();
}

}  // namespace practice
