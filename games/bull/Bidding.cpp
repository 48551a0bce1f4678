/*
 * Collects the seats that share the highest bid, then shows who became banker. onBid gathers them;
 * onBanker either crowns the banker at once or starts a repeating light over the equals, which
 * settle or callOff stops. The list of seats and the highest bid carry over from one message to
 * the next, and both are emptied once the banker is crowned or the bidding is called off.
 */
#include "games/bull/Bidding.h"

#include "engine/actions/Actions.h"
#include "runtime/util/musicUtils.h"

namespace DouNiu {
namespace {

constexpr int kLightTag = 1000;
constexpr int kMostLightSteps = 1000;
constexpr float kLightStepSeconds = 0.2f;

constexpr char kShade[] = "qiangzhuang_meng";
constexpr char kCallSound[] = "game.snd_niu_callbank";
constexpr char kDrawnSound[] = "game.snd_niu_comfirm_rand_bank";

}  // namespace

void Bidding::onBid(const CMD_S_RobBank_OX& bid) {
    const int location = m_table.ui.ChairToLocation(bid.chair);
    if (location == kNowhere) return;

    m_table.seats.showBid(location, bid.multiple);
    if (bid.chair == m_table.ui.players().ownChair()) m_table.buttons.endStep(STEP_BID);
    // Bids of 1, 3 and 3 leave the maximum at 3 and the last two seats in the list. If all bid 0,
    // all are listed, since the maximum starts at 0.
    if (bid.multiple > m_dwRobMax) {
        m_dwRobMax = bid.multiple;
        m_vRobSeats.clear();
    }
    if (bid.multiple == m_dwRobMax) m_vRobSeats.push_back(location);
}

void Bidding::onBanker(const CMD_S_Banker_OX& banker) {
    Round& round = m_table.round;
    if (!round.m_bRoundOver) m_table.clock.StopTimerCount();
    m_table.buttons.endStep(STEP_BID);
    round.m_cbBankerChair = banker.chair;
    round.m_dwBankerMultiple = banker.multiple;
    for (int location = 0; location < kSeats; ++location) m_table.ui.showPlayerTag(location, TAG_BID, uiRoot::SHOW_OFF);
    for (int location : m_vRobSeats) m_table.ui.showPlayerTag(location, TAG_BID);

    // A highest bid of 0 never takes this branch, even when only one seat is listed.
    if (m_dwRobMax > 0 && m_vRobSeats.size() == 1 && bankerLocation() != kNowhere) {
        m_table.seats.showBid(bankerLocation(), banker.multiple);
        crownBanker(kCallSound);
    } else if (round.m_bRoundOver) {
        ProcessQiangZhuangMsg();  // a spectator hears of no step that would stop the light
    } else {
        startLight();
    }
}

void Bidding::startLight() {
    m_iLit = 0;
    // The seats stay listed, because moveLight and ProcessQiangZhuangMsg still read them.
    m_dwRobMax = 0;
    m_table.ui.stopActions(kLightTag);
    m_table.ui.run(engine::repeat(engine::after(kLightStepSeconds, [this] { moveLight(); }), kMostLightSteps),
                   kLightTag);
    m_table.show(kShade);
    m_table.buttons.UpdateButtonStatus(STEP_NONE);
}

void Bidding::moveLight() {
    if (m_vRobSeats.empty()) return;
    for (int location : m_vRobSeats) m_table.seats.highlight(location, false);
    // With three seats listed, the light visits indexes 0, 1, 2 and then 0 again.
    m_table.seats.highlight(m_vRobSeats[m_iLit++ % m_vRobSeats.size()], true);
    musicUtils::PlayEffect(kCallSound);
}

void Bidding::settle() {
    // This must come before callOff, which empties the list: the other seats' bid tags are found
    // through it.
    ProcessQiangZhuangMsg();
    callOff();
}

void Bidding::callOff() {
    m_table.ui.stopActions(kLightTag);
    m_table.hide(kShade);
    for (int location : m_vRobSeats) m_table.seats.highlight(location, false);
    m_vRobSeats.clear();
    m_dwRobMax = 0;
}

void Bidding::ProcessQiangZhuangMsg() {
    for (int location : m_vRobSeats) {
        if (location != bankerLocation()) {
            m_table.seats.highlight(location, false);
            m_table.ui.showPlayerTag(location, TAG_BID, uiRoot::SHOW_OFF);
        } else if (m_table.round.m_dwBankerMultiple == 0) {
            // A banker who bid 0 is shown with a bid of 1.
            m_table.seats.showBid(location, 1);
        }
    }
    crownBanker(kDrawnSound);
}

void Bidding::crownBanker(const char* sound) {
    m_table.seats.PlayShowZhuangjia(bankerLocation());
    musicUtils::PlayEffect(sound);
    m_vRobSeats.clear();
    m_dwRobMax = 0;
    if (bankerLocation() == kOwnLocation) m_table.show("Image_white_xiazhu");
}

}  // namespace DouNiu
