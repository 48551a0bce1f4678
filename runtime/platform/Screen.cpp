#include "engine/scene/Director.h"
#include "runtime/platform/SysFunc.h"

int SysFunc::GetScreenWidth() {
    return static_cast<int>(engine::Director::shared().viewSize().width);
}

int SysFunc::GetScreenHeight() {
    return static_cast<int>(engine::Director::shared().viewSize().height);
}
