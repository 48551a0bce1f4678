#include "games/sy/uiDaGunSY.h"

#include "games/sy/CDaGunSY.h"
#include "games/sy/Presentation.h"

namespace QXDaGunSY {
namespace {

climbing::TableStyle style() {
    return {
        .setup = {.kindId = kKindSY,
                  .seats = kSeats,
                  .layout = "DaGunSceneCY.csb",
                  .sheets = sheetsWithCalledCard(),
                  .soundConfig = "music_cy.xml",
                  .talkElement = "talklistcy"},
        .smallCardInterval = 25,
        .taskTexts = climbing::kVariantTaskTexts,
        .sortsCardsLeft = false,
    };
}

}  // namespace

uiDaGunSY::uiDaGunSY() : uiFourSeatTable(style(), kPresentation, CDaGunSY()) {}

}  // namespace QXDaGunSY
