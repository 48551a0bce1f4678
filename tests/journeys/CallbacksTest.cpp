// No button is dead, and no handler waits for a button that is not there.

#include <tinyxml2.h>

#include <set>

#include "framework/table/uiGameCommon.h"
#include "lobby/uiLobby.h"
#include "runtime/util/ConfigFromXml.h"
#include "tests/journeys/Journey.h"

namespace {

using Names = std::set<std::string>;

/// The controls of a layout file.
struct Controls {
    explicit Controls(const char* layout) { collect(*ConfigFromXml::getDocument(layout)->RootElement()); }

    // Walks the element and all its descendants. One attribute of the three is enough to count as
    // reporting, whatever the element's type, while only buttons, checkboxes and sliders can end
    // up among the silent. Being sets, both collections merge controls that share a name.
    void collect(const tinyxml2::XMLElement& element) {
        bool reports = false;
        for (const char* kind : {"click", "touch", "event"}) {
            if (const char* callback = element.Attribute(kind)) {
                callbacks.insert(callback);
                reports = true;
            }
        }
        if (!reports && Names{"button", "checkbox", "slider"}.contains(element.Name())) {
            const char* name = element.Attribute("name");
            silent.insert(name ? name : "(nameless)");
        }
        for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            collect(*child);
        }
    }

    Names callbacks;
    /// The names of the controls that have no callback.
    Names silent;
};

// The set difference: {a, b} without {b, c} is {a}. The tests take it in both directions, so that
// a failure prints just the names that lack a partner.
Names without(Names names, const Names& others) {
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
}

class Callbacks : public Journey {
protected:
    // Climbs from the node at the path, itself included, to the nearest one of type Ui. Such a
    // node must exist, as nothing else ends the climb; the page must therefore be up before this
    // is called.
    template <class Ui>
    Ui& rootAbove(std::string_view path) {
        engine::Node* above = &node(path);
        while (!dynamic_cast<Ui*>(above)) above = above->parent();
        return static_cast<Ui&>(*above);
    }
};

TEST_F(Callbacks, TheLobbysLayoutAndItsPagesAgree) {
    until("lobbyPanel");
    // Read from the layout file and not from the live nodes, so pages that are closed at the
    // moment are covered as well.
    const Controls layout("LobbyScene.csb");
    const std::vector<std::string> routes = rootAbove<uiLobby>("lobbyPanel").router().callbackNames();
    const Names handled(routes.begin(), routes.end());

    EXPECT_EQ(without(layout.callbacks, handled), Names{}) << "no page handles these";
    EXPECT_EQ(without(handled, layout.callbacks), Names{}) << "no button has these";

    // These names and those in onlyShowState are merely excused: they are taken out of the silent
    // set before it is compared.
    const Names boundInCode{"Button_bg"};
    const Names onlyShowState{"btn_findpwd_sendagain",
                              "btn_reg_sendagain",
                              "btn_update_sendagain",
                              "day_1",
                              "day_2",
                              "day_3",
                              "day_4",
                              "day_5"};
    // Compared for equality, so the test also fails once Btn_apppay gets a callback, and this list
    // must then change with the layout.
    const Names withoutProvider{"Btn_apppay"};
    EXPECT_EQ(without(without(layout.silent, boundInCode), onlyShowState), withoutProvider);
}

struct Table {
    int kind;
    const char* layout;
    /// Of the buttons that all tables handle, those that this one has under names of its own.
    Names unused;
};

// GoogleTest finds this by the type of its argument and shows the kind number in place of the raw
// bytes of the struct.
void PrintTo(const Table& table, std::ostream* out) {
    *out << table.kind;
}

class TableCallbacks : public Callbacks, public testing::WithParamInterface<Table> {};

TEST_P(TableCallbacks, TheLayoutAndTheTableAgree) {
    enter(GetParam().kind);
    until("btn_ready");
    const Controls layout(GetParam().layout);
    Names handled;
    // Only the names matter here; the actions are not run.
    for (const auto& [name, action] : rootAbove<uiGameCommon>("btn_ready").buttons()) handled.insert(name);

    EXPECT_EQ(without(layout.callbacks, handled), Names{}) << "the table does not handle these";
    EXPECT_EQ(without(handled, layout.callbacks), GetParam().unused) << "no button has these";
    // Must equal the silent set, so a new control without a callback fails the test until it is
    // listed here.
    const Names boundBySettings{"check_autoReady", "check_playAnimation", "slider_effect", "slider_music"};
    EXPECT_EQ(layout.silent, boundBySettings);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TableCallbacks,
                         testing::Values(Table{997, "DaGunScene.csb"}, Table{998, "DaGunScene3.csb"},
                                         Table{987, "DaGunSceneCY.csb"}, Table{986, "DaGunSceneTS.csb"},
                                         Table{994,
                                               "NiuNiuScene.csb",
                                               {"btn_change", "btn_exittip_Close", "btn_exittip_Continue",
                                                "btn_exittip_Leave", "btn_gameSet", "btn_message"}}));

}  // namespace
