#include "runtime/services/CExchange.h"

#include "runtime/services/SharedInstance.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"

namespace {

st_ShopProduct shopProduct(const auto& row, std::uint32_t kind) {
    return {row.productId, row.price, row.stock, kind, fromWire(row.name), fromWire(row.imageUrl)};
}

}  // namespace

CExchange* CExchange::sharedCExchange() {
    return SharedInstance<CExchange>::get();
}

void CExchange::ReleaseCExchange(CExchange* client) {
    SharedInstance<CExchange>::release(client);
}

void CExchange::SignIn() {
    send(CMD_GP_UserSignInReq{GameDataCache::sharedCache()->m_dwUserId});
}

void CExchange::GetAward(int awardId) {
    send(CMD_GP_UserGetAwardReq{GameDataCache::sharedCache()->m_dwUserId, static_cast<std::uint32_t>(awardId)});
}

void CExchange::UserExchangeInfo(std::uint32_t userId, std::string_view phone) {
    send(CMD_GP_UserExchangeInfoReq{userId, fullWireField<64>(phone)});
}

void CExchange::UserExchangeProduct(std::uint32_t userId) {
    m_vGoods.clear();
    send(CMD_GP_UserExchangeProductReq{userId});
}

void CExchange::UserExchange(std::uint32_t userId, std::uint32_t productId) {
    send(CMD_GP_UserExchangeReq{userId, productId});
}

void CExchange::UserExchangeRecord(std::uint32_t userId, int page) {
    m_vExchangeRecords.clear();
    send(CMD_GP_UserExchangeRecordReq{.page = static_cast<std::uint32_t>(page), .userId = userId});
}

void CExchange::UserRechargeProduct(std::uint32_t userId) {
    m_vPackages.clear();
    send(CMD_GP_UserMallProductReq{userId, CMD_GP_UserMallProductReq::kVersion});
}

void CExchange::UserOrderNumberProduct(std::uint32_t userId, std::uint32_t productId, std::string_view payChannel) {
    send(CMD_GP_UserOrderReq{userId, productId, fullWireField<10>(payChannel)});
}

void CExchange::UserCancelOrderNumber(std::string_view orderNumber) {
    send(CMD_GP_UserCancelOrderReq{orderNumber});
}

void CExchange::OnRespUser(std::uint16_t sub, Payload payload) {
    const Reply message{sub, payload};
    collectLists(message);
    relay(message, &IExchange::OnRespSignIn);
    relay(message, &IExchange::OnRespGetAward);
    relay(message, &IExchange::OnRespExchangeInfo);
    relay(message, &IExchange::OnRespExchange);
    relay(message, &IExchange::OnRespExchange_V2);
    relay(message, &IExchange::OnRespOrderProduct);
    relay(message, &IExchange::OnRespRechargeResult);
    relay(message, &IExchange::OnRespCancelOrderResult);
}

void CExchange::collectLists(const Reply& message) {
    message.as<CMD_GP_UserExchangeProduct>([this](const auto& row) { m_vGoods.push_back(shopProduct(row, 0)); });
    message.as<CMD_GP_UserExchangeProduct_V2>(
        [this](const auto& row) { m_vGoods.push_back(shopProduct(row, row.kind)); });
    message.as<CMD_GP_UserExchangeProductFinish>(
        [this](const auto& end) { tellList(&IExchange::OnRespExchangeProduct, m_vGoods, end.rows); });

    message.as<CMD_GP_UserExchangeRecord>(
        [this](const auto& row) { m_vExchangeRecords.push_back(PrizeRecord::from(row)); });
    message.as<CMD_GP_UserExchangeRecordFinish>(
        [this](const auto& end) { tellList(&IExchange::OnRespExchangeRecord, m_vExchangeRecords, end.pageRows); });

    message.as<CMD_GP_UserMallProductResp_V2>([this](const auto& row) { m_vPackages.push_back(row); });
    message.as<CMD_GP_UserMallProductFinish>(
        [this](const auto& end) { tellList(&IExchange::OnRespRechargeProduct, m_vPackages, end.rows); });
}
