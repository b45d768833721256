// A level condition widget.
#include "game/economy/level/LevelCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/economy/TextFormat.h"
#include "game/economy/decorations/PanelRenovation.h"
#include "game/economy/UiLinks.h"
#include "game/economy/level/PanelRestaurant.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows one score against its target and offers a way to raise it. PanelRestaurant passes a level
// row to OnShow, which sets the bar, the text and either the promote button or the light. IsMeet
// then reads that button's state back instead of comparing scores again, so its answer is as fresh
// as the last OnShow.
LK_REGISTER_COMPONENT(LevelCondition);

void LevelCondition::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    conditionType = static_cast<Restaurant::ConditionType>(fields.value("conditionType", static_cast<int>(conditionType)));
    uilinks::Link(fields, ctx, "fill", fill);
    uilinks::Link(fields, ctx, "rate", rate);
    uilinks::Link(fields, ctx, "promote", promote);
    uilinks::Link(fields, ctx, "light", light);
}

void LevelCondition::Awake() {
    // OnShow puts the light back at this position, so it has to be saved before the first OnShow;
    // otherwise the light would land at the default coordinates.
    if (engine::GameObject* l = light.get()) lightPos_ = l->rect().anchoredPosition;
}

void LevelCondition::Start() {
    if (engine::GameObject* p = promote.get())
        if (engine::Button* b = p->GetComponent<engine::Button>()) b->onClick.Add([this] { Btn_Promote(); });
}

void LevelCondition::OnShow(const RestaurantData& row) {
    const int current = Restaurant::CurrentScore(conditionType);
    const int target = Restaurant::TargetScore(row, conditionType);
    if (engine::Text* t = rate.get())
        t->setText(FormatText("<color=#dc8163>{0}</color>/{1}", {std::to_string(current), std::to_string(target)}));
    // A target of 0 is met from the start: the bar shows full rather than dividing by zero.
    if (engine::Image* i = fill.get()) i->setFillAmount(target > 0 ? static_cast<float>(current) / target : 1.0f);
    // Exactly one of the two is switched on: 30 of 120 fills a quarter of the bar and shows
    // promote, while 120 of 120 shows the light.
    uilinks::SetActive(promote, current < target);
    uilinks::SetActive(light, current >= target);
    if (engine::GameObject* l = light.get()) l->rect().anchoredPosition = lightPos_;
}

bool LevelCondition::IsMeet() const {
    engine::GameObject* p = promote.get();
    // A widget with no promote object counts as met and so does not block the level-up.
    return !p || !p->activeSelf();
}

void LevelCondition::Btn_Promote() {
    switch (conditionType) {
        case Restaurant::ConditionType::Food:
            UIManager::OpenUIWindow("PanelMenu");
            break;
        case Restaurant::ConditionType::Serve:
            UIManager::OpenUIWindow("PanelStaff");
            break;
        case Restaurant::ConditionType::Facility:
            // The renovation screen is also told which room to present, so this case needs the
            // typed window and skips that step if it did not open.
            if (PanelRenovation* r = UIManager::OpenUIWindow<PanelRenovation>()) r->CreateDecoration(Room::OutDoor);
            break;
    }
    UIManager::CloseUIWindow("PanelRestaurant");
}

}  // namespace game
