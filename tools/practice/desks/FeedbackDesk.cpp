/*
 * Stores players' feedback and pictures, and gives every entry the same prepared answer. Pictures
 * arrive over the web server, which returns an address; a feedback message then carries its
 * picture as an address in text. Entries wait with an empty answer until answerAll fills them in,
 * either when the timer fires or when the desk is next constructed.
 */
#include "tools/practice/desks/FeedbackDesk.h"

#include "runtime/services/WireText.h"
#include "runtime/util/CBaseFunc.h"

namespace practice {
namespace {

constexpr std::int64_t kRowsPerPage = 6;
constexpr std::int16_t kEmptyText = 1;
constexpr char kPhotoFolder[] = "/photos/";
constexpr char kAnswer[] = "谢谢您的反馈！我们已经记下了。玩法和账号的问题，可以先看看“常见问题”和“游戏简介”。";

/// "" for anything but a JPEG or a PNG.
std::string pictureType(std::string_view bytes) {
    // Decided by the leading bytes alone, so neither a file name nor a declared type matters.
    if (bytes.starts_with("\xFF\xD8\xFF")) return "image/jpeg";
    return bytes.starts_with("\x89PNG") ? "image/png" : "";
}

}  // namespace

FeedbackDesk::FeedbackDesk(PracticeServer& server) : Desk(server), m_answerTimer(server.schedule()) {
    server.database().run(
        "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, user INTEGER, question TEXT, photo TEXT, "
        "answer TEXT DEFAULT '')");
    server.database().run("CREATE TABLE IF NOT EXISTS photos (id INTEGER PRIMARY KEY, bytes TEXT)");
    // Answers whatever was still waiting when the server last stopped, as a timer doesn't outlive
    // the process. The table has to exist by now.
    answerAll();

    server.login().on(this, &FeedbackDesk::submit);
    server.login().on(this, &FeedbackDesk::list);
    server.web().post("/curl/upload.php", [this](const WebRequest& request) { return storePhoto(request); });
    server.web().get(kPhotoFolder, [this](const WebRequest& request) { return showPhoto(request); });
}

void FeedbackDesk::submit(Peer& peer, const CMD_GP_UserFeedBackReq& request) {
    const std::string question = fromWire(request.text);
    // Nothing is stored and no timer is started for an empty text.
    if (question.empty()) return peer.send(CMD_GP_UserFeedBackResult{kEmptyText, toWire("反馈不能为空")});

    m_server.database().run("INSERT INTO feedback (user, question, photo) VALUES (?, ?, ?)",
                            {peer.userId(), question, fromWire(request.pictureUrl)});
    // The callback needs no id, since answerAll covers all the entries that are waiting, this one
    // included.
    m_answerTimer.start(kAnswerDelayMs, [this] { answerAll(); });
    peer.send(CMD_GP_UserFeedBackResult{});
}

void FeedbackDesk::list(Peer& peer, const CMD_GP_UserFeedBackRecordReq& request) {
    Database& database = m_server.database();
    // The comparison yields 1 or 0, which tells the client whether there is a photo without
    // sending its address. Pages count from 1, so page 3 skips 12 rows.
    const auto rows = database.rows(
        "SELECT photo != '', question, answer FROM feedback WHERE user = ? ORDER BY id DESC LIMIT ? OFFSET ?",
        {peer.userId(), kRowsPerPage, (request.page - 1) * kRowsPerPage});
    for (const Database::Row& row : rows) {
        peer.send(CMD_GP_UserFeedBackRecord{row[0].as<std::uint8_t>(), fullWireField<372>(row[1].text),
                                            wireField<256>(row[2].text)});
    }
    const auto total = database.number("SELECT COUNT(*) FROM feedback WHERE user = ?", {peer.userId()});
    peer.send(
        CMD_GP_UserFeedBackRecordFinish{static_cast<std::uint32_t>(total), static_cast<std::uint32_t>(rows.size())});
}

void FeedbackDesk::answerAll() {
    // The condition leaves earlier answers as they are, which makes it harmless to call this at
    // any time.
    m_server.database().run("UPDATE feedback SET answer = ? WHERE answer = ''", {kAnswer});
}

WebReply FeedbackDesk::storePhoto(const WebRequest& request) {
    const std::string bytes = request.field("pic");
    if (pictureType(bytes).empty()) return {WebReply::kBadRequest, "not a picture"};
    // RETURNING hands back the new row's id in the same statement, and that id ends the photo's
    // address: photo 7 is at /photos/7.
    const auto id = m_server.database().number("INSERT INTO photos (bytes) VALUES (?) RETURNING id", {bytes});
    return {WebReply::kOk, m_server.webAddress() + kPhotoFolder + std::to_string(id)};
}

WebReply FeedbackDesk::showPhoto(const WebRequest& request) {
    // Takes what follows the last slash, so /photos/7 gives 7.
    const int id = CBaseFunc::ston(request.path.substr(request.path.rfind('/') + 1));
    const auto photo = m_server.database().row("SELECT bytes FROM photos WHERE id = ?", {id});
    if (!photo) return {WebReply::kNotFound};
    // The type isn't stored, so it is worked out again from the bytes, by the same test that let
    // them in.
    return {WebReply::kOk, photo->front().text, pictureType(photo->front().text)};
}

}  // namespace practice
