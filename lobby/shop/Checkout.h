#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/Handover.h"
#include "lobby/login/LoginPage.h"
#include "lobby/shell/AwaitedReply.h"
#include "runtime/services/IExchange.h"

struct PayChannel;

/// A price in fen as yuan with two decimals.
std::string yuanText(std::int64_t fen);

/// Paying for a package: the player picks a channel, the server makes an order, and the Java side collects the money.
///
/// Success is never taken from the Java side's word. Either the server announces it, or the login that follows the
/// Java side's result finds that the balance has grown.
class Checkout : public LobbyPage {
public:
    Checkout(LobbyContext& context, LoginPage& login);

    void addRoutes(ClickRouter& router) override;
    void onUpdate() override;
    void onLoggedIn() override;
    void onConfig(std::string_view key, const std::string& value) override;

    void setPackages(std::vector<st_ShopRechargeProduct> packages) { m_vRechargeProducts = std::move(packages); }
    /// Begins the purchase of the package at that position.
    void CheckRechargeCharge(std::size_t index);
    /// Hides the choice of channels and the news of a success.
    void closePurchase();
    /// The player has left the shop, so a larger balance no longer means a purchase.
    void leave() { m_bPayRefresh = false; }

    void OnRespOrderProduct(const st_orderProductInfo& order);
    void OnRespRechargeResult(const CMD_GP_UserRechargeResult& reply);
    /// Runs on the Java side's thread.
    void OnRechargeResultNotify(int notifyId, int result, std::string_view text);

private:
    struct PayReport {
        int result;
        std::string text;
    };

    void showChannels(const st_ShopRechargeProduct& package);
    void order(const PayChannel& channel);
    void pay();
    void cancelOrder();
    void onPayReport(const PayReport& report);
    void showSuccess();
    /// Shows a waiting panel until the time is up.
    void await(std::string_view panel, OverTimerKind kind, int seconds);
    void endWait(std::string_view panel, OverTimerKind kind);

    LoginPage& m_login;
    engine::Node& m_panel;
    std::vector<st_ShopRechargeProduct> m_vRechargeProducts;
    /// A switch for each channel, then the number of the channel that is taken without asking.
    std::vector<std::string> m_vPayChannels;
    std::uint32_t m_iSelProductId = 0;
    const PayChannel* m_pPayChannel = nullptr;
    st_orderProductInfo m_order;
    AwaitedReply m_orderReply{m_context, OVERTIMER_ORDER};
    Handover<PayReport> m_payReport;
    bool m_bPayRefresh = false;
};
