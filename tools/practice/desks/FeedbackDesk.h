#pragma once

#include "runtime/services/records/FeedbackRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// Feedback and its photos. Nobody is there to read it, so a set answer comes by itself after a while.
class FeedbackDesk final : public Desk {
public:
    static constexpr int kAnswerDelayMs = 30'000;

    explicit FeedbackDesk(PracticeServer& server);

private:
    void submit(Peer& peer, const CMD_GP_UserFeedBackReq& request);
    void list(Peer& peer, const CMD_GP_UserFeedBackRecordReq& request);
    void answerAll();
    WebReply storePhoto(const WebRequest& request);
    WebReply showPhoto(const WebRequest& request);

    Timer m_answerTimer;
};

}  // namespace practice
