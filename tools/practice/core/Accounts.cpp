/*
 * Keeps accounts and the results of their games in two database tables, which the constructor
 * creates if they are absent. Lookups end in `find`, which builds an `Account` from one row, and
 * `findByLogin` first turns a name or phone number into an id. A new account is inserted with only
 * its id and digest, and `save` then fills in the rest. Statistics are not stored but counted from
 * the rows of the games table.
 */
#include "tools/practice/core/Accounts.h"

#include <limits>

#include "runtime/session/GameDataCache.h"

namespace practice {
namespace {

// The id is part of the digest, so equal passwords give different digests on different accounts,
// and a digest is valid only for its own id.
std::string storedDigest(std::uint32_t id, std::string_view passwordMd5) {
    return GameDataCache::md5Data(std::to_string(id) + ':' + std::string(passwordMd5));
}

}  // namespace

Accounts::Accounts(Database& database, const Schedule& schedule) : m_database(database), m_schedule(schedule) {
    m_database.run(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, nickname TEXT, "
        "phone TEXT, gender INTEGER, guest INTEGER, beans INTEGER, deposit INTEGER, gold_beans INTEGER, digest TEXT)");
    m_database.run("CREATE TABLE IF NOT EXISTS games (user INTEGER, kind INTEGER, day INTEGER, outcome INTEGER)");
}

std::optional<Account> Accounts::find(std::uint32_t id) const {
    // The order of these columns must match the row indexes below.
    const auto found = m_database.row(
        "SELECT name, nickname, phone, gender, guest, beans, deposit, gold_beans FROM accounts WHERE id = ?", {id});
    if (!found) return std::nullopt;
    const Database::Row& row = *found;
    return Account{id,
                   row[0].text,
                   row[1].text,
                   row[2].text,
                   row[3].as<std::uint8_t>(),
                   row[4].as<bool>(),
                   row[5].as<std::uint32_t>(),
                   row[6].as<std::uint32_t>(),
                   row[7].as<std::uint32_t>()};
}

std::optional<Account> Accounts::findByLogin(std::string_view login) const {
    // An empty login would match any account saved with an empty phone number.
    if (login.empty()) return std::nullopt;
    return find(m_database.number("SELECT id FROM accounts WHERE name = ?1 OR phone = ?1", {login}));
}

// The table does not force nicknames to be unique, so a duplicate shows up only if the caller asks
// here. Unlike names, nicknames are compared with regard to case.
bool Accounts::isNicknameTaken(std::string_view nickname) const {
    return m_database.row("SELECT id FROM accounts WHERE nickname = ?", {nickname}).has_value();
}

std::uint32_t Accounts::nextId() const {
    // On an empty table `MAX(id) + 1` is NULL and the first id is used. If the highest id is 1005,
    // the next is 1006.
    return m_database.number("SELECT IFNULL(MAX(id) + 1, ?) FROM accounts", {kFirstId});
}

Account Accounts::create(Account account, std::string_view passwordMd5) {
    // The id has to be set first, since the digest is built from it. An id passed in by the caller
    // is replaced.
    account.id = nextId();
    m_database.run("INSERT INTO accounts (id, digest) VALUES (?, ?)",
                   {account.id, storedDigest(account.id, passwordMd5)});
    save(account);
    return account;
}

// Writes every field, beans included, so an `Account` read before a call to `addBeans` would put
// the old balance back.
void Accounts::save(const Account& account) {
    m_database.run(
        "UPDATE accounts SET name = ?, nickname = ?, phone = ?, gender = ?, guest = ?, beans = ?, deposit = ?, "
        "gold_beans = ? WHERE id = ?",
        {account.name, account.nickname, account.phone, account.gender, account.guest, account.beans, account.deposit,
         account.goldBeans, account.id});
}

// An unknown id and a wrong password both give false.
bool Accounts::checkPassword(std::uint32_t id, std::string_view passwordMd5) const {
    return m_database.row("SELECT id FROM accounts WHERE id = ? AND digest = ?", {id, storedDigest(id, passwordMd5)})
        .has_value();
}

void Accounts::setPassword(std::uint32_t id, std::string_view passwordMd5) {
    m_database.run("UPDATE accounts SET digest = ? WHERE id = ?", {storedDigest(id, passwordMd5), id});
}

std::uint32_t Accounts::addBeans(std::uint32_t id, std::int64_t change) {
    // The balance stays between 0 and the largest 32-bit signed number, which also lets `score`
    // return it as one. A change of -500 on 300 beans leaves 0.
    return m_database.number("UPDATE accounts SET beans = MAX(0, MIN(beans + ?, ?)) WHERE id = ? RETURNING beans",
                             {change, std::numeric_limits<std::int32_t>::max(), id});
}

void Accounts::recordGame(std::uint32_t id, int kind, GameOutcome outcome, std::int64_t beans) {
    m_database.run("INSERT INTO games VALUES (?, ?, ?, ?)", {id, kind, m_schedule.today(), static_cast<int>(outcome)});
    addBeans(id, beans);
}

tagUserScore Accounts::score(std::uint32_t id) const {
    // Counts over all kinds of game, whereas `gamesWon` looks at one kind.
    const auto count = [&](GameOutcome outcome) -> std::int32_t {
        return m_database.number("SELECT COUNT(*) FROM games WHERE user = ? AND outcome = ?",
                                 {id, static_cast<int>(outcome)});
    };
    return {.beans = static_cast<std::int32_t>(m_database.number("SELECT beans FROM accounts WHERE id = ?", {id})),
            .won = count(GameOutcome::kWon),
            .lost = count(GameOutcome::kLost),
            .drawn = count(GameOutcome::kDrawn),
            .fled = count(GameOutcome::kFled)};
}

int Accounts::gamesToday(std::uint32_t id, int kind) const {
    // Games the player fled from do not count towards the day's total.
    return m_database.number("SELECT COUNT(*) FROM games WHERE user = ? AND kind = ? AND day = ? AND outcome != ?",
                             {id, kind, m_schedule.today(), static_cast<int>(GameOutcome::kFled)});
}

int Accounts::gamesWon(std::uint32_t id, int kind) const {
    return m_database.number("SELECT COUNT(*) FROM games WHERE user = ? AND kind = ? AND outcome = ?",
                             {id, kind, static_cast<int>(GameOutcome::kWon)});
}

}  // namespace practice
