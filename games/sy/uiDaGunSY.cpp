#include "games/sy/uiDaGunSY.h"

#include "games/sy/CDaGunSY.h"
#include "games/sy/Presentation.h"

namespace QXDaGunSY {
namespace {

/// The called card is of the middle size, as at the main table, so its sheet is loaded too: without it the card
/// would show nothing.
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
