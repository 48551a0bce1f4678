#pragma once

#include <functional>
#include <optional>

#include "lobby/shell/AwaitedReply.h"
#include "lobby/shell/LobbyContext.h"

/// The requests of a list that the login server hands out a page at a time, and which of its answers the list takes.
///
/// A request names the page that it wants. The answer is a reply for each row and an end reply (for some lists the
/// shop or the user centre collects the rows and hands them over with the end), or one reply that holds the whole page.
/// No row and no end says which request it answers; the ledger of the login connection knows, as it counts what the
/// server owes. The rule is built on that:
/// - A page is asked for once: while a page is awaited, asking for any page sends nothing.
/// - Starting the list again (opening it, its tab, a refresh, a search) or leaving it forgets what it awaited. The
///   answer to a request of an earlier start is known as such when it comes, and dropped.
/// - A page that has not come within the list's time-out is given up: the list says why, and the page may be asked
///   for again. Its answer, should it come after all, answers the request that was given up, and is dropped too.
class ListPaging {
public:
    using Send = std::function<void(int page)>;

    /// `kind` is the list's own time-out, so that the waits of two lists do not end each other. `gaveUp` is told when
    /// a page has not come in time, after the player was.
    ListPaging(LobbyContext& context, OverTimerKind kind, Send send, std::function<void()> gaveUp = {});
    ListPaging(const ListPaging&) = delete;
    ListPaging& operator=(const ListPaging&) = delete;

    /// Asks for a page unless one is awaited. Returns whether it did.
    bool ask(int page);
    /// The list starts again, or is left: nothing that is on its way is awaited any more.
    void restart();
    bool isAwaiting() const { return m_iAwaited.has_value(); }

    /// Whether the row that has just come belongs to the page awaited.
    bool takesRow() const { return m_iAwaited && m_reply.isInHand(); }
    /// An end has come. The page that it ends, when that is the one awaited.
    std::optional<int> takeEnd();

private:
    void giveUp();

    LobbyContext& m_context;
    AwaitedReply m_reply;
    Send m_send;
    std::function<void()> m_gaveUp;
    /// The page that the request awaited asked for.
    std::optional<int> m_iAwaited;
};
