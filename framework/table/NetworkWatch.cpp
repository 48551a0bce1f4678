#include "framework/table/NetworkWatch.h"

#include <utility>

#include "runtime/platform/SysFunc.h"

namespace {

constexpr std::uint32_t kNetCheckMs = 5'000;
constexpr std::uint32_t kRedialMs = 8'000;
constexpr std::uint32_t kDeadlineMs = 10'000;
constexpr std::int32_t kWarnBeforeDeadlineMs = 7'000;

bool isDue(std::optional<std::uint32_t> last, std::uint32_t now, std::uint32_t interval) {
    return !last || now - *last >= interval;
}

}  // namespace

void NetworkWatch::update() {
    const std::uint32_t now = GetTickCount();
    checkNetwork(now);
    if (m_bNetBroken) {
        redialWhenDue(now);
    } else if (deadlineHasPassed(now)) {
        return m_table.abandon("系统检测到您网络不稳定，请检查网络后重进房间。");
    }
    if (m_bKicked) m_table.abandon("您将被管理员踢出房间，若有任何疑问，请联系游戏客服！");
}

void NetworkWatch::connected() {
    m_bNetBroken = false;
    m_dwLastRedial.reset();
    m_dwDeadline.reset();
}

bool NetworkWatch::connectionFailed() {
    if (std::exchange(m_bNetBroken, true)) return false;
    m_table.ShowTextTip(true, "系统检测到您网络不稳定");
    m_dwLastRedial = GetTickCount();
    return true;
}

void NetworkWatch::armDeadline() {
    m_dwDeadline = GetTickCount() + kDeadlineMs;
}

void NetworkWatch::gameMessageArrived() {
    if (std::exchange(m_dwDeadline, std::nullopt)) m_table.ShowTextTip(false, "");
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

bool NetworkWatch::deadlineHasPassed(std::uint32_t now) {
    if (!m_dwDeadline) return false;
    const auto left = static_cast<std::int32_t>(*m_dwDeadline - now);
    if (left < kWarnBeforeDeadlineMs) m_table.ShowTextTip(true, "您的网络不给力，请稍候……");
    return left < 0;
}
