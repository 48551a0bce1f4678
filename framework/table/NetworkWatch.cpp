#include "framework/table/NetworkWatch.h"

#include <utility>

#include "runtime/platform/SysFunc.h"

namespace {

constexpr std::uint32_t kNetCheckMs = 5'000;
constexpr std::uint32_t kRedialMs = 8'000;

constexpr char kWaitWords[] = "您的网络不给力，请稍候……";

/// After a clock has run out, and the last part of it in which the player is told to wait.
constexpr std::uint32_t kDeadlineMs = 10'000;
constexpr std::uint32_t kDeadlineWarnedMs = 7'000;
/// After a request, without a word from the server. A line that stalls for 8 s on the way there and again on the
/// way back is still alive.
constexpr std::uint32_t kReplyMs = 20'000;
constexpr std::uint32_t kReplyWarnedMs = 10'000;

bool isDue(std::optional<std::uint32_t> last, std::uint32_t now, std::uint32_t interval) {
    return !last || now - *last >= interval;
}

}  // namespace

void NetworkWatch::update() {
    const std::uint32_t now = GetTickCount();
    checkNetwork(now);
    if (m_bNetBroken) {
        redialWhenDue(now);
    } else if (hasRunOut(m_dwDeadline, kDeadlineMs, kDeadlineWarnedMs, now)) {
        return m_table.abandon(kGivenUpWords);
    } else if (hasRunOut(m_dwReplyAsked, kReplyMs, kReplyWarnedMs, now)) {
        if (m_bLeaveUnlessAnswered) return m_table.leave(kGivenUpWords);
        m_table.hangUp();
    }
    if (m_bKicked) m_table.abandon("您将被管理员踢出房间，若有任何疑问，请联系游戏客服！");
}

void NetworkWatch::connected() {
    m_bNetBroken = false;
    m_dwLastRedial.reset();
    m_dwDeadline.reset();
    stopAwaiting();
}

bool NetworkWatch::connectionFailed() {
    stopAwaiting();
    if (std::exchange(m_bNetBroken, true)) return false;
    m_bToldToWait = false;
    m_table.ShowTextTip(true, "系统检测到您网络不稳定");
    m_dwLastRedial = GetTickCount();
    return true;
}

void NetworkWatch::armDeadline() {
    m_dwDeadline = GetTickCount();
}

void NetworkWatch::gameMessageArrived() {
    if (std::exchange(m_dwDeadline, std::nullopt)) m_table.ShowTextTip(false, "");
    m_bToldToWait = false;
}

void NetworkWatch::awaitReply() {
    if (!m_dwReplyAsked) m_dwReplyAsked = GetTickCount();
}

bool NetworkWatch::heard() {
    const bool stays = m_bLeaveUnlessAnswered;
    stopAwaiting();
    calmDown();
    return stays;
}

void NetworkWatch::stopAwaiting() {
    m_dwReplyAsked.reset();
    m_bLeaveUnlessAnswered = false;
}

/// The words that told the player to wait go, unless a clock's deadline still stands.
void NetworkWatch::calmDown() {
    if (m_dwDeadline || !std::exchange(m_bToldToWait, false)) return;
    m_table.ShowTextTip(false, "");
}

void NetworkWatch::checkNetwork(std::uint32_t now) {
    if (!isDue(m_dwLastNetCheck, now, kNetCheckMs)) return;
    m_dwLastNetCheck = now;
    if (SysFunc::GetCurNet().connected()) return;
    m_table.ShowTextTip(true, "系统检测到您的网络已断开");
    m_bNetBroken = true;
}

void NetworkWatch::redialWhenDue(std::uint32_t now) {
    if (!isDue(m_dwLastRedial, now, kRedialMs)) return;
    if (SysFunc::GetCurNet().connected()) {
        m_table.ShowTextTip(true, "正在重连......");
        m_table.redial();
    }
    m_dwLastRedial = now;
}

bool NetworkWatch::hasRunOut(Tick since, std::uint32_t boundMs, std::uint32_t warnedMs, std::uint32_t now) {
    if (!since) return false;
    const std::uint32_t waited = now - *since;
    if (waited > boundMs - warnedMs && waited <= boundMs) {
        m_table.ShowTextTip(true, kWaitWords);
        m_bToldToWait = true;
    }
    return waited > boundMs;
}
