#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lobby/lists/RecordList.h"
#include "lobby/shell/LobbyPage.h"
#include "lobby/shop/ShopGrid.h"
#include "runtime/services/IExchange.h"

/// The exchange shop: goods that cost gold beans, the phone that prizes are sent to, and the past exchanges.
class ExchangePage : public LobbyPage {
public:
    explicit ExchangePage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onNetworkLost() override { m_panel.get("Text_Loading").setVisible(false); }

    void OnRespExchangeProduct(const std::vector<st_ShopProduct>& goods);
    void OnRespExchangeInfo(const CMD_GP_UserExchangeInfoRep& reply);
    /// Older servers do not tell the new balance.
    void OnRespExchange(bool succeeded, std::optional<std::uint32_t> beans = std::nullopt);
    void RefreshExchangeRecord(const std::vector<st_ShopRecord>& records) { m_records.show(records); }

private:
    void open();
    static void requestGoods();
    void reloadGoods();
    void showGoods();
    void ShowShopRecord();

    const st_ShopProduct* chosenProduct() const;
    void CheckExchangeCharge(std::size_t index);
    void ExchangeCharge();

    void showContact();
    void ShowChargeBindMobileDetail();
    void ShopBindMobile();

    engine::Node& m_panel;
    ShopGrid m_grid;
    RecordList m_records;
    /// A list of one page.
    ListPaging m_goods;
    std::vector<st_ShopProduct> m_vShopProducts;
    std::size_t m_iSelShopIndex = 0;
    std::uint32_t m_iGoldBeans = 0;
    std::string m_strBindPhone;
};
