#include "tools/practice/PracticeServer.h"
#include "tools/practice/desks/AccountDesk.h"
#include "tools/practice/desks/LogonDesk.h"

namespace practice {

void PracticeServer::openDesks() {
    open<LogonDesk>();
    open<AccountDesk>();
}

}  // namespace practice
