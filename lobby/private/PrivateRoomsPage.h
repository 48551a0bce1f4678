#pragma once

#include "engine/widgets/ListView.h"
#include "lobby/home/RoomsPage.h"
#include "lobby/lists/ListPaging.h"
#include "lobby/private/PrivateServer.h"
#include "lobby/shell/AwaitedReply.h"

/// The list of private rooms, with its pages, search and refresh, and the way into one of them.
class PrivateRoomsPage : public LobbyPage {
public:
    PrivateRoomsPage(LobbyContext& context, RoomsPage& rooms, PrivateTerms& terms);

    void addRoutes(ClickRouter& router) override;
    bool onBackKey() override;

    void OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply);
    void OnCheckSelPsdCallBack(const CMD_GP_CheckPwdSelfRep& reply);

private:
    void open();
    void close();

    /// Lists the rooms again from the first page, those whose id or name is `search`, or all.
    void startList(std::string search);
    void askForPage(int page) const;
    void search();
    void refreshByHand();
    void restartRefreshTimer();
    void RefrshListTimer();
    void onListEvent(engine::WidgetEvent event);
    void RefreshSelfList();

    void onTouchComing(std::size_t index);
    void submitPassword();
    void askToJoin(const std::string& password);

    RoomsPage& m_rooms;
    PrivateTerms& m_terms;
    engine::Node& m_layer;
    engine::ListView& m_list;
    engine::Node& m_loadingText;
    engine::EditBox& m_searchBox;
    engine::Node& m_passwordDialog;
    engine::EditBox& m_passwordBox;

    std::vector<sRoomList> m_vSelfRooms;
    int m_iSelfPage = 0;       ///< the page last listed, from 0
    bool m_bSelfMore = false;  ///< there may be a further one
    /// What every page of the list is searched for.
    std::string m_strSearch;
    ListPaging m_paging;
    engine::NodeRef<> m_pRefreshTimer;
    std::optional<std::uint32_t> m_iLastRefreshTick;
    std::string m_strSelRoomId;
    /// The server's word on the room chosen.
    AwaitedReply m_join;
};
