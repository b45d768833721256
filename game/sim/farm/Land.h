// One backyard plot: empty, growing (a picture per stage, a growth bar with the time left) or ripe, and the
// seed pop-up's plot while it is open. Its crop and ripe moment are stored under "Land" + its index, so a
// crop keeps growing by the wall clock while the game is closed.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CropData.h"
#include "game/sim/farm/LandData.h"

namespace game {

class BackyardFarm;
class CropHindle;

class Land : public engine::Behaviour {
public:
    enum class State { Seed = 0, Grow = 1, Reap = 2, Seeding = 3 };
    static const char* StateName(State s);
    // While the backyard tutorial is unfinished a crop ripens this soon.
    static constexpr int kGuideRipeSeconds = 5;
    static constexpr float kSeedingScale = 1.1f;

    int landIndex = 0;
    engine::Ref<engine::Image> land;
    std::vector<engine::Ref<engine::GameObject>> stateObjs;
    engine::Ref<engine::GameObject> sliderObj;
    engine::Ref<engine::Image> sliderImg;
    engine::Ref<engine::Text> sliderTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> reapButton;
    LandData landData;
    std::string LandDataKey;
    engine::Ref<BackyardFarm> backyard;
    CropData crop;
    State state = State::Seed;
    engine::TimeSpan span;
    float timer = 0;
    // The plot picture's sprites: open and while the backyard is still locked.
    std::string plotSprite = "farm_plot";
    std::string lockedSprite = "farm_plot_locked";

    void OnInit(int index, BackyardFarm* owner);
    void Btn_OnSeed();
    void Seed(CropHindle& type);
    void On_SeedEnd();
    void OnReap();
    void OnSteal();
    bool IsReap() const { return state == State::Reap; }
    bool HasCrop() const { return landData.seedType != -1; }
    // The stage picture for `secondsLeft` whole seconds of a crop that takes `ripeTime`: 0, 1 or 2 (ripe).
    static int Stage(int ripeTime, int secondsLeft);
    // "mm:ss" of a time left, "h:mm:ss" from an hour on.
    static std::string SpanText(engine::TimeSpan left);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetState(State s);
    void ChooseIcon();
    void ShowSlider();
    void Save();
    void Clear();
    void ShowLock(bool locked);
    engine::DateTime ripeTime_;
    bool shownLocked_ = false;
    std::string shownIcon_;
};

}  // namespace game
