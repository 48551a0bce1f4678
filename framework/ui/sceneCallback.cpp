#include "framework/ui/sceneCallback.h"

using engine::Widget;

namespace {

std::unique_ptr<sceneReader> g_pReader;

}  // namespace

// Each callback passes on a copy of its name, since a handler may give the widget another callback.

Widget::TouchCallback sceneCallback::onLocateTouchCallback(const std::string& name) {
    if (name.empty()) return {};
    return [this, name](Widget& sender, engine::TouchPhase phase) { onTouch(sender, phase, std::string(name)); };
}

Widget::ClickCallback sceneCallback::onLocateClickCallback(const std::string& name) {
    if (name.empty()) return {};
    return [this, name](Widget& sender) { onClicked(sender, std::string(name)); };
}

Widget::EventCallback sceneCallback::onLocateEventCallback(const std::string& name) {
    if (name.empty()) return {};
    return [this, name](Widget& sender, engine::WidgetEvent event) { onEvent(sender, event, std::string(name)); };
}

bool sceneCallback::loadLayout(const std::string& readerName, std::string_view file) {
    engine::LayoutLoader& loader = engine::LayoutLoader::shared();
    loader.registerReader(readerName, &sceneReader::getInstance);
    sceneReader::getInstance()->setCallbackNode(this);
    return loader.load(file) != nullptr;
}

sceneReader* sceneReader::getInstance() {
    if (!g_pReader) g_pReader = std::make_unique<sceneReader>();
    return g_pReader.get();
}

void sceneReader::purge() {
    g_pReader.reset();
}
