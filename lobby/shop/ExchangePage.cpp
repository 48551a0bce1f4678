#include "lobby/shop/ExchangePage.h"

#include "lobby/account/MaskedPhone.h"
#include "lobby/shell/Tabs.h"
#include "runtime/services/CExchange.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/util/GetFormatString.h"

namespace {

using engine::Text;

constexpr RecordList::Names kRecordNames{"Panel_Title_0", "ListView_Product", "Text_No_History", "GoPrePage",
                                         "GoNextPage"};
constexpr std::string_view kDialogs[] = {"exchangedetail", "reminderPanel", "remindersuccessPanel", "contactPanel",
                                         "commitcontactPanel"};

CExchange& shop() {
    return *CExchange::sharedCExchange();
}

bool isInStock(const st_ShopProduct& product) {
    return static_cast<std::int32_t>(product.stock) > 0;
}

std::string priceText(const st_ShopProduct& product) {
    return GetFormatString("%d个金豆", product.price);
}

}  // namespace

ExchangePage::ExchangePage(LobbyContext& context)
    : LobbyPage(context),
      m_panel(node("exchangeNode/exchangePanel")),
      m_grid(m_panel.get<engine::ScrollView>("scroll_exchange"), m_panel.get("gold_exchange"),
             {"test%d.png", "downLoad tag 1", m_panel.get("Text_Loading")},
             [this](std::size_t index) { CheckExchangeCharge(index); }),
      m_records(context, m_panel, kRecordNames, OVERTIMER_EXCHANGE_RECORDS,
                [](int page) { shop().UserExchangeRecord(LobbyContext::userId(), page); }),
      m_goods(
          context, OVERTIMER_GOODS, [](int) { requestGoods(); },
          [this] { m_panel.get("Text_Loading").setVisible(false); }) {
    context.showBalanceIn(m_panel.get<Text>("lbl_huanle_beans"));
}

void ExchangePage::addRoutes(ClickRouter& router) {
    for (const std::string_view name : {"btn_exchange", "btn_exchange_expand"}) {
        router.on(name, [this] { open(); }).needsNetwork().needsLogin("您需要先登录才能兑换哦。");
    }
    router.on("btn_back_exchange", [this] {
        m_records.close();
        m_goods.restart();
        m_context.showHome();
    });
    router.on("btn_exchange_product", [this] { showGoods(); }).needsNetwork();
    router.on("btn_exchange_record", [this] { ShowShopRecord(); }).needsNetwork();
    router.on("layout_exchange", [] {}).needsNetwork();  // the purse only warns of a lost network
    m_records.addRoutes(router);

    router.on("btn_detail_ok", [this] { ExchangeCharge(); }).asks();
    router.hides("btn_detail_cancel", m_panel.get("exchangedetail"));
    router.hides("btn_remind_success", m_panel.get("remindersuccessPanel")).needsNetwork();
    router.hides("btn_cancel_reminder", m_panel.get("reminderPanel"));

    const auto changePhone = [this] {
        m_panel.get("commitcontactPanel").setVisible(false);
        m_panel.get("contactPanel").setVisible(true);
    };
    router.on("btn_contact_exchange", [this] { showContact(); }).needsNetwork();
    router.on("btn_contack_ok", [this] { ShopBindMobile(); }).needsNetwork().asks();
    router.hides("btn_contack_cancel", m_panel.get("contactPanel"));
    router.on("btn_commit_ok", changePhone).needsNetwork().asks();
    router.hides("btn_commit_cancel", m_panel.get("commitcontactPanel"));
}

void ExchangePage::open() {
    m_context.showAlone(node("exchangeNode"));
    for (const std::string_view dialog : kDialogs) m_panel.get(dialog).setVisible(false);
    showGoods();
    m_panel.get("Text_Loading").setVisible(true);
    m_panel.get<Text>("lbl_huanle_beans").setText(std::to_string(LobbyContext::balance()));
    reloadGoods();
}

// The goods come as one list, asked for on every visit and after every exchange. Only the last request's answer is
// shown: any other is as old as the visit or the exchange that asked for it.
void ExchangePage::reloadGoods() {
    m_goods.restart();
    m_goods.ask(1);
}

void ExchangePage::requestGoods() {
    shop().UserExchangeInfo(LobbyContext::userId(), "");
    shop().UserExchangeProduct(LobbyContext::userId());
}

void ExchangePage::showGoods() {
    m_records.close();
    m_panel.get("scroll_exchange").setVisible(true);
    showHelpBtns("btn_exchange_product", m_panel);
}

