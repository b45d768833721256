// The home screen: the heads-up display over the rooms with both balances, the level badge, the task bar,
// the online-award button, the entry buttons, the visitors' shortcuts and the chef bubble's clock.
#pragma once
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/ui/UIWindowBase.h"

namespace engine {
class Animator;
}

namespace game {

class PanelTask;
class RestaurantLevel;

class PanelHome : public UIWindowBase {
public:
    // The visitors' shortcut buttons; each value's name is its button's name.
    enum class RoomBtn { thief = 0, caishen = 1, checker = 2, seed = 3 };
    static const char* ButtonName(RoomBtn btn);

    // Layout values.
    engine::Ref<RestaurantLevel> restaurantLevel;
    engine::Ref<engine::Text> levelText;
    int levelTextSize = 0;  // the level number's size for one digit (read from the template once)
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> awardTimeText;
    engine::Ref<engine::GameObject> awardGetText;
    // The button's caption, shown while neither the countdown nor the collect label is.
    engine::Ref<engine::GameObject> awardCaption;
    engine::Ref<engine::Animator> awardAnim;
    engine::Ref<PanelTask> panelTask;

    // The chef bubble, handed over by the kitchen.
    engine::Ref<engine::GameObject> chefObj;
    engine::Ref<engine::Text> chefTimeText;
    float chefTimer = 0;
    float chefRound = 600;
    engine::DateTime closeChefTime;
    bool hasClickChef = false;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void CurrencyUpdate(Currency currency, std::int64_t num);
    void AddChef(engine::GameObject* go);
    void ShowButton(RoomBtn btn);
    void CloseButton(RoomBtn btn);
    void ShowGuideAward();
    void UpdateAward();
    void UpdateAwardTime();
    void OnChefEnd();
    // The badge shows the restaurant's level now.
    void RefreshLevel();
    // The embedded task bar: hidden on the first launch until the tutorial ends.
    void SetTaskPanelShown(bool shown);
    // Refreshes the embedded bar when it is shown.
    void RefreshTaskBar();

    // "mm:ss" of a span: minutes of the hour and seconds, two digits each; a negative span reads 00:00.
    static std::string FormatClock(engine::TimeSpan span);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Update() override;

private:
    void Btn_Chef();
    void Btn_Visitor(RoomBtn btn);
    void UpdateChef();
    int coinListener_ = 0;
    bool inited_ = false;
};

}  // namespace game
