/*
 * Sets up the main game's table by handing a style, a presentation and the rules to the four-seat
 * base class. Its one handler keeps the leave penalty after the base has taken the base score.
 */
#include "games/main4/uiDaGun4.h"

#include "games/main4/CDaGun4.h"
#include "games/main4/Presentation.h"

namespace QXDaGun4 {
namespace {

climbing::TableStyle style() {
    return {.setup = {.kindId = kKindMain,
                      .seats = kSeats,
                      .layout = "DaGunScene.csb",
                      .sheets = sheetsWithCalledCard(),
                      .talkElement = "talklist4"}};
}

}  // namespace

uiDaGun4::uiDaGun4() : uiFourSeatTable(style(), kPresentation, CDaGun4()) {}

void uiDaGun4::onMsgTableConfig(const CMD_S_TableConfig& config) {
    uiFourSeatTable::onMsgTableConfig(config);
    m_iLeavePenalty = config.leavePenalty;
    // The bit only withdraws the offer; a configuration without it leaves the title bar as it is.
    if (config.options & CMD_S_TableConfig::kNoTableChange) titleBar().setChangeOffered(false);
}

}  // namespace QXDaGun4