void ExchangePage::ShowShopRecord() {
    m_panel.get("Text_Loading").setVisible(false);
    m_panel.get("scroll_exchange").setVisible(false);
    m_records.open();
    showHelpBtns("btn_exchange_record", m_panel);
}

void ExchangePage::OnRespExchangeProduct(const std::vector<st_ShopProduct>& goods) {
    if (!m_goods.takeEnd()) return;
    m_vShopProducts = goods;
    if (goods.empty()) return;
    m_grid.show(goods.size(), [&goods](engine::Node& cell, std::size_t index) {
        const st_ShopProduct& product = goods[index];
        cell.get<engine::Widget>("Button_bg").setUsable(isInStock(product));
        cell.get("img_sold_out").setVisible(!isInStock(product));
        cell.get<Text>("remineNum").setText(GetFormatString("剩余%d个", static_cast<std::int32_t>(product.stock)));
        cell.get<Text>("GoldNum").setText(priceText(product));
        cell.get<Text>("tradeName").setText(product.name);
        return product.imageUrl;
    });
}

const st_ShopProduct* ExchangePage::chosenProduct() const {
    return m_iSelShopIndex < m_vShopProducts.size() ? &m_vShopProducts[m_iSelShopIndex] : nullptr;
}

void ExchangePage::CheckExchangeCharge(std::size_t index) {
    m_iSelShopIndex = index;
    const st_ShopProduct* product = chosenProduct();
    if (!product || !isInStock(*product)) return;
    if (m_iGoldBeans < product->price) return m_panel.get("reminderPanel").setVisible(true);
    if (m_strBindPhone.empty()) return m_panel.get("contactPanel").setVisible(true);

    engine::Node& detail = m_panel.get("exchangedetail");
    detail.get<engine::Widget>("Image_award").setFrame(m_grid.picture(index));
    detail.get<Text>("Text_award_name").setText(product->name);
    detail.get("Text_sed_award").setVisible(product->kind == 0);
    detail.get<Text>("Text_award_coin").setText(priceText(*product));
    detail.setVisible(true);
}

void ExchangePage::ExchangeCharge() {
    const st_ShopProduct* product = chosenProduct();
    if (!product) return m_context.ShowMessageBox(true, "您选择的商品不存在，请刷新后再尝试。");
    if (LobbyContext::userId() == 0) return m_context.ShowMessageBox(true, "请确认您是否登录");
    shop().UserExchange(LobbyContext::userId(), product->productId);
}

void ExchangePage::OnRespExchange(bool succeeded, std::optional<std::uint32_t> beans) {
    if (!succeeded) return m_context.ShowMessageBox(true, "兑换失败，请稍后再试。");

    m_panel.get("exchangedetail").setVisible(false);
    engine::Node& success = m_panel.get("remindersuccessPanel");
    success.get<engine::Widget>("Image_detials").setFrame(m_grid.picture(m_iSelShopIndex));
    success.setVisible(true);

    const st_ShopProduct* product = chosenProduct();
    if (beans && product && product->kind != 0) m_context.setBalance(*beans);
    if (LobbyContext::userId() != 0) reloadGoods();
}

void ExchangePage::showContact() {
    if (m_strBindPhone.empty()) return m_panel.get("contactPanel").setVisible(true);
    ShowChargeBindMobileDetail();
}

void ExchangePage::ShowChargeBindMobileDetail() {
    engine::Node& dialog = m_panel.get("commitcontactPanel");
    dialog.get<Text>("Text_PhoneNum").setText(maskedPhone(m_strBindPhone));
    dialog.setVisible(true);
}

void ExchangePage::ShopBindMobile() {
    const std::string phone = m_panel.get<engine::EditBox>("contactPanel/Image_edit_bg").text();
    if (CUserCenter::CheckMobilePhoneNumberError(phone)) return m_context.showFadeOutTip("您的手机号码格式错误！");
    if (LobbyContext::userId() == 0) return m_context.ShowMessageBox(true, "请确认您是否已经登录。");
    shop().UserExchangeInfo(LobbyContext::userId(), phone);
}

void ExchangePage::OnRespExchangeInfo(const CMD_GP_UserExchangeInfoRep& reply) {
    m_panel.get("contactPanel").setVisible(false);
    m_iGoldBeans = reply.goldBeans;
    m_strBindPhone = fromWire(reply.phone);
    m_panel.get<Text>("lbl_gold_beans").setText(std::to_string(m_iGoldBeans));
}
