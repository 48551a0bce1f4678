#pragma once

#include <optional>

#include "lobby/help/FeedbackList.h"
#include "lobby/shell/LobbyPage.h"

/// The feedback tab of the help page: a form for a text and one photo, above the earlier feedback. The photo goes to
/// the web host, and the address that it gets there goes to the login server with the text.
class FeedbackPage : public LobbyPage {
public:
    explicit FeedbackPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onNotify(int notifyId, int index) override;

    void showFeedBackView(bool show);

    void onRespSubmitFeedBack(const CMD_GP_UserFeedBackResult& reply);
    void onRespGetFeedBackRecord(const CMD_GP_UserFeedBackRecord& row) { m_history.add(row); }
    void onRespGetFeedBackRecordFinish(const CMD_GP_UserFeedBackRecordFinish& end) { m_history.endPage(end); }

private:
    void choosePhoto();
    void onGetPhoto();
    void removePhoto();
    void cutTextToFit();
    void submit();
    /// The photo's address on the web host, or "" without a photo. None, with a tip that says why, when it did not get
    /// there.
    std::optional<std::string> UpLoadFile();

    engine::Node& m_panel;
    engine::EditBox& m_text;
    engine::Widget& m_photoButton;
    engine::Node& m_removeButton;
    engine::Node& m_sendingMark;
    FeedbackList m_history;
    std::string m_strPhotoPath;
};
