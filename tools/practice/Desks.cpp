#include "tools/practice/PracticeServer.h"
#include "tools/practice/desks/AccountDesk.h"
#include "tools/practice/desks/FeedbackDesk.h"
#include "tools/practice/desks/InvitationDesk.h"
#include "tools/practice/desks/LogonDesk.h"
#include "tools/practice/desks/RankingDesk.h"
#include "tools/practice/desks/SafeBoxDesk.h"
#include "tools/practice/room/GameServers.h"
#include "tools/practice/site/SiteDesk.h"

namespace practice {

void PracticeServer::openDesks() {
    open<SiteDesk>();
    open<LogonDesk>();
    open<AccountDesk>();
    open<SafeBoxDesk>();
    open<GameServers>();
    open<FeedbackDesk>();
    open<RankingDesk>();
    open<InvitationDesk>();
}

}  // namespace practice
