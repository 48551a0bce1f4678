#pragma once

#include <string_view>

#include "runtime/services/IExchange.h"
#include "runtime/services/ServiceClient.h"

using CExchangeListener = ServiceClient<IExchange>;

/// The client of the login server's shops, sign-in and awards. Each request is sent at once, and its reply reaches
/// IExchange; the rows of a list are collected here and handed over with its end.
///
/// Text arguments are UTF-8 and are converted here.
class CExchange final : public CExchangeListener {
public:
    static CExchange* sharedCExchange();
    static void ReleaseCExchange(CExchange* client);

    void SignIn();
    void GetAward(int awardId);

    /// A phone that is not empty is bound for prizes as well.
    void UserExchangeInfo(std::uint32_t userId, std::string_view phone);
    void UserExchangeProduct(std::uint32_t userId);
    void UserExchange(std::uint32_t userId, std::uint32_t productId);
    void UserExchangeRecord(std::uint32_t userId, int page);

    void UserRechargeProduct(std::uint32_t userId);
    void UserOrderNumberProduct(std::uint32_t userId, std::uint32_t productId, std::string_view payChannel);
    /// The order number goes back byte for byte as the server gave it.
    void UserCancelOrderNumber(std::string_view orderNumber);

    void OnRespUser(std::uint16_t sub, Payload payload) override;

private:
    void collectLists(const Reply& message);

    std::vector<st_ShopProduct> m_vGoods;
    std::vector<st_ShopRecord> m_vExchangeRecords;
    std::vector<st_ShopRechargeProduct> m_vPackages;
};
