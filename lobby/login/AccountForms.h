#pragma once

#include "engine/scene/Node.h"

/// The dialogs that log in to an account, create, recover, upgrade or vouch for one. They share one layer, and a later
/// one may lie over the one that led to it.
class AccountForms {
public:
    explicit AccountForms(engine::Node& root) : m_layer(root.get("loginNode")), m_panel(m_layer.get("LoginPanel")) {}

    /// Shows the layer with that form alone. The back key hides only the layer, so others may have been left in it.
    void open(engine::Node& form) {
        hideAll();
        m_layer.setVisible(true);
        form.setVisible(true);
    }

    void hideAll() {
        for (engine::Node* form : m_panel.children()) form->setVisible(false);
    }

private:
    engine::Node& m_layer;
    engine::Node& m_panel;
};
