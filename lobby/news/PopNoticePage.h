#pragma once

#include "lobby/shell/LobbyPage.h"
#include "lobby/tasks/SharePage.h"
#include "runtime/services/records/NoticeRecords.h"

/// The notice that pops up at most once a day on a device, with a button that leads to what it speaks of.
class PopNoticePage : public LobbyPage {
public:
    PopNoticePage(LobbyContext& context, const SharePage& sharing);

    void addRoutes(ClickRouter& router) override;

    void OnRespUserGetPopNoticeInfo(const CMD_GP_UserBbsPopResult& notice);

private:
    void act();
    void openWebPage() const;
    void close();

    const SharePage& m_sharing;
    engine::Node& m_dialog;
    PopAction m_iPopAction = PopAction::kNone;
};
