/*
 * Runs a small shop that trades gold beans for a fixed table of goods. Two SQLite tables hold the
 * state, the phone that each user's prizes are tied to and one row for each exchange made. No
 * stock figure is stored: it is worked out from those rows, so recording an exchange is also what
 * lowers the stock. A player needs a phone on record before an exchange can succeed.
 */
#include "tools/practice/desks/ExchangeDesk.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/services/WireText.h"

namespace practice {

// Lives outside the unnamed namespace because the header declares practice::Goods for stockOf.
struct Goods {
    std::uint32_t id;
    std::string_view name;
    std::uint32_t price;
    std::uint32_t firstStock;
    std::uint32_t beans = 0;  ///< 0 for a prize that has to be sent
};

namespace {

// The exchanges table refers to goods by id, so an id given to another prize would inherit the old
// one's count. Entries without a fifth figure have beans at 0.
constexpr Goods kGoods[] = {
    {1, "2000欢乐豆", 10, 999, 2000}, {2, "12000欢乐豆", 50, 500, 12000},
    {3, "精装扑克一副", 80, 60},      {4, "10元话费", 200, 30},
    {5, "功夫茶具", 800, 5},          {6, "蓝牙耳机", 2000, 0},
};

constexpr std::int64_t kRecordsPerPage = 6;
constexpr std::int16_t kExchanged = 1;

}  // namespace

ExchangeDesk::ExchangeDesk(PracticeServer& server) : Desk(server) {
    server.database().run("CREATE TABLE IF NOT EXISTS prize_phones (user INTEGER PRIMARY KEY, phone TEXT)");
    server.database().run(
        "CREATE TABLE IF NOT EXISTS exchanges (user INTEGER, goods INTEGER, name TEXT, status TEXT, time TEXT)");
    server.login().on(this, &ExchangeDesk::tellInfo);
    server.login().on(this, &ExchangeDesk::listGoods);
    server.login().on(this, &ExchangeDesk::exchange);
    server.login().on(this, &ExchangeDesk::listRecords);
}

void ExchangeDesk::tellInfo(Peer& peer, const CMD_GP_UserExchangeInfoReq& request) {
    // A request without a phone only asks. With one, the primary key on user makes the new number
    // replace the old, and the reply below reads it back.
    if (!request.phone.empty()) {
        m_server.database().run("INSERT OR REPLACE INTO prize_phones VALUES (?, ?)",
                                {request.userId, fromWire(request.phone)});
    }
    peer.send(CMD_GP_UserExchangeInfoRep{m_server.accounts().find(request.userId)->goldBeans,
                                         toWire(prizePhone(request.userId))});
}

void ExchangeDesk::listGoods(Peer& peer, const CMD_GP_UserExchangeProductReq&) {
    for (const Goods& goods : kGoods) {
        peer.send(
            CMD_GP_UserExchangeProduct_V2{.productId = goods.id,
                                          .price = goods.price,
                                          .stock = stockOf(goods),
                                          .kind = goods.beans != 0,
                                          .name = toWire(goods.name),
                                          .imageUrl = m_server.pictureAddress(fmt::format("goods_{}.png", goods.id))});
    }
    peer.send(CMD_GP_UserExchangeProductFinish{std::size(kGoods)});
}

void ExchangeDesk::exchange(Peer& peer, const CMD_GP_UserExchangeReq& request) {
    const Goods* goods = std::ranges::find(kGoods, request.productId, &Goods::id);
    Account account = *m_server.accounts().find(request.userId);
    // The end check has to come first, since the later conditions dereference goods. A balance
    // equal to the price is enough: 10 gold beans buy goods 1 and leave 0.
    if (goods == std::end(kGoods) || stockOf(*goods) == 0 || account.goldBeans < goods->price ||
        prizePhone(account.id).empty()) {
        return peer.send(CMD_GP_UserExchangeRep_V2{});
    }
    // Saved before addBeans is called, because this copy still holds the beans as they were on
    // entry.
    account.goldBeans -= goods->price;
    m_server.accounts().save(account);
    // The name is copied into the row, so old records keep it even if the table of goods changes.
    m_server.database().run(
        "INSERT INTO exchanges VALUES (?, ?, ?, ?, ?)",
        {account.id, goods->id, goods->name, goods->beans ? "已到账" : "待发放", m_server.schedule().timeText()});
    peer.send(CMD_GP_UserExchangeRep_V2{kExchanged, m_server.accounts().addBeans(account.id, goods->beans)});
}

void ExchangeDesk::listRecords(Peer& peer, const CMD_GP_UserExchangeRecordReq& request) {
    Database& database = m_server.database();
    const auto total =
        static_cast<std::uint32_t>(database.number("SELECT COUNT(*) FROM exchanges WHERE user = ?", {request.userId}));
    // Pages count from 1, newest first: page 2 skips 6 * 2 - 6 = 6 rows. Each record repeats the
    // overall total, while the closing message counts this page only.
    const auto rows =
        database.rows("SELECT name, status, time FROM exchanges WHERE user = ? ORDER BY rowid DESC LIMIT ? OFFSET ?",
                      {request.userId, kRecordsPerPage, kRecordsPerPage * request.page - kRecordsPerPage});
    for (const Database::Row& row : rows) {
        peer.send(CMD_GP_UserExchangeRecord{toWire(row[0].text), toWire(row[1].text), row[2].text, 1, total});
    }
    peer.send(CMD_GP_UserExchangeRecordFinish{static_cast<std::uint32_t>(rows.size())});
}

std::string ExchangeDesk::prizePhone(std::uint32_t userId) const {
    const auto row = m_server.database().row("SELECT phone FROM prize_phones WHERE user = ?", {userId});
    return row ? row->front().text : "";
}

std::uint32_t ExchangeDesk::stockOf(const Goods& goods) const {
    // Goods 1 after 3 exchanges has 999 - 3 = 996 left. MAX stops the figure at 0, so it can't
    // wrap in the unsigned result.
    return m_server.database().number("SELECT MAX(0, ? - COUNT(*)) FROM exchanges WHERE goods = ?",
                                      {goods.firstStock, goods.id});
}

}  // namespace practice
