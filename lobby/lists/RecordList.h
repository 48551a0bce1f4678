#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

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
    using Request = std::function<void(int page)>;

    RecordList(LobbyContext& context, const engine::Node& host, const Names& names, Request request);

    void addRoutes(ClickRouter& router);

    /// Shows the list and asks for its first page.
    void open();
    /// Hides the list and its page buttons.
    void close();
    void show(std::span<const PrizeRecord> records);

private:
    void ShowGoPrePage();
    void ShowGoNextPage();
    void requestPage(int page);
    int pageCount() const;

    LobbyContext& m_context;
    Names m_names;
    Request m_request;
    engine::Node& m_panel;
    engine::Node& m_pager;
    std::vector<engine::Node*> m_vRows;
    int m_iRecordPage = 1;
    std::int64_t m_iRecordTotal = 0;
};
