/*
 * Stores the total and the deposit and takes what is carried as the rest, so the two cannot drift
 * apart. The moves work out a wished deposit and end in keep, which forces it into range.
 */
#include "lobby/safebox/SafeBox.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kFull = 100;
constexpr SafeBox::Beans kLargestAmount = std::numeric_limits<std::uint32_t>::max();

}  // namespace

SafeBox::SafeBox(std::uint32_t carried, std::uint32_t deposit, Beans reserve)
    : m_iTotal(Beans{carried} + deposit),
      m_iBankReserve(std::max<Beans>(reserve, 0)),
      m_iBankDeposit0(deposit),
      m_iBankDeposit(deposit) {}

float SafeBox::percent() const {
    if (m_iBankDeposit == 0) return 0;
    // Also catches a spare of 0, by which the line below could not divide.
    if (m_iBankDeposit >= spare()) return kFull;
    return static_cast<float>(kFull * m_iBankDeposit) / static_cast<float>(spare());
}

void SafeBox::setPercent(int percent) {
    keep(spare() * percent / kFull);
}

void SafeBox::save(Beans amount) {
    // Without this test a deposit already above the spare beans would be lowered by a save.
    if (m_iBankDeposit < spare()) keep(std::min(m_iBankDeposit + amount, spare()));
}

void SafeBox::takeOut(Beans amount) {
    keep(m_iBankDeposit - amount);
}

bool SafeBox::setCarried(Beans wish) {
    keep(m_iTotal - std::max(wish, m_iBankReserve));
    return wish <= m_iTotal;
}

bool SafeBox::setDeposit(Beans wish) {
    keep(std::min(wish, spare()));
    return wish <= spare();
}

SafeBox::Beans SafeBox::spare() const {
    return std::max<Beans>(m_iTotal - m_iBankReserve, 0);
}

void SafeBox::keep(Beans deposit) {
    // The lower bound keeps the carried part within 32 bits too: of 5000000000 beans at least
    // 705032705 stay on deposit.
    m_iBankDeposit =
        std::clamp(deposit, std::max<Beans>(m_iTotal - kLargestAmount, 0), std::min(m_iTotal, kLargestAmount));
}
