/*
 * Runs the feedback form: picking a photo, previewing it, uploading it and sending its address
 * with the text. The picker answers through onNotify(), which leads to the preview; submit()
 * uploads first and then calls the login server, whose reply clears the form and reloads the
 * history. m_strPhotoPath ties the steps together: it is the file to upload and the key of the
 * cached texture, and empty means no photo.
 */
#include "lobby/help/FeedbackPage.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/http/HttpClient.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/Settings.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kUploadTimeout{60};

}  // namespace

FeedbackPage::FeedbackPage(LobbyContext& context)
    : LobbyPage(context),
      m_panel(node("helpLayer/Feedback_Panel")),
      m_text(m_panel.get<engine::EditBox>("txt_feedback_des")),
      m_photoButton(m_panel.get<engine::Widget>("btn_feedback_upload")),
      m_removeButton(m_panel.get("btn_feedback_close")),
      m_sendingMark(node("helpLayer/submit_loading_panel")),
      m_history(context, m_panel) {}

void FeedbackPage::addRoutes(ClickRouter& router) {
    router.on("btn_feedback_upload", [this] { choosePhoto(); });
    router.on("btn_feedback_close", [this] { removePhoto(); });
    router.on("btn_feedback_submit", [this] { submit(); });
    router.hides("btn_close_submitloading", m_sendingMark);
    router.onEdited("txt_feedback_des", [this](engine::EditBox&) { cutTextToFit(); });
}

void FeedbackPage::onNotify(int notifyId, int index) {
    // Other notifications, and a photo notification with any other index, leave the form
    // unchanged.
    if (notifyId == QX_NOTIFY_ID_PHOTO && index == kIndexSucceeded) onGetPhoto();
}

void FeedbackPage::showFeedBackView(bool show) {
    m_panel.setVisible(show);
    // Each showing loads the history anew from page 1; hiding leaves it alone.
    if (show) m_history.reload();
}

void FeedbackPage::choosePhoto() {
    const std::string path = engine::Files::shared().writablePath() + "FeedbackTemp.jpg";
    // The player may cancel the picker, and a photo whose file is gone can no longer be sent.
    if (path == m_strPhotoPath) removePhoto();
    SysFunc::PrintLog(std::remove(path.c_str()) == 0 ? "delete success" : "delete failed");
    SysFunc::ShowPhotoDialog(path);
}

void FeedbackPage::onGetPhoto() {
    // This must come before the new path is stored and the image loaded. It drops the old texture,
    // which may be cached under the same path, and it also empties m_strPhotoPath.
    removePhoto();
    m_strPhotoPath = SysFunc::GetPhotoPath();
    SysFunc::PrintLog(m_strPhotoPath);
    const engine::SpriteFrame picture = engine::loadImage(m_strPhotoPath);
    if (!picture) return;

    const engine::Size room = m_photoButton.size();
    auto& thumbnail = m_photoButton.add<engine::Sprite>(picture);
    thumbnail.setName("photo");
    // The smaller ratio keeps the whole picture inside the button with its proportions. A 400 by
    // 200 photo in a 100 by 80 button gives 0.25 and 0.4, so it is drawn at 100 by 50.
    thumbnail.setScale(std::min(room.width / picture.size().width, room.height / picture.size().height));
    thumbnail.setPosition(room.centre());
    m_photoButton.setImage("ui/well.png");
    m_removeButton.setVisible(true);
}

// Every photo has the same path, so the cache must forget each, or the next would look like it.
void FeedbackPage::removePhoto() {
    // The thumbnail's presence shows that a texture was loaded for the current path. The path is
    // the cache key, so it may be cleared only after this.
    if (m_photoButton.childByName("photo")) {
        SysFunc::PrintLog("remove texture");
        engine::TextureCache::shared().remove(m_strPhotoPath);
    }
    m_photoButton.removeAllChildren();
    m_photoButton.setImage("lobby/add_photo.png");
    m_removeButton.setVisible(false);
    m_strPhotoPath.clear();
}

// The limit is in bytes, of which a Chinese character takes two, so the field cannot keep to it by itself.
void FeedbackPage::cutTextToFit() {
    const std::string wireText = toWire(m_text.text(), CMD_GP_UserFeedBackReq::kLongestText);
    // An empty result means that the field is empty or that its text cannot be converted. The
    // field is then left as typed, so one unsupported character does not wipe the player's words.
    if (!wireText.empty()) m_text.setText(fromWire(wireText));
}

void FeedbackPage::submit() {
    SysFunc::PrintLog("enter uploadFile::UpLoadFile");
    const std::string text = m_text.text();
    if (text.empty()) return m_text.beginEditing();
    // One character that gb2312 lacks would make all of the text arrive empty.
    if (toWire(text).empty()) return m_context.showFadeOutTip("反馈中含有表情或生僻字，请修改后再提交。");

    m_sendingMark.setVisible(true);
    // The test is for a value, not for a non-empty one: without a photo UpLoadFile() returns "",
    // and the text is still sent. After a failed upload nothing is sent and the text stays in the
    // field. After a successful one the sending mark stays up until the server's reply or the
    // player's close button hides it.
    if (const std::optional<std::string> pictureUrl = UpLoadFile()) {
        CUserCenter::sharedCUserCenter()->ToSubmitFeedBack(m_context.userId(), *pictureUrl, text);
    } else {
        m_sendingMark.setVisible(false);
    }
}

std::optional<std::string> FeedbackPage::UpLoadFile() {
    if (m_strPhotoPath.empty()) {
        SysFunc::PrintLog("in uploadFile::UpLoadFile m_strPhotoPath.size() == 0 ");
        return "";
    }
    // The call returns the finished response, so submit() waits here, for up to the total timeout
    // of 60 seconds.
    const engine::HttpResponse response =
        engine::HttpClient::shared().upload({.url = Settings::get(Settings::kUploadHost) + "/curl/upload.php",
                                             .tag = "feedback photo",
                                             .connectTimeout = kConnectTimeout,
                                             .totalTimeout = kUploadTimeout},
                                            {.name = "pic", .path = m_strPhotoPath, .contentType = "file"});
    SysFunc::PrintLog("picUrl==>" + response.body);
    if (!response.succeeded) {
        SysFunc::PrintLog(GetFormatString("code error==>%d\n", response.errorCode));
        m_context.showFadeOutTip(GetFormatString("上传失败！错误码>%d\n", response.errorCode));
        return std::nullopt;
    }
    SysFunc::PrintLog(GetFormatString("上传成功 ==>%s, %s\n", m_strPhotoPath, response.body));
    // The body of the host's answer is taken as the picture's address, unchanged.
    return response.body;
}

void FeedbackPage::onRespSubmitFeedBack(const CMD_GP_UserFeedBackResult& reply) {
    m_sendingMark.setVisible(false);
    m_context.showFadeOutTip(reply.result == 0 ? "提交成功！感谢您的反馈！"
                                               : GetFormatString("提交失败，请重新提交，错误码%d。", reply.result));
    removePhoto();
    m_text.setText({});
    m_history.reload();
}
