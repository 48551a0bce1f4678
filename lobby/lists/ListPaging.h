#pragma once

#include <functional>
#include <optional>

#include "lobby/shell/LobbyContext.h"

/// The requests of a list that the login server hands out a page at a time, and which of its answers the list takes.
///
/// A request names the page that it wants. The answer is a reply for each row and an end reply (for some lists the
/// shop or the user centre collects the rows and hands them over with the end), or one reply that holds the whole page.
/// No row and no end says which request it answers. What holds is the order: the server answers the requests of the
/// login connection one after the other, and sends the rows of a page before its end. The rule is built on that:
/// - A list has at most one request on its way. What arrives while it is, up to and with an end, is its answer, and
///   that end frees the way. Rows and ends that arrive while nothing is on its way answer nothing and are dropped.
/// - A page is asked for once: while a page is awaited, asking for any page sends nothing.
/// - Starting the list again (opening it, its tab, a refresh, a search) or leaving it forgets what it awaited. A
///   request still on its way keeps the way until its end, and its rows and end are dropped; the first page of the new
///   start is sent once the way is free. So a page of an earlier visit, or a page asked for twice, is never counted.
/// - A page that has not come within the list's time-out is given up and may be asked for again, and a page that waited
///   for the way is sent. An answer that comes later still is taken for the next request's when one is on its way by
///   then, which asks for the same page again unless the list was started again in the meantime.
class ListPaging {
public:
    using Send = std::function<void(int page)>;

    /// `kind` is the list's own time-out, so that the waits of two lists do not end each other.
    ListPaging(LobbyContext& context, OverTimerKind kind, Send send, std::function<void()> gaveUp = {});
    ListPaging(const ListPaging&) = delete;
    ListPaging& operator=(const ListPaging&) = delete;

    /// Asks for a page unless one is awaited, and sends it once the way is free. Returns whether it did.
    bool ask(int page);
    /// The list starts again, or is left: nothing that is on its way, or waits for the way, is awaited any more.
    void restart();

    /// Whether a row that has just come belongs to the page awaited.
    bool takesRow() const { return m_way == Way::kAwaited; }
    /// An end has come, which frees the way. The page that it ends, when that is the one awaited.
    std::optional<int> takeEnd();

private:
    /// What the request on its way, if any, is for.
    enum class Way { kFree, kAwaited, kEarlier };

    void send(int page);
    void freeTheWay();
    void giveUp();

    LobbyContext& m_context;
    OverTimerKind m_kind;
    Send m_send;
    std::function<void()> m_gaveUp;
    Way m_way = Way::kFree;
    /// The page of this visit that is on its way, or that is sent once the way is free.
    std::optional<int> m_iAwaited;
};
