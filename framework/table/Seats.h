#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/table/Players.h"
#include "framework/table/TableSetup.h"
#include "framework/ui/uiRoot.h"

/// The marks that a seat can wear. A layout holds only those that its game shows.
enum FACE_TAG : int {
    TAG_ALL = -1,  ///< hides every mark, whatever else is asked
    TAG_MINGJI,    ///< the revealed partner
    TAG_HARD,      ///< plays alone
    TAG_BANKER,
    TAG_OFFLINE,
    TAG_TRUST,
    TAG_ORDER1,
    TAG_ORDER2,
    TAG_ORDER3,
    TAG_READY,
    TAG_ROAR,
    TAG_NO_ROAR,
    TAG_PASS,
    TAG_BID,
    TAG_BULL,
};

/// The seats on the screen, by location: "player_0", "player_1", ... with their faces, names and marks. What is done to
/// a location that the table does not have, such as kNowhere, has no effect.
class Seats {
public:
    Seats(engine::Node& table, const TableSetup& setup);

    engine::Node& seat(int location) const;

    /// The node of a seat that is named `prefix` and the location, such as "text_cardNum_2".
    template <class T = engine::Node>
    T& part(int location, std::string_view prefix) const {
        return inside<T>(location, std::string(prefix) + std::to_string(location));
    }
    /// The node of a seat that has the same name in all of them.
    template <class T = engine::Node>
    T& inside(int location, std::string_view name) const {
        if (has(location)) return seat(location).get<T>(name);
        if (!m_nowhere.find<T>(name)) m_nowhere.add<T>().setName(std::string(name));
        return m_nowhere.get<T>(name);
    }
    engine::Widget& tag(int location, FACE_TAG which) const;

    /// Has a tap on a seat or on its face reported.
    void onTap(const std::function<void(int location)>& tapped) const;

    void show(int location, bool shown, const tagUserInfoHead& player);
    void showPlayerTag(int location, FACE_TAG which, uiRoot::SHOW_TYPE how = uiRoot::SHOW_ON) const;
    void hideAllTags() const;
    void hideAll() const;
    /// Hides every seat and every mark.
    void InitPlayerFace() const;

    /// The name last shown there. It outlasts the player, so that a result can name one who fled.
    std::string nicknameAt(int location) const { return has(location) ? m_vNicknames[location] : ""; }
    void forgetNicknames();

private:
    bool has(int location) const { return location >= 0 && location < m_setup.seats; }

    engine::Node& m_table;
    const TableSetup& m_setup;
    std::vector<std::string> m_vNicknames;
    mutable engine::Node m_nowhere;  ///< in no scene
};
