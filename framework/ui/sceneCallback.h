#pragma once

#include <string>

#include "engine/layout/LayoutLoader.h"

/// The root node of a layout. Every widget that the layout gives a callback name reports here, under that name.
class sceneCallback : public engine::Node, public engine::LayoutCallbackHandler {
public:
    engine::Widget::TouchCallback onLocateTouchCallback(const std::string& name) override;
    engine::Widget::ClickCallback onLocateClickCallback(const std::string& name) override;
    engine::Widget::EventCallback onLocateEventCallback(const std::string& name) override;

    virtual void onTouch(engine::Widget& /*sender*/, engine::TouchPhase /*phase*/, const std::string& /*name*/) {}
    virtual void onClicked(engine::Widget& /*sender*/, const std::string& /*name*/) {}
    virtual void onEvent(engine::Widget& /*sender*/, engine::WidgetEvent /*event*/, const std::string& /*name*/) {}

protected:
    /// Builds a layout into this node. `readerName` is the layout's class with "Reader" after it.
    bool loadLayout(const std::string& readerName, std::string_view file);
};

/// Has the layout loader build the next layout into a node that exists already.
class sceneReader final : public engine::NodeReader {
public:
    static sceneReader* getInstance();
    static void purge();

    void setCallbackNode(sceneCallback* node) { m_pCallbackNode = node; }
    engine::Node* rootNode() override { return m_pCallbackNode.get(); }

private:
    engine::NodeRef<sceneCallback> m_pCallbackNode;
};
