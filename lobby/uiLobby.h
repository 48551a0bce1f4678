/*
 * Connects the interfaces of the engine, the Java side and three services to the pages held in
 * m_pages. Most overrides are one-line forwards that pick a page and drop or unpack arguments it
 * does not need. Replies that touch several rows go to a page that coordinates them, and server
 * settings are spread over all pages. The forwards use m_pages without a check, so OnCreate must
 * have built the pages before a callback arrives. The overrides are private, so outside code
 * reaches them only through the base interfaces.
 */
#pragma once

#include <memory>

#include "framework/ui/uiBase.h"
#include "lobby/LobbyPages.h"
#include "runtime/services/IExchange.h"
#include "runtime/services/ILoginListener.h"
#include "runtime/services/IUserCenter.h"

/// The lobby's one UI root and one listener. It does no feature's work: it hands every touch, report and reply to the
/// page that it is for.
class uiLobby final : public uiBase,
                      public engine::EditBoxDelegate,
                      public ILoginListener,
                      public IUserCenter,
                      public IExchange {
public:
    // Clears the listeners in its body, while m_pages still exists; the members are destroyed
    // after that.
    ~uiLobby() override;

    // Valid only once OnCreate has built m_pages. The result is const, so callers can pass input
    // to the router here, while routes are added through the context.
    const ClickRouter& router() const { return m_pages->context.router(); }

private:
    // Returns false when the layout or the base class fails, and then m_pages is still null.
    bool OnCreate() override;
    // Sets the lobby as listener of the user centre, the exchange and the login manager. The first
    // two keep it until the destructor, the last only until onExit.
    void onEnter() override;
    void onExit() override;
    // The session is updated first, then the router, then the pages, and the base class last.
    void OnUpdate(float seconds) override;

    // The player
    void onClicked(engine::Widget& sender, const std::string& name) override { router().click(name, sender); }
    // The three kinds of input stay apart, as a route for a click is not one for a raw touch or a
    // widget event. The router looks them up by name, so it comes first in the call.
    void onTouch(engine::Widget& sender, engine::TouchPhase phase, const std::string& name) override {
        router().touch(name, sender, phase);
    }
    void onEvent(engine::Widget& sender, engine::WidgetEvent event, const std::string& name) override {
        router().event(name, sender, event);
    }
    // Called for the boxes whose names the router gave in OnCreate, where this object was made
    // their delegate.
    void editBoxEditingDidEnd(engine::EditBox& box) override { router().edited(box); }

    // The Java side
    void RegisterListener() override;
    void ReleaseListener() override;
    // Sorts out the back key and the web notices before the pages see anything.
    void DoOnMessageBoxNotify(int notifyId, int index) override;
    // Payment results skip the general notices and go straight to the checkout, with the text that
    // came along.
    void OnRechargeResultNotify(int notifyId, int result, std::string_view text) override {
        m_pages->checkout.OnRechargeResultNotify(notifyId, result, text);
    }
    // Not an override: DoOnMessageBoxNotify calls it when the key's notice arrives.
    void onBackKey();

    // The boxes that uiBase asks for
    void ShowMessageBox(bool show, std::string_view text) override { m_pages->context.ShowMessageBox(show, text); }
    // The update boxes share one page, so the question, the progress and the restart hint are
    // handled in one place. Whether the update is required is passed on for that page to act on.
    void ShowUpdateMessageBox(bool show, bool required) override {
        m_pages->updates.ShowUpdateMessageBox(show, required);
    }
    void ShowUpdateProgressBox(bool show, int percent) override {
        m_pages->updates.ShowUpdateProgressBox(show, percent);
    }
    // The size is in kilobytes, as the parameter says, and is passed on without conversion.
    void ShowSubUpdateBox(int sub, int sizeKB, bool required) override {
        m_pages->updates.ShowSubUpdateBox(sub, sizeKB, required);
    }
    void ShowSubProgressBox(bool show, int percent) override { m_pages->updates.ShowSubProgressBox(show, percent); }
    void ShowSubInstallBox() override { m_pages->updates.ShowSubInstallBox(); }
    void ShowSubLoading(bool show) override { m_pages->updates.ShowSubLoading(show); }
    void ShowSubRestartTips(bool show) override { m_pages->updates.ShowSubRestartTips(show); }

    // The login manager
    void OnRespConnectLogin(int code) override { m_pages->login.OnRespConnectLogin(code); }
    void OnRespReConnectLogin() override { m_pages->login.OnRespReConnectLogin(); }
    // Failures are forwarded too, so the login page has to look at the code before it relies on
    // the rest.
    void OnRespLogin(int code, const st_Login& login) override { m_pages->login.OnRespLogin(code, login); }
    void OnRespServerList() override { m_pages->rooms.OnRespServerList(); }
    // Goes to all pages instead of one, since the settings of several features come in a single
    // text.
    void OnRespServerConfig(int code, const std::string& config) override;

    void OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) override {
        m_pages->privateRooms.OnRespCreateRoomList(reply);
    }
    // Creating a room has its own page, while the room list and the password check go to the
    // private rooms page.
    void OnCreateSelfCallBack(const CMD_GP_CreateSelfRep& reply) override {
        m_pages->createRoom.OnCreateSelfCallBack(reply);
    }
    void OnCheckSelPsdCallBack(const CMD_GP_CheckPwdSelfRep& reply) override {
        m_pages->privateRooms.OnCheckSelPsdCallBack(reply);
    }

    // The user centre
    void OnCheckUserID(const CMD_GP_CheckUserIDRep& reply, int tag) override {
        m_pages->availability.OnCheckUserID(reply, tag);
    }
    // The tag is handed on untouched, so the availability page can match the answer to what was
    // asked.
    void OnCheckNickName(const CMD_GP_CheckNickNameRep& reply, int tag) override {
        m_pages->availability.OnCheckNickName(reply, tag);
    }
    // Registering by user id and by phone end on the same page, through separate methods because
    // the replies have the same type.
    void OnRegisterUserID(const CMD_GP_RegisterRep& reply) override { m_pages->registration.OnRegisterUserID(reply); }
    void OnRegisterPhone(const CMD_GP_RegisterRep& reply) override { m_pages->registration.OnRegisterPhone(reply); }
    void OnUpdatePhone(const CMD_GP_UpdatePhoneRep& reply) override { m_pages->upgrade.OnUpdatePhone(reply); }
    // The change that was asked for is left out; the page works from the reply alone.
    void OnModifyUserInfo(const CMD_GP_ModifyUserInfoRep& reply, const UserInfoChange&) override {
        m_pages->modify.OnModifyUserInfo(reply);
    }
    void OnResetPassword(const CMD_GP_ResetPasswordRep& reply) override {
        m_pages->resetPassword.OnResetPassword(reply);
    }
    void OnGetUserInfo(const CMD_GP_UserInfoRep& reply) override { m_pages->account.OnGetUserInfo(reply); }
    void onRespGetIdCardFinish(const CMD_GP_UserInfoIDCARDRep& reply) override {
        m_pages->realName.onRespGetIdCardFinish(reply);
    }
    // Reading the identity data and committing it share one page, so both results meet in the same
    // state.
    void onRespGetCommitIdCardFinish(const CMD_GP_UserAuthenticationRep& reply) override {
        m_pages->realName.onRespGetCommitIdCardFinish(reply);
    }

    void onRespGetBankInfoRestlt(const CMD_GP_UserBankInfoRep& reply) override {
        m_pages->safeBox.onRespGetBankInfoRestlt(reply);
    }
    void onRespGetBankChargeRestlt(const CMD_GP_UserBankChargeRep& reply) override {
        m_pages->safeBox.onRespGetBankChargeRestlt(reply);
    }

    void OnRespUserCanSpread(const CMD_GP_UserCanSpreadRep& reply) override {
        m_pages->invitation.OnRespUserCanSpread(reply);
    }
    void OnRespUserGetSpread(const CMD_GP_UserGetSpreadRep& reply) override {
        m_pages->invitation.OnRespUserGetSpread(reply);
    }
    // Takes a prepared structure, not a wire reply as the two methods above do.
    void OnRespUserGetSpreaderInfo(const st_SpreaderInfo& info) override {
        m_pages->invitation.OnRespUserGetSpreaderInfo(info);
    }

    void OnRespUserGetScrollInfo(const CMD_GP_UserBbsScrollResult& reply) override {
        m_pages->notices.OnRespUserGetScrollInfo(reply);
    }
    // Only the pop notice goes elsewhere; the scrolling text and the list stay with the notices
    // page.
    void OnRespUserGetPopNoticeInfo(const CMD_GP_UserBbsPopResult& reply) override {
        m_pages->popNotice.OnRespUserGetPopNoticeInfo(reply);
    }
    void OnRespUserGetBbsListInfo(const CMD_GP_UserBbsListResult& reply) override {
        m_pages->notices.OnRespUserGetBbsListInfo(reply);
    }

    // The page gets a view into the reply, not a copy. It parses the counters within the call and
    // must not keep the view beyond it.
    void OnRespUserGetTaskInfo(const CMD_GP_UserTaskInfoRep& reply) override {
        m_pages->tasks.OnRespUserGetTaskInfo(reply.counters.view());
    }
    // The user id goes along with the setting, so the share page can tell whose setting it is.
    void onRespGetUserQueryConfigResult(std::uint32_t userId, const std::string& setting) override {
        m_pages->sharing.onRespGetUserQueryConfigResult(userId, setting);
    }

    void OnRespRankingRecord(const CMD_GP_UserRankingRecord& row) override {
        m_pages->ranking.OnRespRankingRecord(row);
    }
    // Rows arrive one per call and this marks their end; both go to the same page, which can then
    // tell a full list from one still coming in.
    void OnRespRankingRecordFinish(const CMD_GP_UserRankingRecordFinish& end) override {
        m_pages->ranking.OnRespRankingRecordFinish(end);
    }
    void OnRespRankingStatus(const CMD_GP_UserRepRankingStatus& reply) override {
        m_pages->ranking.OnRespRankingStatus(reply);
    }
    void OnRespModifyRankingStatus(const CMD_GP_UserRepModifyRankingStatus& reply) override {
        m_pages->ranking.OnRespModifyRankingStatus(reply);
    }

    void onRespSubmitFeedBack(const CMD_GP_UserFeedBackResult& reply) override {
        m_pages->feedback.onRespSubmitFeedBack(reply);
    }
    void onRespGetFeedBackRecord(const CMD_GP_UserFeedBackRecord& row) override {
        m_pages->feedback.onRespGetFeedBackRecord(row);
    }
    // Works like the ranking: single records first, then a call that closes the list.
    void onRespGetFeedBackRecordFinish(const CMD_GP_UserFeedBackRecordFinish& end) override {
        m_pages->feedback.onRespGetFeedBackRecordFinish(end);
    }

    void onRespGetUserActivityList(const CMD_GP_UserActivityList& reply) override {
        m_pages->activities.onRespGetUserActivityList(reply);
    }
    // The list of activities belongs to one page, but the results of a single activity go to the
    // lottery.
    void onRespGetUserActivityResult(const CMD_GP_UserActivity& reply) override {
        m_pages->lottery.onRespGetUserActivityResult(reply);
    }
    void onRespGetUserActivityLuckyResult(const CMD_GP_UserActivityLucky& reply) override {
        m_pages->lottery.onRespGetUserActivityLuckyResult(reply);
    }
    // The unnamed number is dropped, and the records come as one complete vector, so no closing
    // call is needed.
    void onRespGetUserActivityRecordFinish(int, const std::vector<st_ActivityRecord>& rows) override {
        m_pages->lottery.RefreshLotteryRecord(rows);
    }

    void onRespGetUserCheckLabaResult(int result, const std::string& text) override {
        m_pages->speaker.onRespGetUserCheckLabaResult(result, text);
    }
    void onRespGetUserSendLabaResult(const CMD_GP_UserSendLabaRep& reply) override {
        m_pages->speaker.onRespGetUserSendLabaResult(reply);
    }
    // The type stays a bare number here; the speaker page is the one to interpret it.
    void onRespGetUserSpeakMsgResult(std::uint16_t type, const std::string& text) override {
        m_pages->speaker.onRespGetUserSpeakMsgResult(type, text);
    }

    // The shop
    void OnRespSignIn(const st_SignIn& reply) override { m_pages->tasks.OnRespSignIn(reply); }
    // Awards, like sign-ins, go to the task page and not to the page that pays them out, because
    // the task page updates the rows afterwards. An accepted award also closes its share task
    // there. Sending the reply directly to the award page would skip that step.
    void OnRespGetAward(const st_GetAward& reply) override { m_pages->tasks.OnRespGetAward(reply); }

    void OnRespExchangeProduct(int, const std::vector<st_ShopProduct>& goods) override {
        m_pages->exchange.OnRespExchangeProduct(goods);
    }
    void OnRespExchangeInfo(const CMD_GP_UserExchangeInfoRep& reply) override {
        m_pages->exchange.OnRespExchangeInfo(reply);
    }
    // Both forms of the exchange reply end in OnRespExchange. This one can only say whether it
    // succeeded, while the second also hands over the beans.
    void OnRespExchange(const CMD_GP_UserExchangeRep& reply) override {
        m_pages->exchange.OnRespExchange(reply.succeeded());
    }
    void OnRespExchange_V2(const CMD_GP_UserExchangeRep_V2& reply) override {
        m_pages->exchange.OnRespExchange(reply.succeeded(), reply.beans);
    }
    void OnRespExchangeRecord(int, const std::vector<st_ShopRecord>& records) override {
        m_pages->exchange.RefreshExchangeRecord(records);
    }

    // Unlike the exchange goods above, the result code is kept here and passed on with the
    // packages.
    void OnRespRechargeProduct(int result, const std::vector<st_ShopRechargeProduct>& packages) override {
        m_pages->recharge.OnRespRechargeProduct(result, packages);
    }
    void OnRespOrderProduct(const st_orderProductInfo& order) override { m_pages->checkout.OnRespOrderProduct(order); }
    // The server's word on a recharge meets the notice from the Java side on the checkout page,
    // which handles both.
    void OnRespRechargeResult(const CMD_GP_UserRechargeResult& reply) override {
        m_pages->checkout.OnRespRechargeResult(reply);
    }
    // A cancelled order changes nothing in the lobby, so the reply is accepted and ignored.
    void OnRespCancelOrderResult(const CMD_GP_UserCancelOrderRep&) override {}

    // Null until OnCreate. As a member it is destroyed before the base classes, so the pages,
    // which hold references to nodes of this root, go first.
    std::unique_ptr<LobbyPages> m_pages;
};
