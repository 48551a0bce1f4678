/*
 * Takes a purchase from the chosen package to the news of its outcome. CheckRechargeCharge picks
 * the channel or lets the player pick, order() asks the server for an order, the reply opens the
 * confirmation, and pay() hands the order to the Java side. The product id, channel and order are
 * kept in members between these steps, so each acts on what an earlier one stored. The Java side's
 * result crosses threads through m_payReport and starts a new login, whose balance is compared
 * with the stored one.
 */
#include "lobby/shop/Checkout.h"

#include <algorithm>

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CExchange.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

// A way to pay: its button in the chooser, the name sent to the server with an order, and the name
// handed to PingRecharge.
struct PayChannel {
    std::string_view button;
    std::string_view serverName;  ///< empty for a channel that takes no orders
    std::string_view providerName;
};

namespace {

using engine::Text;

/// In the order of the server's switches, which number them from 1.
constexpr PayChannel kChannels[] = {
    {"Btn_duanxin", "duanxin", ""}, {"Btn_zhifubao", "zhifubao", "alipay"},
    {"Btn_weixin", "weixin", "wx"}, {"Btn_yinlian", "yinlian", "upacp"},
    {"Btn_apppay", "", ""},
};
// Compared by address, so a channel must be passed on as a pointer into the table, not as a copy.
constexpr const PayChannel* kSms = &kChannels[0];
constexpr std::size_t kDefaultChannelEntry = std::size(kChannels);
constexpr engine::Vec2 kChannelSlots[] = {{145, 246}, {380, 246}, {612, 246}, {145, 122}, {380, 122}};

constexpr std::uint32_t kMostFenBySms = 3000;
constexpr double kFenPerYuan = 100;
constexpr int kOrderSeconds = 3;
constexpr int kPaySeconds = 15;

}  // namespace

// 600 fen give "6.00" and 5 give "0.05".
std::string yuanText(std::int64_t fen) {
    return GetFormatString("%.2f", static_cast<double>(fen) / kFenPerYuan);
}

Checkout::Checkout(LobbyContext& context, LoginPage& login)
    : LobbyPage(context), m_login(login), m_panel(node("rechargeNode/rechargePanel")) {}

void Checkout::addRoutes(ClickRouter& router) {
    for (const PayChannel& channel : kChannels) {
        // The table outlives the loop, so the callback may keep a reference to its row. A channel
        // without a server name gets no route.
        if (!channel.serverName.empty()) router.on(channel.button, [this, &channel] { order(channel); }).asks();
    }
    router.hides("Button_close_pay", m_panel.get("howToBuy"));
    router.on("btn_ConfirmPlay_OK", [this] { pay(); }).asks();
    router.on("btn_close_confirmpay", [this] { cancelOrder(); });
    router.on("btn_close_pay_success", [this] { closePurchase(); });
    router.on("btn_paysuccess_ok", [this] { closePurchase(); });
    router.hides("btn_close_pay_failed", m_panel.get("PayFailed"));
    router.hides("btn_payfailed_ok", m_panel.get("PayFailed"));
    router.hides("btn_Repay_Ok", m_panel.get("PayFailed_Repay"));
    router.hides("btn_close_repay_failed", m_panel.get("PayFailed_Repay"));
}

void Checkout::onConfig(std::string_view key, const std::string& value) {
    if (key == "dx2") m_vPayChannels = CBaseFunc::stovs(value, "/");
}

void Checkout::CheckRechargeCharge(std::size_t index) {
    if (index >= m_vRechargeProducts.size()) return;
    const st_ShopRechargeProduct& package = m_vRechargeProducts[index];
    if (m_vPayChannels.size() <= kDefaultChannelEntry || m_vPayChannels[kDefaultChannelEntry] == "0") {
        return showChannels(package);
    }
    // With "1/1/0/1/0/2" the number is 2, so Btn_zhifubao is clicked without asking. The range is
    // tested before the number serves as an index.
    const int number = CBaseFunc::ston(m_vPayChannels[kDefaultChannelEntry]);
    if (number < 1 || number > std::ssize(kChannels) || m_vPayChannels[number - 1] == "0") return;
    // Set before the click, because order() sends it while the click runs.
    m_iSelProductId = package.productId;
    m_context.router().click(kChannels[number - 1].button);
}

void Checkout::showChannels(const st_ShopRechargeProduct& package) {
    m_iSelProductId = package.productId;
    engine::Node& chooser = m_panel.get("howToBuy");
    const std::string gift = package.gift.empty() ? "" : " + " + fromWire(package.gift);
    chooser.get<Text>("productName").setText(fromWire(package.name) + gift);
    chooser.get<Text>("productPrice").setText(yuanText(package.price) + "元");

    std::size_t slot = 0;
    for (std::size_t entry = 0; entry < std::size(kChannels); ++entry) {
        const bool isOn = entry < m_vPayChannels.size() && m_vPayChannels[entry] == "1";
        // 3000 fen can still be paid by text message, 3001 cannot.
        const bool isTooDear = &kChannels[entry] == kSms && package.price > kMostFenBySms;
        engine::Node& button = chooser.get(kChannels[entry].button);
        button.setVisible(isOn && !isTooDear);
        // Only a shown button uses up a slot, so no gaps are left: with the first channel off, the
        // second can stand at 145, 246.
        if (button.isVisible()) button.setPosition(kChannelSlots[slot++]);
    }
    chooser.get("Text_no_channel").setVisible(slot == 0);
    chooser.setVisible(true);
}

