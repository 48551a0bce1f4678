#pragma once

#include <string>
#include <vector>

#include "runtime/services/PrizeRecord.h"
#include "runtime/services/records/ExchangeRecords.h"
#include "runtime/services/records/RechargeRecords.h"
#include "runtime/services/records/TaskRecords.h"

/// One of the exchange shop's goods, from either form of row.
struct st_ShopProduct {
    std::uint32_t productId = 0;
    std::uint32_t price = 0;  ///< in gold beans
    std::uint32_t stock = 0;
    std::uint32_t kind = 0;  ///< 0: the prize is sent later, else it is paid in beans at once
    std::string name;
    std::string imageUrl;
};

using st_SignIn = CMD_GP_UserSignIn;
using st_GetAward = CMD_GP_UserGetAward;
using st_ShopRechargeProduct = CMD_GP_UserMallProductResp_V2;
using st_orderProductInfo = CMD_GP_UserOrderRep;

/// Hears the shop's replies. The `result` of a list is 0 when as many rows came as the server announced, else 1.
///
/// The type of a text tells its charset: a FixedText in a record is still gb2312, which the listener shows
/// through fromWire, and a std::string is UTF-8 already.
class IExchange {
public:
    virtual ~IExchange() = default;

    virtual void OnRespSignIn(const st_SignIn& reply) = 0;
    virtual void OnRespGetAward(const st_GetAward& reply) = 0;

    virtual void OnRespExchangeProduct(int result, const std::vector<st_ShopProduct>& goods) = 0;
    virtual void OnRespExchangeInfo(const CMD_GP_UserExchangeInfoRep& reply) = 0;
    virtual void OnRespExchange(const CMD_GP_UserExchangeRep& reply) = 0;
    virtual void OnRespExchange_V2(const CMD_GP_UserExchangeRep_V2& reply) = 0;
    virtual void OnRespExchangeRecord(int result, const std::vector<st_ShopRecord>& rows) = 0;

    virtual void OnRespRechargeProduct(int result, const std::vector<st_ShopRechargeProduct>& packages) = 0;
    virtual void OnRespOrderProduct(const st_orderProductInfo& order) = 0;
    virtual void OnRespRechargeResult(const CMD_GP_UserRechargeResult& reply) = 0;
    virtual void OnRespCancelOrderResult(const CMD_GP_UserCancelOrderRep& reply) = 0;
};
