// Camera-set lookup, window placement inside a layer, and the start-up check of the scene's camera sets.
#include "game/ui/UILayerManager.h"

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "game/ui/UIWindowBase.h"

namespace game {

// Keeps the list of UI camera sets and parents windows under one of a set's six layer objects.
// Read fills the list from the serialized fields, with the object references arriving through link
// callbacks, and Start has it checked for gaps. SetLayer then searches it by key whenever a window
// is placed. The layer comes from the window's own UIType.
LK_REGISTER_COMPONENT(UILayerManager);

engine::GameObject* UILayerManager::LayerParent(const UICameraData& data, UIType type) {
    switch (type) {
        case UIType::GameUI:
            return data.m_GameUILayerParent.get();
        case UIType::Fixed:
            return data.m_FixedLayerParent.get();
        case UIType::Normal:
            return data.m_NormalLayerParent.get();
        case UIType::TopBar:
            return data.m_TopbarLayerParent.get();
        case UIType::Upper:
            return data.m_UpperParent.get();
        case UIType::PopUp:
            return data.m_PopUpLayerParent.get();
    }
    // Reached only by a value that none of the cases lists.
    return nullptr;
}

// The reference points into UICameraList, so it must not be kept across a change of the list. With
// duplicate keys the first entry wins.
UICameraData& UILayerManager::GetUICameraDataByKey(const std::string& cameraKey) {
    if (cameraKey.empty()) {
        if (UICameraList.empty()) throw std::runtime_error("UICameraList is null " + cameraKey);
        return UICameraList.front();
    }
    for (auto& data : UICameraList)
        if (data.m_key == cameraKey) return data;
    throw std::runtime_error("UICameraData not find -> " + cameraKey);
}

void UILayerManager::SetLayer(UIWindowBase* ui, const std::string& cameraKey) {
    if (!ui) return;
    // The argument goes before the window's own key; when both are empty the lookup falls back to
    // the first set.
    UICameraData& data = GetUICameraDataByKey(cameraKey.empty() ? ui->cameraKey : cameraKey);
    engine::GameObject* go = ui->gameObject();
    go->SetParent(LayerParent(data, ui->UIType), false);
    engine::RectTransform& rt = go->rect();
    // Reset on each placement, because SetLayer runs again whenever a window is reopened.
    rt.localScale = {1, 1, 1};
    rt.sizeDelta = {0, 0};
    if (ui->UIType != UIType::GameUI) {
        // Stretch over the layer and draw above the layer's other windows.
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.anchoredPosition = {0, 0, ui->posZ};
        go->SetAsLastSibling();
    } else {
        // A GameUI window keeps its anchors and its x and y; only its depth is cleared.
        rt.anchoredPosition.z = 0;
    }
}

// Only logs: an incomplete set stays in the list and is still returned by the lookup.
void UILayerManager::CheckCameraList() const {
    for (size_t i = 0; i < UICameraList.size(); ++i) {
        const UICameraData& d = UICameraList[i];
        // The index tells apart sets whose keys are equal or empty.
        auto check = [&](bool present, const char* message) {
            if (!present) engine::Log::Error(message + d.m_key + " index : " + std::to_string(i));
        };
        check(bool(d.m_root), "UILayerManager :Root is null!  key : ");
        check(bool(d.m_camera), "UILayerManager :Camera is null!  key : ");
        check(bool(d.m_GameUILayerParent), "UILayerManager :GameUILayerParent is null! key : ");
        check(bool(d.m_FixedLayerParent), "UILayerManager :FixedLayerParent is null! key : ");
        check(bool(d.m_NormalLayerParent), "UILayerManager :NormalLayerParent is null! key : ");
        check(bool(d.m_TopbarLayerParent), "UILayerManager :TopbarLayerParent is null! key : ");
        check(bool(d.m_UpperParent), "UILayerManager :m_UpperParent is null! key : ");
        check(bool(d.m_PopUpLayerParent), "UILayerManager :popUpLayerParent is null! key : ");
    }
}

void UILayerManager::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    auto it = fields.find("UICameraList");
    if (it == fields.end() || !it->is_array()) return;
    // The list gets its full size before the first link is made, since the callbacks address
    // entries by index.
    UICameraList.assign(it->size(), UICameraData{});
    for (size_t i = 0; i < it->size(); ++i) {
        const engine::Json& e = (*it)[i];
        UICameraList[i].m_key = e.value("m_key", std::string());
        auto link = [&](const char* field, engine::Ref<engine::GameObject> UICameraData::*member) {
            // An absent or non-string field makes no link, so that reference stays null for
            // CheckCameraList to report.
            if (auto f = e.find(field); f != e.end() && f->is_string())
                ctx.Link(f->get<std::string>(), [this, i, member](engine::GameObject* g) {
                    // Holds an index instead of a reference, so a reallocated list does no harm,
                    // and the bound check covers a list that has become shorter.
                    if (i < UICameraList.size()) UICameraList[i].*member = g;
                });
        };
        link("m_root", &UICameraData::m_root);
        link("m_camera", &UICameraData::m_camera);
        link("m_GameUILayerParent", &UICameraData::m_GameUILayerParent);
        link("m_FixedLayerParent", &UICameraData::m_FixedLayerParent);
        link("m_NormalLayerParent", &UICameraData::m_NormalLayerParent);
        link("m_TopbarLayerParent", &UICameraData::m_TopbarLayerParent);
        link("m_UpperParent", &UICameraData::m_UpperParent);
        link("m_PopUpLayerParent", &UICameraData::m_PopUpLayerParent);
    }
}

}  // namespace game
