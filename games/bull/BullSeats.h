#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Seats.h"

namespace DouNiu {

/// A bet as the pictures name it: "x5.png" to "x25.png". Any other bet passes for the lowest.
std::string betPicture(std::uint32_t bet);

/// What a seat shows in the bull game beyond the common face, name and marks. Seats are given by location.
class BullSeats {
public:
    explicit BullSeats(const Seats& seats);

    /// Takes the ready marks and those of a round off every seat: a server need not say that the ready now play.
    void initPlayerTag() const;
    void showInRound(bool shown) const;

    void showBeans(int location, std::int32_t beans) const;
    void showReady(int location, bool ready) const;

    void showBid(int location, std::uint32_t bid) const;
    void highlight(int location, bool lit) const;
    void PlayShowZhuangjia(int location) const;

    void ShowTheBeiShu(int location, std::uint32_t bet) const;
    void hideBet(int location) const;

    /// Loads the picture of a bull type, and leaves it as shown or hidden as it is.
    engine::Widget& setBullType(int location, int type) const;
    void playWinFlash(int location, float wait) const;

private:
    engine::Node& addEffect(int location, engine::Vec2 offset) const;

    const Seats& m_seats;
};

}  // namespace DouNiu
