#pragma once

#include "engine/widgets/ListView.h"
#include "lobby/news/Marquee.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/services/records/NoticeRecords.h"

/// The notice board, with the count of unread notices on its button, and the marquee of the first page. Which notices
/// were read is remembered on the device.
class NoticePage : public LobbyPage {
public:
    explicit NoticePage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    /// Asks for the board's notices and for the pop notice.
    void onConnected() override;

    void OnRespUserGetBbsListInfo(const CMD_GP_UserBbsListResult& notices);
    void OnRespUserGetScrollInfo(const CMD_GP_UserBbsScrollResult& marquee);

private:
    void addRow(const CMD_GP_UserBbsListResult& notices, std::size_t index);
    void toggle(engine::Node& button);
    void showReadMarks();

    engine::Node& m_board;
    engine::ListView& m_list;
    engine::Node& m_rowPattern;
    Marquee m_marquee;
};
