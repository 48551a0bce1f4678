#include "runtime/services/ReplyLedger.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "runtime/platform/SysFunc.h"
#include "runtime/services/IExchange.h"
#include "runtime/services/IUserCenter.h"
#include "runtime/session/Commands.h"

namespace {

/// A request that the server answers, the replies that settle it, and the rows that come before, for a list.
struct Exchange {
    CommandWord main;
    std::array<std::uint16_t, 2> requests;
    std::array<std::uint16_t, 2> answers;
    std::array<std::uint16_t, 2> rows;
};

constexpr CommandWord kUser = LoginMain::kUser;
constexpr std::uint16_t kNone = 0;

template <class... Records>
constexpr std::array<std::uint16_t, 2> subs() {
    std::array<std::uint16_t, 2> numbers{kNone, kNone};
    std::size_t index = 0;
    ((numbers[index++] = Records::kSub), ...);
    return numbers;
}

constexpr std::array<std::uint16_t, 2> subs(auto... commands) {
    return {static_cast<std::uint16_t>(commands)...};
}

template <class Request, class Answer, class... Rows>
constexpr Exchange user() {
    return {kUser, subs<Request>(), subs<Answer>(), subs<Rows...>()};
}

// Not counted, as the server may say nothing: the pop notice (only on some days), the marquee (never asked for), and
// the user configuration (a reply for each setting, of which there may be none).
constexpr Exchange kExchanges[] = {
    {LoginMain::kLogon,
     subs(LoginLogonSub::kLogin, LoginLogonSub::kRegister),
     subs(LoginLogonSub::kSuccess, LoginLogonSub::kFailure),
     {}},
    {LoginMain::kServerList, subs(LoginListSub::kCreateRoom), subs(LoginListSub::kCreateRoomReply), {}},
    {LoginMain::kServerList, subs(LoginListSub::kQueryRooms), subs(LoginListSub::kQueryRoomsReply), {}},
    {LoginMain::kServerList, subs(LoginListSub::kCheckPassword), subs(LoginListSub::kCheckPasswordReply), {}},

    user<CMD_GP_ModifyUserInfoReq, CMD_GP_ModifyUserInfoRep>(),
    user<CMD_GP_CheckUserIDReq, CMD_GP_CheckUserIDRep>(),
    user<CMD_GP_CheckNickNameReq, CMD_GP_CheckNickNameRep>(),
    user<CMD_GP_RegisterReq, CMD_GP_RegisterRep>(),
    user<CMD_GP_UpdatePhoneReq, CMD_GP_UpdatePhoneRep>(),
    user<CMD_GP_ResetPasswordReq, CMD_GP_ResetPasswordRep>(),
    user<CMD_GP_UserInfoReq, CMD_GP_UserInfoRep>(),
    user<CMD_GP_UserInfoIDCARDReq, CMD_GP_UserInfoIDCARDRep>(),
    user<CMD_GP_UserAuthenticationReq, CMD_GP_UserAuthenticationRep>(),

    user<CMD_GP_UserBankInfoReq, CMD_GP_UserBankInfoRep>(),
    user<CMD_GP_UserBankChargeReq, CMD_GP_UserBankChargeRep>(),

    user<CMD_GP_UserSignInReq, CMD_GP_UserSignIn>(),
    user<CMD_GP_UserGetAwardReq, CMD_GP_UserGetAward>(),
    user<CMD_GP_UserTaskInfoReq, CMD_GP_UserTaskInfoRep>(),

    user<CMD_GP_UserExchangeInfoReq, CMD_GP_UserExchangeInfoRep>(),
    user<CMD_GP_UserExchangeProductReq, CMD_GP_UserExchangeProductFinish, CMD_GP_UserExchangeProduct,
         CMD_GP_UserExchangeProduct_V2>(),
    {kUser, subs<CMD_GP_UserExchangeReq>(), subs<CMD_GP_UserExchangeRep, CMD_GP_UserExchangeRep_V2>(), {}},
    user<CMD_GP_UserExchangeRecordReq, CMD_GP_UserExchangeRecordFinish, CMD_GP_UserExchangeRecord>(),

    user<CMD_GP_UserMallProductReq, CMD_GP_UserMallProductFinish, CMD_GP_UserMallProductResp_V2>(),
    user<CMD_GP_UserOrderReq, CMD_GP_UserOrderRep>(),
    user<CMD_GP_UserCancelOrderReq, CMD_GP_UserCancelOrderRep>(),

    user<CMD_GP_UserBbsListReq, CMD_GP_UserBbsListResult>(),
    user<CMD_GP_UserCheckLabaReq, CMD_GP_UserCheckLabaRep>(),
    user<CMD_GP_UserSendLabaReq, CMD_GP_UserSendLabaRep>(),

    user<CMD_GP_UserActivityListReq, CMD_GP_UserActivityList>(),
    user<CMD_GP_UserActivityReq, CMD_GP_UserActivity>(),
    user<CMD_GP_UserActivityLuckyReq, CMD_GP_UserActivityLucky>(),
    user<CMD_GP_UserActivityRecordReq, CMD_GP_UserActivityRecordFinish, CMD_GP_UserActivityRecord>(),

    user<CMD_GP_UserRankingReq, CMD_GP_UserRankingRecordFinish, CMD_GP_UserRankingRecord>(),
    user<CMD_GP_UserModifyRankingStatus, CMD_GP_UserRepModifyRankingStatus>(),
    user<CMD_GP_UserFeedBackReq, CMD_GP_UserFeedBackResult>(),
    user<CMD_GP_UserFeedBackRecordReq, CMD_GP_UserFeedBackRecordFinish, CMD_GP_UserFeedBackRecord>(),
    user<CMD_GP_UserCanSpreadReq, CMD_GP_UserCanSpreadRep>(),
    user<CMD_GP_UserGetSpreadReq, CMD_GP_UserGetSpreadRep>(),
    user<CMD_GP_UserGetSpreaderInfoReq, CMD_GP_UserGetSpreaderInfoResult>(),
};

constexpr std::size_t kKinds = std::size(kExchanges);

bool lists(std::span<const std::uint16_t> subs, CommandWord sub) {
    return sub.number() != kNone && std::ranges::find(subs, sub.number()) != subs.end();
}

/// The kind of reply that a request waits for, or that a message is, and whether it settles the request.
struct Place {
    std::size_t kind = kKinds;
    bool settles = false;
};

Place requestPlace(CommandWord main, CommandWord sub) {
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        if (kExchanges[kind].main == main && lists(kExchanges[kind].requests, sub)) return {kind, true};
    }
    return {};
}

