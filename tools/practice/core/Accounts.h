#pragma once

#include <optional>
#include <string>

#include "runtime/session/GameRecords.h"
#include "tools/practice/core/Database.h"
#include "tools/practice/core/Schedule.h"

namespace practice {

/// A player as stored at the moment of asking. Texts are UTF-8.
struct Account {
    static constexpr std::uint32_t kStartingBeans = 20000;
    static constexpr std::uint32_t kStartingGoldBeans = 100;

    std::uint32_t id = 0;
    std::string name;
    std::string nickname;
    std::string phone;
    std::uint8_t gender = kGenderMale;
    bool guest = false;
    std::uint32_t beans = kStartingBeans;
    std::uint32_t deposit = 0;  ///< in the safe box
    std::uint32_t goldBeans = kStartingGoldBeans;
};

enum class GameOutcome { kWon, kLost, kDrawn, kFled };

/// The players, their balances and the games that they have played. Passwords come as MD5 text, and only a further
/// digest of that is stored.
class Accounts {
public:
    /// Ids count up from here, which leaves the lower ones to bots.
    static constexpr std::uint32_t kFirstId = 100001;

    Accounts(Database& database, const Schedule& schedule);

    std::optional<Account> find(std::uint32_t id) const;
    /// By account name or bound phone, whatever the case of its letters.
    std::optional<Account> findByLogin(std::string_view login) const;
    bool isNicknameTaken(std::string_view nickname) const;

    /// Stores the account under the next id, and returns it with that.
    Account create(Account account, std::string_view passwordMd5);
    std::uint32_t nextId() const;
    void save(const Account& account);

    bool checkPassword(std::uint32_t id, std::string_view passwordMd5) const;
    void setPassword(std::uint32_t id, std::string_view passwordMd5);

    /// Returns the new balance, which stays between 0 and the most that a score record can hold.
    std::uint32_t addBeans(std::uint32_t id, std::int64_t change);

    /// Counts a game of today, and pays it out.
    void recordGame(std::uint32_t id, int kind, GameOutcome outcome, std::int64_t beans);
    tagUserScore score(std::uint32_t id) const;
    int gamesToday(std::uint32_t id, int kind) const;
    int gamesWon(std::uint32_t id, int kind) const;

private:
    Database& m_database;
    const Schedule& m_schedule;
};

}  // namespace practice
