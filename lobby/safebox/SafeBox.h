#pragma once

#include <cstdint>

/// How a player's beans are shared between those carried and those on deposit, while the player makes up their mind.
///
/// The two always add up to the same total, and each fits the wire's 32 bits. Saving never cuts into the reserve, the
/// beans that must stay carried; a player who carries less than that can only take out.
class SafeBox {
public:
    using Beans = std::int64_t;

    SafeBox(std::uint32_t carried = 0, std::uint32_t deposit = 0, Beans reserve = 0);

    std::uint32_t carried() const { return static_cast<std::uint32_t>(m_iTotal - m_iBankDeposit); }
    std::uint32_t deposit() const { return static_cast<std::uint32_t>(m_iBankDeposit); }
    /// By how much the deposit has grown since the start; negative when it has shrunk.
    Beans change() const { return m_iBankDeposit - m_iBankDeposit0; }

    /// Whether the player owns more than the reserve.
    bool hasSpare() const { return spare() > 0; }
    bool canMoveAnything() const { return hasSpare() || m_iBankDeposit0 > 0; }
    /// The part of the spare beans that is on deposit, from 0 to 100.
    float percent() const;

    void setPercent(int percent);
    /// Moves that many beans, or as many as there are to move.
    void save(Beans amount);
    void takeOut(Beans amount);
    // Each comes as near to the wish as it may, and answers false when the wish was for too much.
    bool setCarried(Beans wish);
    bool setDeposit(Beans wish);
    void reset() { m_iBankDeposit = m_iBankDeposit0; }

private:
    Beans spare() const;
    void keep(Beans deposit);

    Beans m_iTotal;
    Beans m_iBankReserve;
    Beans m_iBankDeposit0;
    Beans m_iBankDeposit;
};
