// Ornament looks and upgrade markers.
#include "game/sim/rooms/Ornament.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/sim/SimHooks.h"

namespace game {

// Shows the decoration of one room slot, and a marker once the slot's next decoration can be paid
// for. Read and Awake collect the scene references; Init then sets the slot that the lookups
// depend on. Slot and decoration data come through optional SimHooks callbacks, so each is tested
// before it is called. AddUpgradeEvent subscribes to coin changes, which drive ShowCouldUpgrade
// until nothing is left to unlock or the object is destroyed.
LK_REGISTER_COMPONENT(Ornament);

namespace {
// Searches from the start again after each erase until no tag is left: "sofa_icon_2" becomes
// "sofa_2".
std::string WithoutIcon(std::string s) {
    const std::string tag = "_icon";
    for (size_t at; (at = s.find(tag)) != std::string::npos;) s.erase(at, tag.size());
    return s;
}
}  // namespace

void Ornament::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    auto link = [&](const char* name, auto setter) {
        if (auto it = fields.find(name); it != fields.end() && it->is_string()) ctx.Link(it->get<std::string>(), setter);
    };
    link("image", [this](engine::GameObject* g) { image = g ? g->GetComponent<engine::Image>() : nullptr; });
    link("couldUpgrade", [this](engine::GameObject* g) { couldUpgrade = g; });
    link("upgradeButton", [this](engine::GameObject* g) { upgradeButton = g ? g->GetComponent<engine::Button>() : nullptr; });
}

void Ornament::Awake() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    // An image linked by the template is kept; the component on this object is only the fallback.
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    if (engine::Button* b = upgradeButton.get()) b->onClick.Add([this] { Btn_Upgrade(); });
}

void Ornament::OnDestroy() { StopListening(); }

bool Ornament::IsSlotUnlocked() const {
    auto& h = SimHooks::Get();
    // Before Init partType is -1, so the slot counts as locked.
    if (!h.slot || partType < 0) return false;
    auto s = h.slot(partRoom, partType);
    return s && s->unlocked;
}

void Ornament::Init(Room room, int type) {
    partRoom = room;
    partType = type;
    auto& h = SimHooks::Get();
    if (h.slot) {
        // A locked slot still gets the sprite of its first decoration; OnChange then makes it
        // invisible. partRoom and partType must be set by now, because OnChange looks the slot up
        // through them.
        if (auto s = h.slot(room, type)) OnChange(s->unlocked ? s->inUse : s->firstId);
    }
    if (engine::GameObject* m = couldUpgrade.get()) m->SetActive(false);
}

void Ornament::OnChange(const std::string& id) {
    auto& h = SimHooks::Get();
    auto deco = h.decoration ? h.decoration(id) : std::nullopt;
    // An unknown id leaves both the sprite and the alpha as they were.
    if (!deco) return;
    if (engine::Image* img = image.get()) img->SetSpriteByName(WithoutIcon(deco->icon));
    LockState(!IsSlotUnlocked());
}

void Ornament::LockState(bool isLock) {
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = isLock ? 0.0f : 1.0f;
}

void Ornament::AddUpgradeEvent() {
    auto& h = SimHooks::Get();
    if (!h.nextUnlockId || h.nextUnlockId(partRoom, partType).empty()) return;
    // A negative id means not subscribed, so a repeated call refreshes the marker without adding a
    // second listener.
    if (coinListener_ < 0)
        coinListener_ = PlayerInfo::Inst().CoinAction.Add([this](Currency c, std::int64_t n) { ShowCouldUpgrade(c, n); });
    // Evaluated at once, otherwise the marker would wait for the next coin change.
    ShowCouldUpgrade(Currency::Coin, PlayerInfo::Inst().Coin());
}

void Ornament::StopListening() {
    if (coinListener_ >= 0) PlayerInfo::Inst().CoinAction.Remove(coinListener_);
    coinListener_ = -1;
}

void Ornament::ShowCouldUpgrade(Currency currency, std::int64_t num) {
    auto& h = SimHooks::Get();
    std::string next = h.nextUnlockId ? h.nextUnlockId(partRoom, partType) : std::string();
    if (next.empty()) {
        if (engine::GameObject* m = couldUpgrade.get()) m->SetActive(false);
        StopListening();
        return;
    }
    auto deco = h.decoration ? h.decoration(next) : std::nullopt;
    // A change in another currency says nothing about this price, so the marker stays as it is. At
    // a price of 500, a balance of 500 shows it and 499 hides it.
    if (!deco || deco->currency != currency) return;
    if (engine::GameObject* m = couldUpgrade.get()) m->SetActive(num >= deco->price);
}

void Ornament::Btn_Upgrade() {
    auto& h = SimHooks::Get();
    std::string next = h.nextUnlockId ? h.nextUnlockId(partRoom, partType) : std::string();
    if (next.empty()) return;
    if (h.openDecoration) h.openDecoration(partRoom, partType, next);
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel,
                                         std::map<std::string, std::string>{{"开启装饰界面", "场景"}});
}

}  // namespace game