Place replyPlace(CommandWord main, CommandWord sub) {
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        const Exchange& exchange = kExchanges[kind];
        if (exchange.main != main) continue;
        if (lists(exchange.answers, sub)) return {kind, true};
        if (lists(exchange.rows, sub)) return {kind, false};
    }
    return {};
}

}  // namespace

ReplyLedger& ReplyLedger::shared() {
    static ReplyLedger ledger;
    return ledger;
}

void ReplyLedger::opened() {
    clear();
    m_bOpen = true;
}

void ReplyLedger::closed() {
    clear();
    m_bOpen = false;
}

void ReplyLedger::clear() {
    m_vOwed.assign(kKinds, {});
    m_iLastSent = 0;
    m_iAnswering = 0;
}

void ReplyLedger::sent(CommandWord main, CommandWord sub) {
    m_iLastSent = 0;
    const Place place = requestPlace(main, sub);
    if (!m_bOpen || place.kind == kKinds) return;
    if (m_vOwed.size() != kKinds) m_vOwed.resize(kKinds);
    m_iLastSent = ++m_iLastTicket;
    m_vOwed[place.kind].push_back({m_iLastSent, GetTickCount()});
}

void ReplyLedger::received(CommandWord main, CommandWord sub) {
    m_iAnswering = 0;
    const Place place = replyPlace(main, sub);
    if (place.kind == kKinds || place.kind >= m_vOwed.size()) return;
    std::deque<Owed>& owed = m_vOwed[place.kind];
    if (owed.empty()) return;
    m_iAnswering = owed.front().ticket;
    if (place.settles) owed.pop_front();
}

bool ReplyLedger::isOwed(Ticket ticket) const {
    return std::ranges::any_of(m_vOwed, [ticket](const std::deque<Owed>& owed) {
        return std::ranges::any_of(owed, [ticket](const Owed& request) { return request.ticket == ticket; });
    });
}

std::optional<std::uint32_t> ReplyLedger::longestWait() const {
    std::optional<std::uint32_t> longest;
    const std::uint32_t now = GetTickCount();
    for (const std::deque<Owed>& owed : m_vOwed) {
        if (owed.empty()) continue;
        const std::uint32_t waited = now - owed.front().sentTick;
        if (!longest || waited > *longest) longest = waited;
    }
    return longest;
}
