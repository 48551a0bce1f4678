#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/ListView.h"
#include "lobby/lists/ListPaging.h"
#include "runtime/services/records/FeedbackRecords.h"

/// The player's earlier feedback, each question above its answer. Scrolling against the bottom fetches the next page.
class FeedbackList {
public:
    FeedbackList(LobbyContext& context, engine::Node& panel);
    FeedbackList(const FeedbackList&) = delete;
    FeedbackList& operator=(const FeedbackList&) = delete;

    /// Empties the list and asks for the first page.
    void reload();

    void add(const CMD_GP_UserFeedBackRecord& row);
    void endPage(const CMD_GP_UserFeedBackRecordFinish& end);

private:
    struct Look;

    void addItem(const Look& look, std::string words, bool marked);
    void selectedItemEventScrollView(engine::WidgetEvent event);

    engine::ListView& m_list;
    engine::Node& m_emptyNote;
    engine::Node& m_itemPattern;
    /// The page to ask for next; 0 when all have come.
    int m_iFeedbackPage = 1;
    ListPaging m_paging;
};
