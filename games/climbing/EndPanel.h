#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/Node.h"
#include "games/climbing/Presentation.h"

namespace climbing {

/// How a hand ended.
struct tagEndInfo {
    using PerChair = std::array<std::uint8_t, 4>;

    int multiple = 0;
    int kind = 0;
    bool bound = false;
    bool cleared = false;
    bool shutOut = false;
    bool won = false;  ///< by the own side
    PerChair sevens{};
    PerChair eights{};
    std::optional<int> kingBombHolder{};  ///< a chair
    PerChair fiveTenKs{};

    /// From any game's end record: what the record lacks stays zero. `won` is left to the table.
    template <class EndRecord>
    static tagEndInfo of(const EndRecord& record) {
        tagEndInfo info{.multiple = record.multiple, .kind = static_cast<int>(record.kind)};
        if constexpr (requires { record.sevens; }) {
            info.bound = record.bound != 0;
            info.cleared = record.cleared != 0;
            info.shutOut = record.shutOut != 0;
            info.sevens = record.sevens;
            info.eights = record.eights;
            info.kingBombHolder = record.kingBombHolder.get();
        }
        if constexpr (requires { record.fiveTenKs; }) {
            for (std::size_t chair = 0; chair < info.fiveTenKs.size(); ++chair) {
                info.fiveTenKs[chair] = static_cast<std::uint8_t>(record.fiveTenKs[chair]);
            }
        }
        return info;
    }
};

/// One location's line on the end panel.
struct EndLine {
    int chair = -1;
    std::string nickname;
    std::optional<std::uint8_t> gender;  ///< none when nobody sits there
    std::int32_t score = 0;              ///< of this hand
    std::int64_t total = 0;              ///< with this hand
};

/// The result of a hand, in "endPanel". It keeps what it shows until it is filled again.
class EndPanel {
public:
    /// The table's layout need not be loaded yet.
    EndPanel(engine::Node& table, const EndPanelStyle& style) : m_table(table), m_style(style) {}

    /// Whether a hand that ends this way has a result to sound and to fill in.
    bool hasResult(int endKind) const;

    /// `lines` has one entry for each location of the table.
    void SetEndInfo(const tagEndInfo& info, std::span<const EndLine> lines, int baseScore) const;
    /// The own beans after the hand.
    void setBalance(std::int32_t beans) const;

    void show() const;
    void hide() const;

private:
    engine::Node& panel() const;
    void SetPlayerInfor(const engine::Node& outcome, const EndLine& line, int location) const;

    engine::Node& m_table;
    const EndPanelStyle& m_style;
};

}  // namespace climbing
