/*
 * Finds each seat's nodes by a name that ends in the location, and sets their visibility, pictures
 * and words. A location outside the table leads to m_nowhere, where inside() makes a stand-alone
 * node on demand, so callers get a valid reference either way. Nicknames lie in a vector with one
 * entry per seat, which show fills.
 */
#include "framework/table/Seats.h"

#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "runtime/services/WireText.h"

using namespace engine;

namespace {

/// By FACE_TAG.
constexpr std::string_view kTagPrefixes[] = {
    "tag_mingji_", "tag_hard_",  "tag_zhaungjia_", "tag_duanxian_",  "tag_tuoguan_", "tag_order1_",      "tag_order2_",
    "tag_order3_", "tag_ready_", "tag_yingpai_",   "tag_buyingpai_", "tag_buchu_",   "tag_qiangzhuang_", "tag_niu_"};
// The prefixes are indexed by FACE_TAG, so their order must follow the enum; this checks the count
// alone, not the order.
static_assert(std::size(kTagPrefixes) == TAG_BULL + 1);

}  // namespace

// The setup is kept by reference and must outlive the seats.
Seats::Seats(Node& table, const TableSetup& setup) : m_table(table), m_setup(setup), m_vNicknames(setup.seats) {}

Node& Seats::seat(int location) const {
    return has(location) ? m_table.get("player_" + std::to_string(location)) : m_nowhere;
}

Widget& Seats::tag(int location, FACE_TAG which) const {
    // The index must be a real mark: TAG_ALL is -1 and would read before the array. showPlayerTag
    // rules that out before it calls this.
    return part<Widget>(location, kTagPrefixes[which]);
}

void Seats::onTap(const std::function<void(int)>& tapped) const {
    for (int location = 0; has(location); ++location) {
        const auto report = [tapped, location](Widget&) { tapped(location); };
        // A seat may be a plain node that takes no clicks; then its face alone reports.
        if (auto* whole = dynamic_cast<Widget*>(&seat(location))) whole->setClickCallback(report);
        part<Widget>(location, "img_face_").setClickCallback(report);
    }
}

void Seats::show(int location, bool shown, const tagUserInfoHead& player) {
    // seat() and part() cope with any location, but the vector below is indexed directly.
    if (!has(location)) return;
    m_vNicknames[location] = fromWire(player.nickname);
    seat(location).setVisible(shown);
    part<Text>(location, "text_playerName_").setText(m_vNicknames[location]);
    const std::string_view face = player.gender == kGenderFemale ? m_setup.womanFace : m_setup.manFace;
    engine::log("sexPath = {}", face);
    part<Widget>(location, "img_face_").setImage(face);
}

void Seats::showPlayerTag(int location, FACE_TAG which, uiRoot::SHOW_TYPE how) const {
    if (!has(location) || which < TAG_ALL || which > TAG_BULL) return;

    // SHOW_ALONE clears all the marks here and shows the wanted one below; TAG_ALL ends with the
    // clearing.
    if (which == TAG_ALL || how == uiRoot::SHOW_ALONE) {
        const Node& holder = seat(location);
        for (std::string_view prefix : kTagPrefixes) {
            uiRoot::showTheNode(holder.find(std::string(prefix) + std::to_string(location)), uiRoot::SHOW_OFF);
        }
    }
    if (which != TAG_ALL) tag(location, which).setVisible(how != uiRoot::SHOW_OFF);
}

void Seats::hideAllTags() const {
    for (int location = 0; has(location); ++location) showPlayerTag(location, TAG_ALL);
}

void Seats::hideAll() const {
    for (int location = 0; has(location); ++location) seat(location).setVisible(false);
}

void Seats::InitPlayerFace() const {
    hideAllTags();
    hideAll();
}

void Seats::forgetNicknames() {
    // The entries are emptied but not removed, since they are indexed by location.
    for (std::string& nickname : m_vNicknames) nickname.clear();
}
