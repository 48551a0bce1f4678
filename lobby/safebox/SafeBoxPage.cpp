/*
 * Asks the server for the player's balances, builds m_box from a good reply, and shows the dialog
 * on it. Buttons, slider and typed amounts then change m_box first and redraw the widgets from it,
 * so m_box is what confirm sends. The reply to that request updates the lobby's balance.
 */
#include "lobby/safebox/SafeBoxPage.h"

#include "runtime/services/CUserCenter.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

using engine::EditBox;

namespace {

constexpr SafeBox::Beans kStep = 10000;

}  // namespace

SafeBoxPage::SafeBoxPage(LobbyContext& context)
    : LobbyPage(context),
      m_dialog(node("thechestNode")),
      m_panel(m_dialog.get("bankchestPanel")),
      m_slider(m_panel.get<engine::Slider>("slider_deposit")),
      m_carriedBox(m_panel.get<EditBox>("inputCashNum")),
      m_depositBox(m_panel.get<EditBox>("inputDepositNum")) {}

void SafeBoxPage::addRoutes(ClickRouter& router) {
    // Wraps a change to m_box so that the redraw follows it. The handlers capture this page, so it
    // must outlive their use.
    const auto editing = [this](auto edit) {
        return [this, edit] {
            edit();
            RefrishBankPannel();
        };
    };
    router.on("btn_thechest", [this] { open(); });
    router.on("btn_close_bank", [this] { close(); });
    router.on("btn_add", editing([this] { m_box.save(kStep); }));
    router.on("btn_sub", editing([this] { m_box.takeOut(kStep); }));
    router.on("btn_rest_storage", editing([this] { m_box.reset(); }));
    router.on("btn_ok_storage", [this] { confirm(); });
    router.onEvent(m_slider.name(), [this](engine::Widget&, engine::WidgetEvent) { valueChanged(); });
    router.onEdited(m_carriedBox.name(), [this](EditBox& box) { takeTyped(&SafeBox::setCarried, box); });
    router.onEdited(m_depositBox.name(), [this](EditBox& box) { takeTyped(&SafeBox::setDeposit, box); });
}

void SafeBoxPage::onConfig(std::string_view key, const std::string& value) {
    // Takes effect with the next bank reply, since a box already built keeps the reserve it was
    // given.
    if (key == "bk") m_iBankReserve = CBaseFunc::ston(value);
}

void SafeBoxPage::open() {
    m_context.showLoading(true, true);
    CUserCenter::sharedCUserCenter()->ToGetBankInfo(LobbyContext::userId());
}

void SafeBoxPage::close() {
    m_dialog.setVisible(false);
    m_panel.setVisible(false);
}

void SafeBoxPage::onRespGetBankInfoRestlt(const CMD_GP_UserBankInfoRep& reply) {
    m_context.showLoading(false);
    if (reply.result != 0) return m_context.showFadeOutTip("查询保险箱信息失败。请稍后重试!");

    m_box = SafeBox(reply.carried, reply.deposit, m_iBankReserve);
    // Without beans above the reserve typing is off, but a deposit can still be taken out:
    // percent() is then 100, which leaves btn_sub usable.
    m_carriedBox.setEnabled(m_box.hasSpare());
    m_depositBox.setEnabled(m_box.hasSpare());
    m_panel.get<engine::Text>("text_config_num")
        .setText(GetFormatString("1、资产在%d欢乐豆以上的玩家可点击数字输入存取数量", m_iBankReserve));
    RefrishBankPannel();
    m_dialog.setVisible(true);
    m_panel.setVisible(true);
}

void SafeBoxPage::valueChanged() {
    // Only the amounts are redrawn, as RefrishBankPannel would write the box's own share back into
    // the slider that the player is moving.
    m_box.setPercent(static_cast<int>(m_slider.percent()));
    showAmounts();
}

void SafeBoxPage::takeTyped(bool (SafeBox::*set)(SafeBox::Beans), const EditBox& box) {
    // A refused wish has still been applied as far as it goes: with 500 beans in all and no
    // reserve, typing 900 as carried gives 500 carried and 0 on deposit.
    const bool granted = (m_box.*set)(CBaseFunc::ston<SafeBox::Beans>(box.text()));
    if (!granted) m_context.showFadeOutTip("您输入的金额超过了您拥有的");
    RefrishBankPannel();
}

void SafeBoxPage::RefrishBankPannel() {
    // The slider goes first, because showAmounts reads it to decide which buttons can be used.
    m_slider.setPercent(m_box.percent());
    showAmounts();
}

void SafeBoxPage::showAmounts() {
    m_carriedBox.setText(std::to_string(m_box.carried()));
    m_depositBox.setText(std::to_string(m_box.deposit()));
    m_panel.get<engine::Widget>("btn_add").setUsable(m_slider.percent() < engine::Slider::kFull);
    m_panel.get<engine::Widget>("btn_sub").setUsable(m_slider.percent() > 0);
}

void SafeBoxPage::confirm() {
    // No change ends in one of two ways: a player who could have moved something gets the tip and
    // keeps the panel, and one who could not just has it closed.
    if (m_box.change() != 0) {
        const BankOperation operation = m_box.change() > 0 ? BankOperation::kSave : BankOperation::kTakeOut;
        CUserCenter::sharedCUserCenter()->ToGetCommitBankInfo(operation, LobbyContext::userId(), m_box.carried(),
                                                              m_box.deposit());
    } else if (m_box.canMoveAnything()) {
        return m_context.showFadeOutTip("欢乐豆数量未变化！");
    }
    m_panel.setVisible(false);
}

void SafeBoxPage::onRespGetBankChargeRestlt(const CMD_GP_UserBankChargeRep& reply) {
    m_panel.setVisible(false);
    if (reply.result == 0 && reply.userId == LobbyContext::userId()) m_context.setBalance(reply.carried);
}
