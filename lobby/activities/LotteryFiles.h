#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// A lottery's pictures. Each is downloaded into the writable folder when it is first needed, and is read from there
/// ever after. The paths given out are absolute.
class LotteryFiles {
public:
    static constexpr std::uint32_t kCardBack = 0;

    /// The board's downloads end with `owner`.
    explicit LotteryFiles(engine::Node& owner) : m_owner(owner) {}

    /// `names` is "address prefix|activity name|card set". Calls `ready` once every file of the board is there, which
    /// may be at once. It is never called after a failed download, nor for a name that could lead out of the folder.
    void fetchBoard(std::string_view names, std::function<void()> ready);
    /// The downloads go on, but nobody is told.
    void stopWaiting() { m_ready = nullptr; }

    /// Calls `done` with the path of a prize's picture, or with "" when it cannot be had, unless `owner` has gone.
    static void fetchPrize(std::uint32_t prizeId, const std::string& address, engine::Node& owner,
                           std::function<void(const std::string& path)> done);

    std::string background() const;
    /// The face that goes with a prize id; "" when the set has none.
    std::string card(std::uint32_t number) const;
    /// The frames of a card being turned over.
    std::string turnSheet() const;

private:
    std::vector<std::string> boardFiles() const;
    void reportIfComplete();

    engine::Node& m_owner;
    std::string m_strActivityName;
    std::string m_strCardSet;
    std::function<void()> m_ready;
};
