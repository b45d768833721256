// Safe-area adjustment of anchored elements, run once per element as it is created.
#include "game/ui/UIAdapt.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Host.h"

namespace game {

// Shifts or stretches an element by a top or bottom inset when it awakes. The insets are read once
// into static fields shared by all elements, and adaptType picks which one applies and how.
LK_REGISTER_COMPONENT(UIAdapt);

// The offset is added to the current value, so a second call on the same element moves it again.
// With a top inset of 80, TopPos takes y from -10 to -90 and TopSize takes a height of 100 to 180.
void UIAdapt::OnAdapt() {
    if (!hasInit) {
        hasInit = true;
        const engine::Host& host = engine::Host::Get();
        topOffset = {0, cutoutHeight ? cutoutHeight() : static_cast<float>(host.CutoutHeight())};
        buttomOffset = {0, virtualHomeButtonHeight ? virtualHomeButtonHeight() : static_cast<float>(host.HomeBarHeight())};
    }
    engine::RectTransform& rt = rect();
    switch (adaptType) {
        case UIAdaptType::TopPos:
            rt.anchoredPosition = {rt.anchoredPosition.xy() - topOffset, rt.anchoredPosition.z};
            break;
        case UIAdaptType::TopSize:
            rt.sizeDelta += topOffset;
            break;
        case UIAdaptType::ButtomPos:
            rt.anchoredPosition = {rt.anchoredPosition.xy() + buttomOffset, rt.anchoredPosition.z};
            break;
        case UIAdaptType::ButtomSize:
            rt.sizeDelta += buttomOffset;
            break;
    }
}

// Accepts the enum's number or its name; anything else leaves adaptType unchanged. The names array
// must keep the order of the enum values, since its index is cast to the type.
void UIAdapt::Read(const engine::Json& fields, engine::TemplateContext&) {
    auto it = fields.find("adaptType");
    if (it == fields.end()) return;
    if (it->is_number_integer()) {
        int v = it->get<int>();
        if (v >= 0 && v <= 3) adaptType = static_cast<UIAdaptType>(v);
    } else if (it->is_string()) {
        const std::string s = it->get<std::string>();
        const char* names[] = {"TopPos", "TopSize", "ButtomPos", "ButtomSize"};
        for (int i = 0; i < 4; ++i)
            if (s == names[i]) adaptType = static_cast<UIAdaptType>(i);
    }
}

}  // namespace game
