/*
 * Shows one page of records at a time in a fixed set of rows that are filled anew for each page.
 * Opening the list or turning a page only sends a request through m_paging; the page number and
 * the rows change when show receives the answer. The total that comes with the records decides how
 * far the player can turn.
 */
#include "lobby/lists/RecordList.h"

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr int kRowsPerPage = 6;

void fill(const engine::Node& row, const PrizeRecord& record) {
    row.get<engine::Text>("Text_product").setText(record.product);
    row.get<engine::Text>("Text_time").setText(record.time);
    row.get<engine::Text>("Text_num").setText(std::to_string(record.quantity));
    row.get<engine::Text>("Text_Status").setText(record.status);
}

}  // namespace

// The names are copied as views, so the characters behind them must outlive the list.
RecordList::RecordList(LobbyContext& context, const engine::Node& host, const Names& names, OverTimerKind wait,
                       Request request)
    : m_context(context),
      m_names(names),
      m_paging(context, wait, std::move(request)),
      m_panel(host.get("recode_Panel")),
      m_pager(host.get("btn_Panel")) {
    auto& list = m_panel.get<engine::ListView>(names.list);
    const engine::Node& pattern = m_panel.get(names.row);
    for (int row = 0; row < kRowsPerPage; ++row) m_vRows.push_back(&list.addChild(pattern.clone()));
}

void RecordList::addRoutes(ClickRouter& router) {
    router.on(m_names.previous, [this] { ShowGoPrePage(); }).needsNetwork();
    router.on(m_names.next, [this] { ShowGoNextPage(); }).needsNetwork();
}

void RecordList::open() {
    m_panel.setVisible(true);
    m_iRecordPage = 1;
    // With a total of 0 there are no pages, so the next button does nothing until the first answer
    // is in.
    m_iRecordTotal = 0;
    // This must come before the request, because m_paging sends nothing while it still awaits a
    // page.
    m_paging.restart();
    requestPage(m_iRecordPage);
}

void RecordList::close() {
    m_panel.setVisible(false);
    m_pager.setVisible(false);
    m_paging.restart();
}

void RecordList::show(std::span<const PrizeRecord> records) {
    const std::optional<int> page = m_paging.takeEnd();
    // An answer that is no longer awaited changes nothing on screen.
    if (!page) return;
    m_iRecordPage = *page;
    for (std::size_t index = 0; index < m_vRows.size(); ++index) {
        m_vRows[index]->setVisible(index < records.size());
        if (index < records.size()) fill(*m_vRows[index], records[index]);
    }
    m_panel.get<engine::ListView>(m_names.list).refresh();
    m_panel.get(m_names.empty).setVisible(records.empty());

    // The first row carries the total of the whole list. An empty page has no such row, so the
    // earlier total is kept and the pager is hidden.
    if (!records.empty()) m_iRecordTotal = records.front().totalRows;
    m_pager.setVisible(m_panel.isVisible() && !records.empty() && m_iRecordTotal > kRowsPerPage);
    m_pager.get<engine::Text>("Text_page")
        .setText(records.empty() ? "0/0" : GetFormatString("%d/%d", m_iRecordPage, pageCount()));
}

void RecordList::ShowGoPrePage() {
    if (m_iRecordPage > 1) requestPage(m_iRecordPage - 1);
}

void RecordList::ShowGoNextPage() {
    if (m_iRecordPage < pageCount()) requestPage(m_iRecordPage + 1);
}

void RecordList::requestPage(int page) {
    if (LobbyContext::userId() == 0) return m_context.ShowMessageBox(true, "您还未登录，请登录后再操作。");
    m_paging.ask(page);
}

// Rounds up: 12 records make 2 pages, 13 make 3, and none make 0.
int RecordList::pageCount() const {
    return static_cast<int>((m_iRecordTotal + kRowsPerPage - 1) / kRowsPerPage);
}
