#pragma once

#include "lobby/private/PrivateServer.h"
#include "lobby/shell/AwaitedReply.h"
#include "lobby/shell/LobbyPage.h"

/// The form that opens a private room, and takes the player to its table.
class CreateRoomPage : public LobbyPage {
public:
    CreateRoomPage(LobbyContext& context, PrivateTerms& terms);

    void addRoutes(ClickRouter& router) override;
    bool onBackKey() override;

    void OnCreateSelfCallBack(const CMD_GP_CreateSelfRep& reply);

private:
    void RefreshPrivateRoom();
    void toggleGameNames();
    void OnEventCheckBoxDizhu(std::size_t index);
    void tickChosenOption();
    void takeMinimum();
    void submit();
    void setWaiting(bool waiting);

    /// Null when the server offers none.
    DizhuOption* chosenOption();

    PrivateTerms& m_terms;
    engine::Node& m_layer;
    engine::Node& m_form;
    engine::Text& m_gameName;
    engine::EditBox& m_nameBox;
    engine::EditBox& m_passwordBox;
    engine::EditBox& m_minimumBox;
    std::size_t m_iDizhuIndex = 0;
    bool m_bRoomNameOk = true;
    AwaitedReply m_created{m_context, OVERTIMER_CREATE_ROOM};
};
