#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

/// Rows of buttons that take turns in one place: one of them is shown at a time, or none. A row that comes while
/// another is up, or just after one went, takes no tap for its first moments: the player's finger was on its way to
/// the row that went, and must not land on what came in its place.
class ButtonRows {
public:
    static constexpr std::uint32_t kSettleMs = 400;

    explicit ButtonRows(std::vector<engine::Node*> rows) : m_vRows(std::move(rows)) {}

    const std::vector<engine::Node*>& rows() const { return m_vRows; }
    /// Shows that row and hides the others; null hides them all.
    void showAlone(const engine::Node* row);

private:
    std::vector<engine::Node*> m_vRows;
    /// When a row was last seen up.
    std::optional<std::uint32_t> m_dwLastUp;
};