void Checkout::order(const PayChannel& channel) {
    engine::Node& waiting = m_panel.get("subInstallPanel");
    waiting.setVisible(true);
    // Kept for pay(), which chooses by it how the money is collected.
    m_pPayChannel = &channel;
    CExchange::sharedCExchange()->UserOrderNumberProduct(LobbyContext::userId(), m_iSelProductId, channel.serverName);
    m_orderReply.asked(kOrderSeconds, [this, &waiting] {
        waiting.setVisible(false);
        m_context.showFadeOutTip(kNoAnswerText);
    });
}

// An order that was given up is not paid when its number comes after all.
void Checkout::OnRespOrderProduct(const st_orderProductInfo& order) {
    if (!m_orderReply.take()) return;
    m_panel.get("subInstallPanel").setVisible(false);
    if (!order.succeeded()) return m_context.showFadeOutTip("获取订单号失败!");
    m_order = order;

    auto package =
        std::ranges::find(m_vRechargeProducts, static_cast<std::uint32_t>(order.price), &st_ShopRechargeProduct::price);
    if (package == m_vRechargeProducts.end()) package = m_vRechargeProducts.begin();
    // With an empty package list begin() equals end(), and the order's own subject gives the name.
    const std::string name = fromWire(package != m_vRechargeProducts.end() ? package->name : order.subject);
    engine::Node& confirmation = m_panel.get("ConfirmPlayPanel");
    confirmation.get<Text>("img_Confirm_bg/shopInfo")
        .setText("购买" + name + "，价格" + yuanText(order.price) + "元。");
    confirmation.setVisible(true);
}

void Checkout::pay() {
    // When the time is up only the panel goes: a result that comes later is still taken by
    // onUpdate.
    await("payloadingpannel", OVERTIMER_PAY, kPaySeconds);
    m_panel.get("ConfirmPlayPanel").setVisible(false);

    const std::string_view number = m_order.orderNumber.view();
    if (m_pPayChannel == kSms) {
        SysFunc::MsgRecharge(number, m_order.payText.view(), "tw" + std::string(m_order.smsText.view()));
    } else if (m_pPayChannel) {
        SysFunc::PingRecharge(number, m_order.payText.view(), m_pPayChannel->providerName, fromWire(m_order.subject),
                              m_order.price);
    }
}

void Checkout::cancelOrder() {
    m_panel.get("ConfirmPlayPanel").setVisible(false);
    CExchange::sharedCExchange()->UserCancelOrderNumber(m_order.orderNumber.view());
}

void Checkout::OnRechargeResultNotify(int notifyId, int result, std::string_view text) {
    // No node is touched on this thread: the report waits in m_payReport until onUpdate takes it.
    // The text is copied because a view may not outlive the call.
    if (notifyId == QX_NOTIFY_ID_RECHARGE) m_payReport.put({result, std::string(text)});
}

void Checkout::onUpdate() {
    if (const auto report = m_payReport.take()) onPayReport(*report);
}

void Checkout::onPayReport(const PayReport& report) {
    SysFunc::PrintLog(GetFormatString("payment result %d: %s", report.result, report.text));
    m_context.ShowMessageBox(false, "");
    // Set before the login is asked for, as onLoggedIn does nothing without it. It stays set for
    // later logins until leave().
    m_bPayRefresh = true;
    m_login.LoginAuto();
    endWait("payloadingpannel", OVERTIMER_PAY);
    // Any other result opens no panel here; the login or the server's own report settles it.
    if (report.result == kPayFailed || report.result == kPayUnavailable)
        m_panel.get("PayFailed_Repay").setVisible(true);
}

void Checkout::OnRespRechargeResult(const CMD_GP_UserRechargeResult& reply) {
    if (reply.productId != m_iSelProductId) return;
    if (reply.result == 0) {
        showSuccess();
        // This stores the balance too, so a later login that brings the same balance does not
        // announce the purchase again.
        return m_context.setBalance(reply.beans);
    }
    engine::Node& failure = m_panel.get("PayFailed");
    failure.get<Text>("text_tip_failed").setText(GetFormatString("支付失败(%d)!", reply.result));
    failure.setVisible(true);
}

void Checkout::onLoggedIn() {
    if (!m_bPayRefresh) return;
    // At this point the store still holds the balance from before the login: 5000 stored and 11000
    // now counts as a purchase.
    const auto before = CBaseFunc::ston<std::int64_t>(SysFunc::LoadStringData(stored::kBalance));
    if (before < LobbyContext::balance()) showSuccess();
}

void Checkout::showSuccess() {
    std::string name;
    for (const st_ShopRechargeProduct& package : m_vRechargeProducts) {
        if (package.productId == m_iSelProductId) name = fromWire(package.name);
    }
    engine::Node& success = m_panel.get("Pay_Success");
    success.get<Text>("text_tip_pay_success").setText("本次成功购买" + name);
    success.setVisible(true);
}

void Checkout::closePurchase() {
    m_panel.get("Pay_Success").setVisible(false);
    // Once opened, the chooser stays up through the order and the payment, so it is hidden here
    // too.
    m_panel.get("howToBuy").setVisible(false);
}

void Checkout::await(std::string_view panel, OverTimerKind kind, int seconds) {
    engine::Node& waiting = m_panel.get(panel);
    waiting.setVisible(true);
    m_context.startTimeOut(kind, seconds, [&waiting] { waiting.setVisible(false); });
}

// Needs the panel and the kind that await() was given, or that wait's timer runs on.
void Checkout::endWait(std::string_view panel, OverTimerKind kind) {
    m_panel.get(panel).setVisible(false);
    m_context.cancelTimeOut(kind);
}
