/*
 * Animates the money of a round: chips fly from the seats onto the cloth and are gathered in the
 * centre, a heap melts there, and coins stream to the winners. Each seat has a chip node, found by
 * name, and a fixed share of coins that are made once in the constructor and reused. Each
 * animation is only started here and runs on as timed actions, so the caller chooses when the next
 * one begins.
 */
#include "games/bull/Coins.h"

#include "engine/graphics/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "games/bull/BullSeats.h"
#include "games/bull/Messages.h"
#include "games/bull/SheetAnimation.h"

using namespace engine;

namespace DouNiu {
namespace {

/// By location, on a view 720 high.
constexpr Vec2 kChipPlaces[kSeats] = {{490, 380}, {640, 265}, {805, 380}, {729, 486}, {575, 486}};
constexpr float kChipFlightSeconds = 0.5f;
constexpr float kCollectSeconds = 0.2f;

constexpr char kHeapName[] = "so_many_coins";
constexpr Vec2 kHeapOffset{0, 25};

constexpr int kCoinsPerSeat = 10;
constexpr float kCoinStagger = 0.1f;
constexpr float kCoinFlightSeconds = 0.5f;

}  // namespace

Coins::Coins(const Node& table, const Seats& seats) : m_table(table), m_seats(seats) {
    Node& cloth = table.get("Image_Niuniu_bg");
    for (int count = 0; count < kSeats * kCoinsPerSeat; ++count)
        m_vCoins.push_back(&cloth.add<ImageView>("playJin.png"));
    clearAll();
}

void Coins::playXiazhuCoinsAction(std::uint32_t bet, int location) const {
    Node& chip = chipOf(location);
    // An earlier playEndCoinAction would otherwise go on, and hide the new chip at its end.
    chip.stopAllActions();
    chip.removeAllChildren();
    chip.add<Sprite>("bi_" + betPicture(bet)).setName("add_coin");
    chip.setPosition(m_seats.seat(location).position());
    chip.setVisible(true);

    const Vec2 target = kChipPlaces[location];
    // Only the height is scaled: on a view 800 high, a y of 380 becomes about 422.
    chip.run(moveTo(kChipFlightSeconds, {target.x, target.y * uiRoot::verticalScale()}, Ease::Out));
}

void Coins::playEndCoinAction(int location) const {
    Node& chip = chipOf(location);
    chip.stopAllActions();
    chip.run(sequence(moveTo(kCollectSeconds, m_table.size().centre()), hide()));
}

void Coins::PlayCoinless() const {
    Node& emblem = m_table.get("Image_douniu");
    auto& heap = emblem.add<Sprite>();
    heap.setName(kHeapName);
    heap.setPosition(emblem.size().centre());
    // The wait equals the time that the chips take to reach the middle, so the heap starts to melt
    // as they arrive.
    heap.run(sequence(delay(kCollectSeconds), kMeltingHeap.play(), removeSelf()));
}

void Coins::streamTo(int location) const {
    const Vec2 winner = m_seats.seat(location).position();
    for (int index = 0; index < kCoinsPerSeat; ++index) {
        // Location 2 uses coins 20 to 29, so streams to several winners do not share coins.
        Node& coin = *m_vCoins[location * kCoinsPerSeat + index];
        coin.setPosition(heapPlace());
        // The waits run from 0.1 to 1.0 seconds, so the last coin lands after 1.5 seconds.
        coin.run(sequence(show(), delay(kCoinStagger * static_cast<float>(index + 1)),
                          moveTo(kCoinFlightSeconds, winner), hide()));
    }
}

void Coins::takeBackChips() const {
    for (int location = 0; location < kSeats; ++location) {
        Node& chip = chipOf(location);
        chip.setVisible(false);
        chip.removeAllChildren();
        chip.setPosition(m_seats.seat(location).position());
    }
}

void Coins::clearAll() const {
    takeBackChips();
    // The heap removes itself once it has melted, so there may be none to find.
    if (Node* heap = m_table.find(kHeapName)) heap->removeFromParent();
    for (Node* coin : m_vCoins) {
        coin->stopAllActions();
        coin->setVisible(false);
    }
}

Node& Coins::chipOf(int location) const {
    return m_table.get("Node_Coin_" + std::to_string(location));
}

Vec2 Coins::heapPlace() const {
    return m_table.size().centre() + kHeapOffset;
}

}  // namespace DouNiu
