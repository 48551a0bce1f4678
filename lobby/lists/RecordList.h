#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lobby/lists/ListPaging.h"
#include "lobby/shell/LobbyContext.h"
#include "runtime/services/PrizeRecord.h"

/// A player's past exchanges or lottery prizes, which the server hands out six to a page. The layout is
/// lobby/parts/records.xml.
class RecordList {
public:
    /// The names that were given to the layout part.
    struct Names {
        std::string_view row;
        std::string_view list;
        std::string_view empty;
        std::string_view previous;
        std::string_view next;
    };
    /// Asks the server for a page, counted from 1.
    using Request = ListPaging::Send;

    /// `wait` is the list's own time-out.
    RecordList(LobbyContext& context, const engine::Node& host, const Names& names, OverTimerKind wait,
               Request request);

    void addRoutes(ClickRouter& router);

    /// Shows the list and asks for its first page.
    void open();
    /// Hides the list and its page buttons. A page still on its way is not shown.
    void close();
    /// The rows of the page asked for, which come all at once with its end.
    void show(std::span<const PrizeRecord> records);

private:
    void ShowGoPrePage();
    void ShowGoNextPage();
    void requestPage(int page);
    int pageCount() const;

    LobbyContext& m_context;
    Names m_names;
    ListPaging m_paging;
    engine::Node& m_panel;
    engine::Node& m_pager;
    std::vector<engine::Node*> m_vRows;
    /// The page on show.
    int m_iRecordPage = 1;
    std::int64_t m_iRecordTotal = 0;
};
