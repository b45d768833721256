// The menu window.
#include "game/economy/dishes/PanelMenu.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/UiLinks.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/dishes/DishItem.h"
#include "game/ui/PoolManager.h"
#include "game/ui/UIManager.h"

namespace game {

// Lists the dishes of one cuisine in a recycling list and switches cuisine through the filter
// toggles. ShowDishes fills dishes_ and resizes the list, which asks GetItem for a row per index;
// rows come from PoolManager and go back to it. The toggle listeners live from OnOpen to OnClose,
// while the list's own callbacks are set up once and kept.
LK_REGISTER_COMPONENT(PanelMenu);

void PanelMenu::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::LinkList(fields, ctx, "toggles", toggles);
    uilinks::Link(fields, ctx, "toggleRect", toggleRect);
    uilinks::Link(fields, ctx, "list", list);
}

void PanelMenu::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
}

engine::GameObject* PanelMenu::GetItem(engine::LoopList&, int index) {
    // The list may ask for an index outside the data; with 5 dishes, 0 to 4 get a row and anything
    // else gets null.
    if (index < 0 || index >= static_cast<int>(dishes_.size())) return nullptr;
    engine::GameObject* row = PoolManager::CreateSceneObjectByPool(DishItem::PoolName, nullptr);
    if (!row) return nullptr;
    DishHindle* d = dishes_[static_cast<size_t>(index)];
    // Shown rows carry their dish's id, so a tester can reach each one by name.
    row->setName(d->data.id);
    if (DishItem* item = row->GetComponent<DishItem>()) item->OnShow(d);
    return row;
}

void PanelMenu::OnOpen() {
    UIWindowBase::OnOpen();
    if (engine::LoopList* l = list.get()) {
        // The window can be opened repeatedly, but the list is initialised on the first opening
        // alone, with 0 items; ShowDishes below sets the real count.
        if (!listStarted_) {
            listStarted_ = true;
            l->InitListView(
                0, [this](engine::LoopList& ll, int index) { return GetItem(ll, index); },
                [](engine::LoopList&, engine::GameObject* row, int) {
                    // Undoes the dish id that GetItem gave the row, so it returns to the pool
                    // under the pool's name.
                    row->setName(DishItem::PoolName);
                    PoolManager::DestoryByRecycle(row);
                });
        }
        // List scrolling waits for the end of the tutorial, which points at the first rows.
        if (engine::ScrollRect* s = l->gameObject()->GetComponent<engine::ScrollRect>())
            s->vertical = EconomyHooks::IsGuideComplete();
    }
    ShowDishes(DishSystem::All);
    if (engine::GameObject* strip = toggleRect.get())
        strip->rect().anchoredPosition = {0, 0, strip->rect().anchoredPosition.z};
    toggleIds_.clear();
    for (size_t i = 0; i < toggles.size(); ++i) {
        MenuToggle* mt = toggles[i].get();
        engine::Toggle* t = mt ? mt->gameObject()->GetComponent<engine::Toggle>() : nullptr;
        if (!t) {
            // A missing toggle still takes a slot, because OnClose pairs toggles[i] with
            // toggleIds_[i]; skipping it would shift every later id by one.
            toggleIds_.push_back(0);
            continue;
        }
        // The starting filter is set silently and before the listener is added, so opening the
        // menu neither lists the dishes a second time nor plays the button sound.
        t->SetIsOnWithoutNotify(i == 8);
        engine::Ref<MenuToggle> ref(mt);
        toggleIds_.push_back(t->onValueChanged.Add([ref](bool on) {
            if (ref) ref->OnChange(on);
        }));
    }
}

void PanelMenu::OnClose() {
    for (size_t i = 0; i < toggles.size() && i < toggleIds_.size(); ++i) {
        MenuToggle* mt = toggles[i].get();
        // Without this removal each reopening would add another listener, and one tap would run
        // OnChange several times.
        if (engine::Toggle* t = mt ? mt->gameObject()->GetComponent<engine::Toggle>() : nullptr)
            t->onValueChanged.Remove(toggleIds_[i]);
    }
    toggleIds_.clear();
}

void PanelMenu::ShowDishes(DishSystem dish) {
    // dishes_ must be replaced before the list is touched, since GetItem reads it while the list
    // refills.
    dishes_ = DataManager::GetModle<Dish>()->GetDishByDishSystem(dish);
    if (engine::LoopList* l = list.get()) {
        l->SetListItemCount(static_cast<int>(dishes_.size()));
        l->RefillFromIndex(0);
    }
}

}  // namespace game
