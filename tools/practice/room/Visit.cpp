#include "tools/practice/room/Visit.h"

#include "runtime/services/WireText.h"

namespace practice {
namespace {

constexpr int kLongestAbsenceMs = 120'000;
/// No client sees another's table, so all the public ones can have one number.
constexpr std::uint16_t kPublicTable = 0;

Stakes stakesOf(const RoomInfo& room) {
    return {static_cast<int>(room.baseScore), static_cast<int>(room.minimum)};
}

}  // namespace

void Visit::logOn(Peer& peer) {
    m_line.attach(peer);
    m_absence.stop();
    if (m_table && m_table->isPlayerInHand()) {
        m_table->nextStep().pause();
        m_table->reintroduce();
    } else {
        m_table.reset();
        introduceSelf();
    }
    m_line.send(GameMain::kLogon, GameLogonSub::kComplete);
    if (!m_table) m_line.speak(kSpeakerSystem, "欢迎来到练习场，祝您玩得开心！");
}

void Visit::onMessage(std::uint16_t main, std::uint16_t sub, Payload payload) {
    if (GameMain{main} == GameMain::kUser) onUserMessage(GameUserSub{sub}, payload);
    if (!m_table) return;
    if (GameMain{main} == GameMain::kFrame) onFrameMessage(GameFrameSub{sub});
    if (GameMain{main} == GameMain::kGame) m_table->game().onMessage(sub, payload);
}

void Visit::onClosed(const Peer& peer) {
    if (!m_line.detach(peer) || !m_table) return;
    if (!m_table->isPlayerInHand()) return standUp();
    m_table->nextStep().pause();
    m_absence.start(kLongestAbsenceMs, [this] { standUp(); });
}

void Visit::remove() {
    const std::string text = toWire("您已被管理员请出房间");
    m_line.send(GameMain::kSystem, GameSystemSub::kMessage,
                CMD_GR_SystemMessage{CMD_GR_SystemMessage::kRemoval, static_cast<std::uint16_t>(text.size()), text});
    m_table.reset();
}

void Visit::onUserMessage(GameUserSub sub, Payload payload) {
    switch (sub) {
        case GameUserSub::kSitDown: sitDown(kPublicTable, stakesOf(m_house.room)); break;
        case GameUserSub::kSitDownPrivate: sitDownInPrivate(payload); break;
        case GameUserSub::kLeave: standUp(); break;
        case GameUserSub::kChat:
            if (const auto chat = payload.read<tagUserChat>(); chat && m_table) m_table->onChat(*chat);
            break;
        default: break;
    }
}

void Visit::onFrameMessage(GameFrameSub sub) {
    if (sub == GameFrameSub::kReady) m_table->onReady();
    if (sub == GameFrameSub::kRequest) m_table->describe();
}

void Visit::sitDown(std::uint16_t number, Stakes stakes) {
    if (m_table && m_table->isPlayerInHand()) return;
    if (m_table) {
        standUp();
        introduceSelf();  // a client that leaves a table forgets everybody, itself included
    }
    m_table.emplace(m_house, m_line, userRecord(), number, stakes).seatPlayer();
}

void Visit::sitDownInPrivate(Payload payload) {
    const CMD_GR_UserSitReq request = payload.readPadded<CMD_GR_UserSitReq>().value();
    const auto password = payload.textFrom(CMD_GR_UserSitReq::kPasswordOffset).substr(0, request.passwordLength);
    if (const auto stakes = m_privateTables(request.table, password)) {
        sitDown(request.table, *stakes);
    } else {
        m_line.showTip("房间不存在或密码错误");
    }
}

void Visit::standUp() {
    if (!m_table) return;
    m_table->unseatPlayer();
    m_table.reset();
}

void Visit::introduceSelf() {
    m_line.send(GameMain::kUser, GameUserSub::kUserCome, userRecord());
}

tagUserInfoHead Visit::userRecord() const {
    const Accounts& accounts = m_house.server.accounts();
    const Account account = accounts.find(m_dwUserId).value();
    return {.userId = m_dwUserId,
            .nickname = wireField<32>(account.nickname),
            .gender = account.gender,
            .score = accounts.score(m_dwUserId)};
}

}  // namespace practice
