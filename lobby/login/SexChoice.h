#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/CheckBox.h"
#include "lobby/shell/ClickRouter.h"

/// Two check boxes of which exactly one is selected.
class SexChoice {
public:
    SexChoice(const engine::Node& form, std::string_view man, std::string_view woman)
        : m_man(form.get<engine::CheckBox>(man)), m_woman(form.get<engine::CheckBox>(woman)) {}

    void addRoutes(ClickRouter& router) {
        router.onEvent(m_man.name(), [this](engine::Widget&, engine::WidgetEvent) { choose(m_man.isSelected()); });
        router.onEvent(m_woman.name(), [this](engine::Widget&, engine::WidgetEvent) { choose(!m_woman.isSelected()); });
    }

    void choose(bool male) {
        m_man.setSelected(male);
        m_woman.setSelected(!male);
    }

    /// As the user centre takes it.
    std::string gender() const { return m_man.isSelected() ? "1" : "0"; }

private:
    engine::CheckBox& m_man;
    engine::CheckBox& m_woman;
};
