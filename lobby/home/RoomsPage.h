#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lobby/shell/LobbyPage.h"
#include "runtime/session/GameKinds.h"
#include "runtime/session/LoginRecords.h"

/// The way into a public room: the page of game kinds, a page of rooms for each kind, and the check of the balance.
class RoomsPage : public LobbyPage {
public:
    explicit RoomsPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onEnter() override;
    void onUpdate() override;

    void OnRespServerList();

    /// From the rooms back to the kinds; false when the kinds are shown already. The chosen kind stays chosen.
    bool backToKinds();
    /// Shows the rooms of a kind, from wherever the player is.
    void chooseKind(int kind);
    /// The private rooms, which have a page of their own, take the place of the chosen kind.
    void choosePrivateRooms();

private:
    void initLobby();
    std::optional<std::size_t> offeredPosition(int kind) const;
    void FindGameRoom(int kind);
    void hideRoomPages();
    void turnKindPage(bool forwards);

    void RefreshRoomList(std::size_t position);
    void refreshPrivateCount();
    void addRoomButton(engine::Node& panel, std::size_t index, const tagGameServer& server, std::int64_t online);
    int GetRoomConfig(std::size_t index) const;

    /// A room that the player may enter, which the lobby opens half a second after the tap. It is the room of the list
    /// shown at the tap, whatever the player looks at by the time that it opens.
    struct PendingRoom {
        int kind;
        int index;
    };

    void tapRoom(int index);
    void ShowNoScore(bool show, int roomIndex = 0);
    void StartGame(PendingRoom room);

    /// The kinds that have rooms in the lobby, in the order of their pages.
    const std::vector<int> m_vGameKinds{kKindMain, kKindThree, kKindBull};
    engine::Node& m_kindPanel;
    engine::Node& m_roomPanel;
    std::vector<engine::Node*> m_vRoomPages;  ///< one for each offered kind
    std::vector<int> m_vRoomConfig;           ///< what the installation adds to the online counts
    int m_iCurGameKind = 0;                   ///< a kind id; 0 when none is chosen
    std::optional<PendingRoom> m_iPendingRoom;
    std::uint32_t m_iRoomClickTick = 0;
};
