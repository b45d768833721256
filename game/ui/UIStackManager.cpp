// Layer stacks: pushed on open, popped on close, read by "close the newest window of a layer".
#include "game/ui/UIStackManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindowBase.h"

namespace game {

// Records open windows per layer in opening order, so the newest of a layer can be closed without
// knowing its name. UIManager adds a window on opening and removes it when its close completes or
// it is destroyed. Closing from here goes back through UIManager.
LK_REGISTER_COMPONENT(UIStackManager);

std::vector<engine::Ref<UIWindowBase>>* UIStackManager::StackOf(UIType type) {
    switch (type) {
        case UIType::Fixed:
            return &fixedStack;
        case UIType::Normal:
            return &normalStack;
        case UIType::TopBar:
            return &topBarStack;
        case UIType::PopUp:
            return &popupStack;
        case UIType::GameUI:
        case UIType::Upper:
            return nullptr;
    }
    return nullptr;
}

void UIStackManager::OnUIOpen(UIWindowBase* ui) {
    if (!ui) return;
    if (auto* stack = StackOf(ui->UIType)) stack->emplace_back(ui);
}

void UIStackManager::OnUIClose(UIWindowBase* ui) {
    if (!ui) return;
    auto* stack = StackOf(ui->UIType);
    if (!stack) return;
    // Removes the newest matching entry. With A, B, C and B wanted, base() of the found position
    // points at C, so next(it).base() is needed to erase B.
    auto it = std::find_if(stack->rbegin(), stack->rend(), [ui](auto& r) { return r.get() == ui; });
    if (it != stack->rend()) stack->erase(std::next(it).base());
}

UIWindowBase* UIStackManager::GetLastUI(UIType type) {
    auto* stack = StackOf(type);
    if (!stack)
        throw std::runtime_error(std::string("CloseLastUIWindow does not support GameUI -> ") +
                                 UITypeName(type));
    // Windows destroyed behind the manager's back leave dead entries; drop them here.
    std::erase_if(*stack, [](auto& r) { return !r; });
    return stack->empty() ? nullptr : stack->back().get();
}

void UIStackManager::CloseLastUI(UIType type) {
    // The entry is not popped here; it leaves the stack in CloseComplete, after the exit
    // animation.
    if (UIWindowBase* ui = GetLastUI(type)) UIManager::CloseUIWindow(ui, true, nullptr, {});
}

}  // namespace game
