// Child lookups for windows and scene objects.
#include "game/ui/UIExpand.h"

namespace game {

// Looks a child up by path and logs both kinds of failure, so a null source or a missing child
// ends as a log line and nullptr, which callers must check.
engine::GameObject* UIExpand::FindSceneObject(const engine::GameObject* soure, const std::string& name) {
    if (!soure) {
        engine::Log::Info("soure is null");
        return nullptr;
    }
    engine::GameObject* child = soure->FindChild(name);
    if (!child) engine::Log::Infof("未在 {} 下找到 {}", soure->name(), name);
    return child;
}

void UIExpand::LogMissingComponent(const std::string& child, const std::string& type) {
    engine::Log::Infof("未在 {} 中获取到 {} 类型组件", child, type);
}

}  // namespace game
