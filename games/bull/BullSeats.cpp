/*
 * Draws what a round puts on each seat: bid, bet and banker marks, beans, the bull picture and
 * short flashes. It holds no state of the round, only a reference to the seats, which must outlive
 * it. Marks are switched on and off in place, while each flash runs on a sprite that is added to
 * the seat and removes itself at the end.
 */
#include "games/bull/BullSeats.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Text.h"
#include "games/bull/Messages.h"
#include "games/bull/ScoreConversion.h"
#include "games/bull/SheetAnimation.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace DouNiu {
namespace {

constexpr int kBankerFlashes = 3;
constexpr float kSealDelay = 0.2f;
constexpr float kSealGrowSeconds = 0.7f;

constexpr Vec2 kWinFlashOffset{0, 5};

}  // namespace

// A bet of 7 is not in kBets, so it gives "x5.png".
std::string betPicture(std::uint32_t bet) {
    return GetFormatString("x%d.png", std::ranges::count(kBets, bet) > 0 ? bet : kBets.front());
}

BullSeats::BullSeats(const Seats& seats) : m_seats(seats) {
    initPlayerTag();
}

void BullSeats::initPlayerTag() const {
    for (int location = 0; location < kSeats; ++location) {
        hideBet(location);
        m_seats.inside(location, "BitmapFontLabel_end").setVisible(false);
        // PlayShowZhuangjia may still be growing the seal. Left running, its action could show the
        // seal again after it is hidden here.
        m_seats.tag(location, TAG_BANKER).stopAllActions();
        m_seats.tag(location, TAG_BANKER).setScale(1);
        for (FACE_TAG tag : {TAG_READY, TAG_BANKER, TAG_BID, TAG_BULL}) {
            m_seats.showPlayerTag(location, tag, uiRoot::SHOW_OFF);
        }
    }
}

void BullSeats::showInRound(bool shown) const {
    for (int location = 0; location < kSeats; ++location) {
        m_seats.part(location, "player_gameinfopanel_").setVisible(shown);
    }
}

void BullSeats::showBeans(int location, std::int32_t beans) const {
    m_seats.inside<Text>(location, "txt_beans").setText(ScoreConversion(beans));
}

void BullSeats::showReady(int location, bool ready) const {
    // Getting ready also takes off the bid, bet and banker marks of the last round; a false value
    // touches the ready mark alone.
    if (ready) {
        for (FACE_TAG tag : {TAG_BANKER, TAG_BID}) m_seats.showPlayerTag(location, tag, uiRoot::SHOW_OFF);
        hideBet(location);
    }
    m_seats.tag(location, TAG_READY).setVisible(ready);
}

void BullSeats::showBid(int location, std::uint32_t bid) const {
    m_seats.tag(location, TAG_BID).setImage(GetFormatString("qiang_%d.png", bid));
    m_seats.showPlayerTag(location, TAG_BID);
}

void BullSeats::highlight(int location, bool lit) const {
    m_seats.inside(location, "player_bg").setVisible(lit);
}

void BullSeats::PlayShowZhuangjia(int location) const {
    if (location == kNowhere) return;
    // Runs after the three flashes, so a light that the draw left on the banker stays on through
    // them.
    const Action dim = call([this, location] { highlight(location, false); });
    addEffect(location, {}).run(sequence(repeat(kBankerFlash.play(), kBankerFlashes), dim, removeSelf()));

    Widget& seal = m_seats.tag(location, TAG_BANKER);
    seal.setZOrder(1);
    seal.stopAllActions();
    // The seal shrinks to 0 before it is shown, so that it grows from nothing. It has its full
    // size after 0.2 + 0.7 = 0.9 seconds.
    seal.run(sequence(delay(kSealDelay), scaleTo(0, 0.0f), show(), scaleTo(kSealGrowSeconds, 1.0f)));
}

void BullSeats::ShowTheBeiShu(int location, std::uint32_t bet) const {
    auto& icon = m_seats.inside<Widget>(location, "icon_beishu");
    icon.setImage(betPicture(bet));
    icon.setVisible(true);
}

void BullSeats::hideBet(int location) const {
    m_seats.inside(location, "icon_beishu").setVisible(false);
}

Widget& BullSeats::setBullType(int location, int type) const {
    Widget& picture = m_seats.tag(location, TAG_BULL);
    picture.setImage(GetFormatString("img_niu_%d.png", type));
    return picture;
}

void BullSeats::playWinFlash(int location, float wait) const {
    // The sprite is added at once, but its frames start only after the wait.
    addEffect(location, kWinFlashOffset).run(sequence(delay(wait), kWinFlash.play(), removeSelf()));
}

// The sprite gets no picture here and stays on the seat until an action takes it off, so callers
// end their sequence with removeSelf.
Node& BullSeats::addEffect(int location, Vec2 offset) const {
    auto& sprite = m_seats.seat(location).add<Sprite>();
    sprite.setPosition(m_seats.inside(location, "player_bg").position() + offset);
    return sprite;
}

}  // namespace DouNiu
