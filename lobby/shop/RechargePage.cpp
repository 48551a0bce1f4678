#include "lobby/shop/RechargePage.h"

#include "runtime/services/CExchange.h"

namespace {

using engine::Text;

/// By a package's badge byte.
constexpr std::string_view kBadges[] = {"", "chaozhi.png", "rexiao.png", "tuijian.png"};

void fillCell(engine::Node& cell, const st_ShopRechargeProduct& package) {
    cell.get<Text>("tradeName").setText(fromWire(package.name));
    cell.get<Text>("productPrice").setText("￥" + yuanText(package.price));

    auto& gift = cell.get<Text>("text_productAdd");
    gift.setText(fromWire(package.gift));
    gift.setVisible(!package.gift.empty());
    cell.get("Img_giveIcon").setVisible(!package.gift.empty());

    const std::string_view badge = package.badge < std::size(kBadges) ? kBadges[package.badge] : "";
    auto& flag = cell.get<engine::Widget>("Image_flag");
    flag.setImage(badge);
    flag.setVisible(!badge.empty());
}

}  // namespace

RechargePage::RechargePage(LobbyContext& context, Checkout& checkout)
    : LobbyPage(context),
      m_checkout(checkout),
      m_panel(node("rechargeNode/rechargePanel")),
      m_grid(m_panel.get<engine::ScrollView>("scroll_recahrge"), m_panel.get("gold_recharge"),
             {"recharge%d.png", "downLoad tag 1", m_panel.get("Text_Loading")},
             [&checkout](std::size_t index) { checkout.CheckRechargeCharge(index); }),
      m_packages(
          context, OVERTIMER_PACKAGES,
          [](int) { CExchange::sharedCExchange()->UserRechargeProduct(LobbyContext::userId()); },
          [this] { m_panel.get("Text_Loading").setVisible(false); }) {
    context.showBalanceIn(m_panel.get<Text>("lbl_gold_beans"));
}

void RechargePage::addRoutes(ClickRouter& router) {
    router.on("btn_mall", [this] { ShowMallRechargeView(); }).needsNetwork();
    router.on("btn_recharge_now", [this, &router] {
        router.click("btn_notenoughbeans_close");
        ShowMallRechargeView();
    });
    router.on("btn_back_recharge", [this] {
        m_panel.setVisible(false);
        m_packages.restart();
        m_checkout.leave();
        m_context.showHome();
    });
}

void RechargePage::ShowMallRechargeView() {
    if (m_context.isReconnecting()) return m_context.ShowMessageBox(true, kReconnectingText);
    if (!m_context.IsLogin()) return m_context.ShowMessageBox(true, "您需要先登录才能进入商城哦。");
    m_context.showAlone(node("rechargeNode"));
    m_panel.setVisible(true);
    m_panel.get<Text>("lbl_gold_beans").setText(std::to_string(LobbyContext::balance()));
    m_panel.get("Text_Loading").setVisible(true);
    m_checkout.closePurchase();
    m_packages.restart();
    m_packages.ask(1);
}

// Only the answer to the last visit's request is shown.
void RechargePage::OnRespRechargeProduct(int result, const std::vector<st_ShopRechargeProduct>& packages) {
    if (!m_packages.takeEnd()) return;
    if (result != 0) return m_context.showFadeOutTip("获取列表数据失败!");
    RefreshRechargeRecord(packages);
}

void RechargePage::RefreshRechargeRecord(const std::vector<st_ShopRechargeProduct>& packages) {
    m_checkout.setPackages(packages);
    m_grid.show(packages.size(), [&packages](engine::Node& cell, std::size_t index) {
        fillCell(cell, packages[index]);
        return fromWire(packages[index].imageUrl);
    });
}
