/*
 * Lists the desks that make up the practice server; opening one constructs it and thereby
 * registers what it handles.
 */
#include "tools/practice/PracticeServer.h"
#include "tools/practice/desks/AccountDesk.h"
#include "tools/practice/desks/ExchangeDesk.h"
#include "tools/practice/desks/FeedbackDesk.h"
#include "tools/practice/desks/InvitationDesk.h"
#include "tools/practice/desks/LogonDesk.h"
#include "tools/practice/desks/PrivateRoomDesk.h"
#include "tools/practice/desks/RankingDesk.h"
#include "tools/practice/desks/RechargeDesk.h"
#include "tools/practice/desks/SafeBoxDesk.h"
#include "tools/practice/desks/TaskDesk.h"
#include "tools/practice/news/ActivityDesk.h"
#include "tools/practice/news/NoticeDesk.h"
#include "tools/practice/news/SpeakerDesk.h"
#include "tools/practice/room/GameServers.h"
#include "tools/practice/site/SiteDesk.h"

namespace practice {

// Called from the server's constructor before the web server starts. A desk can be found through
// desk() only once its own constructor has returned, so one that looks up another while being
// constructed must stand below it in this list.
void PracticeServer::openDesks() {
    open<SiteDesk>();
    open<LogonDesk>();
    open<AccountDesk>();
    open<ExchangeDesk>();
    open<RechargeDesk>();
    open<TaskDesk>();
    open<SafeBoxDesk>();
    open<GameServers>();
    open<FeedbackDesk>();
    open<RankingDesk>();
    open<InvitationDesk>();
    open<PrivateRoomDesk>();
    open<NoticeDesk>();
    open<SpeakerDesk>();
    open<ActivityDesk>();
}

}  // namespace practice
