/*
 * Sets up the four-seat table with the TS style, presentation and rules, and takes over a single
 * message from it, the end record.
 */
#include "games/ts/uiDaGunTS.h"

#include "games/ts/CDaGunTS.h"
#include "games/ts/Messages.h"
#include "games/ts/Presentation.h"

namespace QXDaGunTS {
namespace {

climbing::TableStyle style() {
    return {
        .setup = {.kindId = kKindTS,
                  .seats = QXDaGun4TS::kSeats,
                  .layout = "DaGunSceneTS.csb",
                  .soundConfig = "music_ts.xml",
                  .talkElement = "talklistts"},
        .smallCardInterval = 25,
        .taskTexts = climbing::kVariantTaskTexts,
        .sortsCardsLeft = false,
    };
}

}  // namespace

uiDaGunTS::uiDaGunTS() : uiFourSeatTable(style(), kPresentation, CDaGunTS(), uiCard::CARD_RES_SMALL) {}

void uiDaGunTS::onGameMessage(std::uint16_t sub, Payload payload) {
    // The TS end record has a layout of its own, with fiveTenKs in it, so it is delivered as that
    // type and does not go to the base.
    if (sub != QXDaGun4TS::SUB_END_GAME) return uiFourSeatTable::onGameMessage(sub, payload);
    deliver(payload, &uiDaGunTS::onMsgEndGame<QXDaGun4TS::CMD_S_EndGame_QX>);
}

}  // namespace QXDaGunTS
