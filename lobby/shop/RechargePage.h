#pragma once

#include <vector>

#include "lobby/lists/ListPaging.h"
#include "lobby/shell/LobbyPage.h"
#include "lobby/shop/Checkout.h"
#include "lobby/shop/ShopGrid.h"

/// The recharge shop's shelf: packages of beans that cost money. A tapped one goes to the checkout.
class RechargePage : public LobbyPage {
public:
    RechargePage(LobbyContext& context, Checkout& checkout);

    void addRoutes(ClickRouter& router) override;

    void OnRespRechargeProduct(int result, const std::vector<st_ShopRechargeProduct>& packages);

private:
    void ShowMallRechargeView();
    void RefreshRechargeRecord(const std::vector<st_ShopRechargeProduct>& packages);

    Checkout& m_checkout;
    engine::Node& m_panel;
    ShopGrid m_grid;
    /// A list of one page.
    ListPaging m_packages;
};
