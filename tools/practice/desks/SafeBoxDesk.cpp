/*
 * Moves beans between what a player carries and what lies in the safe box. A request names both
 * amounts as they should stand afterwards, not the difference. isAllowed() therefore checks them
 * against the stored account before move() writes them.
 */
#include "tools/practice/desks/SafeBoxDesk.h"

#include <limits>

#include "tools/practice/desks/LobbyConfig.h"

namespace practice {
namespace {

constexpr std::int16_t kRefused = 1;
constexpr std::uint32_t kMostCarried = std::numeric_limits<std::int32_t>::max();

bool isAllowed(const Account& account, const CMD_GP_UserBankChargeReq& request) {
    // Added in 64 bits so that the sums cannot wrap. With 50,000 carried and 10,000 deposited, a
    // request for 40,000 and 20,000 passes, as both sides make 60,000.
    if (std::int64_t{request.carried} + request.deposit != std::int64_t{account.beans} + account.deposit) return false;
    if (request.operation == BankOperation::kSave) {
        // The reserve is measured on what stays in hand after the move. An unchanged deposit fails
        // both ways.
        return request.deposit > account.deposit && request.carried >= config::kSafeBoxReserve;
    }
    return request.operation == BankOperation::kTakeOut && request.deposit < account.deposit &&
           request.carried <= kMostCarried;
}

}  // namespace

SafeBoxDesk::SafeBoxDesk(PracticeServer& server) : Desk(server) {
    server.login().on(this, &SafeBoxDesk::describe);
    server.login().on(this, &SafeBoxDesk::move);
}

void SafeBoxDesk::describe(Peer& peer, const CMD_GP_UserBankInfoReq& request) {
    const Account account = m_server.accounts().find(request.userId).value();
    peer.send(CMD_GP_UserBankInfoRep{.userId = account.id, .carried = account.beans, .deposit = account.deposit});
}

void SafeBoxDesk::move(Peer& peer, const CMD_GP_UserBankChargeReq& request) {
    Account account = m_server.accounts().find(request.userId).value();
    // A refusal changes nothing and returns the amount still carried.
    if (!isAllowed(account, request)) return peer.send(CMD_GP_UserBankChargeRep{kRefused, account.id, account.beans});
    account.beans = request.carried;
    account.deposit = request.deposit;
    m_server.accounts().save(account);
    peer.send(CMD_GP_UserBankChargeRep{.userId = account.id, .carried = account.beans});
}

}  // namespace practice
