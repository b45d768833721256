// Mirrors log lines into a scrolling text on top of every window; only built with the isLogError switch.
#include "game/ui/PanelDebug.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationManager.h"
#include "game/ui/PoolManager.h"
#include "game/ui/UILayerManager.h"
#include "game/ui/UIManager.h"

namespace game {

std::unique_ptr<DebugPanelView> PanelDebug::Create() {
    UILayerManager* layers = UIManager::GetUILayerManager();
    engine::GameObject* popUp = layers ? layers->GetUICameraDataByKey("").m_PopUpLayerParent.get() : nullptr;
    engine::GameObject* go = PoolManager::CreateSceneObject(kTemplate, popUp, true);
    if (!go) throw std::runtime_error("PanelDebug template did not load");
    go->SetAsLastSibling();
    auto view = std::make_unique<PanelDebug>(go);
    if (!view->text()) {
        PoolManager::Destory(go);
        throw std::runtime_error(std::string("PanelDebug has no text at ") + kTextPath);
    }
    return view;
}

PanelDebug::PanelDebug(engine::GameObject* panel) : panel_(panel) {
    if (engine::GameObject* t = panel->FindChild(kTextPath)) debugText_ = t->GetComponent<engine::Text>();
    // The optional close button only hides the panel; the next error shows it again.
    if (engine::GameObject* close = panel->FindChild("Close"))
        if (auto* button = close->GetComponent<engine::Button>()) {
            engine::Ref<engine::GameObject> ref = panel;
            button->onClick.Add([ref] {
                if (ref) ref->SetActive(false);
            });
        }
}

void PanelDebug::SetText(const std::string& text) {
    if (engine::Text* t = debugText_.get()) t->setText(text);
}

void PanelDebug::SetShown(bool shown) {
    if (engine::GameObject* p = panel_.get()) p->SetActive(shown);
}

void PanelDebug::ScrollToBottom() {
    engine::Text* t = debugText_.get();
    engine::GameObject* textGo = t ? t->gameObject() : nullptr;
    engine::GameObject* viewport = textGo ? textGo->parent() : nullptr;
    if (!viewport) return;
    // The text hangs from the viewport's top edge; grow it to its lines and lift it so the last line shows.
    engine::RectTransform& rt = textGo->rect();
    const engine::Vec2 view = viewport->rect().Size();
    const float width = rt.Size().x;
    const float viewHeight = view.y;
    const float height = std::max(t->PreferredHeight(), viewHeight);
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {width - view.x, height};
    engine::GameObject* scrollView = viewport->parent();
    if (auto* scroll = scrollView ? scrollView->GetComponent<engine::ScrollRect>() : nullptr) {
        scroll->StopMovement();
        scroll->setVerticalNormalizedPosition(0);
    } else {
        rt.anchoredPosition = {rt.anchoredPosition.x, height - viewHeight, rt.anchoredPosition.z};
    }
}

void PanelDebug::Install() { ApplicationManager::DebugPanelFactory() = &PanelDebug::Create; }

namespace {
const bool installed = [] {
    PanelDebug::Install();
    return true;
}();
}  // namespace

}  // namespace game
