/*
 * Sells bean packages from a fixed price list and settles the orders for them. An order starts as
 * an open row in the orders table, written over the login connection. It then leaves that state
 * once: cancel() closes it for the player, or pay() closes it when the web server receives its
 * number and pay text. The stored state decides whether beans are still due, so pay() can be
 * repeated without a second credit.
 */
#include "tools/practice/desks/RechargeDesk.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/services/WireText.h"

namespace practice {
namespace {

enum Badge : std::uint8_t { kNoBadge, kBestValue, kBestSeller, kRecommended };
// Stored as numbers in the orders table, so the values must keep their meaning for rows that
// already exist.
enum OrderState : int { kOpen, kPaid, kCancelled };

struct Package {
    std::uint32_t id;
    // Price in hundredths of a yuan: 600 is 6 yuan.
    std::uint32_t fen;
    int beans;
    // Comes on top of beans: package 2 credits 60,000 + 3,000 = 63,000. name() mentions the first
    // part alone.
    int gift;
    Badge badge;

    std::string name() const { return fmt::format("{}欢乐豆", beans); }
};

constexpr Package kPackages[] = {
    {1, 200, 20'000, 0, kNoBadge},         {2, 600, 60'000, 3'000, kBestSeller},
    {3, 1200, 120'000, 10'000, kNoBadge},  {4, 3000, 300'000, 40'000, kRecommended},
    {5, 6800, 680'000, 120'000, kNoBadge}, {6, 12800, 1'280'000, 320'000, kBestValue},
};

constexpr std::int16_t kOrdered = 1;
constexpr std::int16_t kNotCancelled = 1;

}  // namespace

RechargeDesk::RechargeDesk(PracticeServer& server) : Desk(server) {
    server.database().run(
        "CREATE TABLE IF NOT EXISTS orders (number TEXT PRIMARY KEY, pay_text TEXT, user INTEGER, package INTEGER, "
        "beans INTEGER, state INTEGER)");
    server.login().on(this, &RechargeDesk::listPackages);
    server.login().on(this, &RechargeDesk::order);
    server.login().on(this, &RechargeDesk::cancel);
    server.web().post("/pay", [this](const WebRequest& request) {
        return WebReply{pay(request.field("order"), request.field("text")) ? WebReply::kOk : WebReply::kForbidden};
    });
}

void RechargeDesk::listPackages(Peer& peer, const CMD_GP_UserMallProductReq&) {
    for (const Package& package : kPackages) {
        peer.send(CMD_GP_UserMallProductResp_V2{
            .productId = package.id,
            .price = package.fen,
            .badge = package.badge,
            .name = toWire(package.name()),
            .gift = toWire(package.gift ? fmt::format("{}欢乐豆", package.gift) : ""),
            .imageUrl = m_server.pictureAddress(fmt::format("package_{}.png", package.id))});
    }
    // The packages go out as separate messages, and this one closes the list with their number.
    peer.send(CMD_GP_UserMallProductFinish{std::size(kPackages)});
}

void RechargeDesk::order(Peer& peer, const CMD_GP_UserOrderReq& request) {
    const Package* package = std::ranges::find(kPackages, request.productId, &Package::id);
    if (package == std::end(kPackages)) return peer.send(CMD_GP_UserOrderRep{});

    Database& database = m_server.database();
    // Counts rows to get the next number: with 41 orders stored, this one is LX0000000042. Numbers
    // stay unique as long as rows are never deleted, which is why cancelling changes the state
    // instead.
    const std::string number = fmt::format("LX{:010}", database.number("SELECT COUNT(*) + 1 FROM orders"));
    const std::string payText = fmt::format("practice-{}-{}", request.userId, number);
    // The row keeps the full credit, gift included, so an order pays what was offered when it was
    // made, even if kPackages changes before payment.
    database.run("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?)",
                 {number, payText, request.userId, package->id, package->beans + package->gift, +kOpen});
    peer.send(CMD_GP_UserOrderRep{kOrdered, static_cast<std::int32_t>(package->fen), number, payText,
                                  toWire(package->name()), number});
}

void RechargeDesk::cancel(Peer& peer, const CMD_GP_UserCancelOrderReq& request) {
    // The conditions sit in the UPDATE itself, so zero changed rows covers an unknown number,
    // another player's order and one already paid or cancelled.
    const int cancelled =
        m_server.database().run("UPDATE orders SET state = ? WHERE number = ? AND user = ? AND state = ?",
                                {+kCancelled, request.orderNumber.view(), peer.userId(), +kOpen});
    peer.send(CMD_GP_UserCancelOrderRep{cancelled ? std::int16_t{0} : kNotCancelled});
}

bool RechargeDesk::pay(std::string_view orderNumber, std::string_view payText) {
    Database& database = m_server.database();
    const auto found = database.row("SELECT user, package, beans, state FROM orders WHERE number = ? AND pay_text = ?",
                                    {orderNumber, payText});
    if (!found) return false;
    const Database::Row& order = *found;
    // A repeated payment reports success without crediting again; a cancelled order is turned
    // down.
    if (order[3].number != kOpen) return order[3].number == kPaid;

    // Marked before the beans are added, so that a repeat finds kPaid and stops above.
    database.run("UPDATE orders SET state = ? WHERE number = ?", {+kPaid, orderNumber});
    const auto buyer = order[0].as<std::uint32_t>();
    // The payment arrives over HTTP, without a Peer, so the buyer is looked up by id. The beans
    // are credited while the message is being built.
    m_server.login().sendTo(buyer,
                            CMD_GP_UserRechargeResult{.productId = order[1].as<std::uint32_t>(),
                                                      .beans = m_server.accounts().addBeans(buyer, order[2].number)});
    return true;
}

}  // namespace practice
