// Coin burst: the burst, the pause, the flight to the counter and the money-received panel.
#include "game/ui/feedback/CoinCollect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineWaits.h"
#include "game/core/ScriptMain.h"
#include "game/ui/PlaySound.h"
#include "game/ui/PoolManager.h"
#include "game/ui/feedback/EarnFx.h"

namespace game {

// Plays a payment as flying pieces, one coroutine per burst. BoombToCollect makes a holder object
// for the pieces and starts Burst, which spreads them, flies them to the currency's counter,
// celebrates there, destroys the holder and runs the caller's callback last. Bursts may overlap:
// each has its own holder and id, while ani follows just the newest. StopAni ends them all early,
// and the callbacks of the stopped bursts then don't run.
LK_REGISTER_COMPONENT(CoinCollect);

namespace {
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

engine::Vec2 InsideUnitCircle() {
    // Uniform over the disc: the square root keeps the middle from crowding.
    float angle = engine::Random::Global().Range(0.0f, 6.2831853f);
    // A draw of 0.25 gives radius 0.5, and the disc of half the radius holds just that quarter of
    // the area.
    float radius = std::sqrt(engine::Random::Global().Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}
}  // namespace

// The division drops the remainder: 12 gives 2 pieces, 3 gives 0 and is raised to 1, and 1000
// gives 200 and is cut to 30.
int CoinCollect::PieceCount(int count) { return std::clamp(count / 5, 1, kMaxPieces); }

void CoinCollect::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    range = fields.value("range", range);
    timeToBoom = fields.value("timeToBoom", timeToBoom);
    timeToStop = fields.value("timeToStop", timeToStop);
    timeToCollect = fields.value("timeToCollect", timeToCollect);
    if (auto it = fields.find("coinTemplates"); it != fields.end() && it->is_array())
        coinTemplates = it->get<std::vector<std::string>>();
    if (auto it = fields.find("target"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            // Replaces the list instead of adding to it. Null entries are kept too, because Burst
            // picks the counter by its position in the list.
            target.clear();
            for (auto* g : list) target.emplace_back(g);
        });
    if (auto it = fields.find("foodPanel"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { foodPanel = g; });
    if (auto it = fields.find("foodNum"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { foodNum = g ? g->GetComponent<engine::Text>() : nullptr; });
}

void CoinCollect::Awake() { s_inst.Reset(this); }

// Remembered as the place the pieces fly to when their currency has no counter.
void CoinCollect::Start() { startPos = rect().WorldPosition(); }

void CoinCollect::OnDestroy() {
    // A newer instance may have taken the slot in its Awake, so an older one that goes away must
    // not empty it.
    if (s_inst.get() == this) s_inst.Reset();
}

std::vector<engine::GameObject*> CoinCollect::Holders() const {
    std::vector<engine::GameObject*> out;
    for (auto& h : holders_)
        if (engine::GameObject* g = h.get(); g && !g->IsDestroying()) out.push_back(g);
    return out;
}

void CoinCollect::BoombToCollect(int count, Currency currency, std::function<void()> onComplete,
                                 std::optional<engine::Vec2> from) {
    if (ScriptMain* main = ScriptMain::Inst()) main->Vibrate(100);
    PlaySound::Play(PlaySound::Source::Coin, "coin", false, 0.5f);
    engine::GameObject* holder = gameObject()->CreateChild("parent");
    holder->rect().localScale = {1, 1, 1};
    holder->rect().anchoredPosition = {1, 1, 1};
    holder->rect().sizeDelta = {0, 0};
    // Comes after the anchored position and overrides it, so the default place holds only when no
    // point was given.
    if (from) holder->rect().SetWorldPosition(*from);
    holders_.emplace_back(holder);
    uint64_t id = nextId_++;
    ani = StartRoutine(Burst(count, currency, engine::Ref<engine::GameObject>(holder), std::move(onComplete), id));
    running_.emplace_back(id, ani);
}

// The holder, callback and other arguments are taken by value because the coroutine outlives the
// call that started it; references to the caller's variables would dangle after the first wait.
engine::Routine CoinCollect::Burst(int count, Currency currency, engine::Ref<engine::GameObject> holder,
                                   std::function<void()> onComplete, uint64_t id) {
    const size_t index = currency == Currency::Coin ? 0 : 1;
    if (currency == Currency::Money) {
        if (engine::Text* num = foodNum.get()) num->setText("+" + std::to_string(count));
        if (engine::GameObject* panel = foodPanel.get()) panel->SetActive(true);
        co_await engine::Seconds(1);
        // The panel is looked up again because it may have been destroyed during the second of
        // waiting.
        if (engine::GameObject* panel = foodPanel.get()) panel->SetActive(false);
    }
    std::vector<engine::Ref<engine::GameObject>> pieces;
    // The holder is tested here because it too may have gone during the wait above. Without pieces
    // the routine still runs on to its end, so onComplete is called all the same.
    if (index < coinTemplates.size() && holder) {
        for (int i = PieceCount(count); i > 0; --i) {
            engine::GameObject* piece = PoolManager::CreateSceneObject(coinTemplates[index], holder.get(), true);
            if (!piece) break;
            piece->rect().SetWorldPosition(holder->rect().WorldPosition());
            pieces.emplace_back(piece);
        }
    } else {
        engine::Log::Errorf("CoinCollect has no piece template for currency {}", index);
    }
    // Burst outwards.
    std::vector<engine::Vec2> from, to;
    for (auto& p : pieces) {
        // A piece that has gone still gets an entry, which keeps from and to in step with the
        // indexes of pieces.
        engine::Vec2 start = p ? p->rect().WorldPosition() : engine::Vec2{};
        engine::Vec2 offset = InsideUnitCircle();
        from.push_back(start);
        to.push_back({start.x + offset.x * range, start.y + offset.y * range});
    }
    float elapsed = 0;
    while (elapsed < timeToBoom) {
        elapsed += engine::Time::deltaTime();
        // The last frame may overshoot: 0.32 s of 0.3 s would give 1.07, and the cap sets the
        // piece exactly on its end point.
        float t = std::min(1.0f, timeToBoom > 0 ? elapsed / timeToBoom : 1.0f);
        for (size_t i = 0; i < pieces.size(); ++i)
            if (auto* p = pieces[i].get()) p->rect().SetWorldPosition(Lerp(from[i], to[i], t));
        co_await engine::NextFrame();
    }
    // Only coins hang in the air before the flight; money has already had its pause with the
    // panel.
    if (currency == Currency::Coin) co_await engine::Seconds(timeToStop);
    // Fly to the counter, each piece at its own pace.
    engine::Vec2 goal = index < target.size() && target[index] ? target[index]->rect().WorldPosition() : startPos;
    std::vector<float> durations;
    float longest = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        from[i] = pieces[i] ? pieces[i]->rect().WorldPosition() : engine::Vec2{};
        // With timeToCollect at 0.6 a flight lasts between 0.45 and 0.75 s. The floor of 0.01
        // keeps the division below valid when timeToCollect is 0.15 or less.
        float d = std::max(0.01f, engine::Random::Global().Range(timeToCollect - 0.15f, timeToCollect + 0.15f));
        durations.push_back(d);
        longest = std::max(longest, d);
    }
    elapsed = 0;
    // Runs until the slowest piece lands. A quicker one stays on the goal meanwhile, as its
    // progress is capped at 1.
    while (elapsed < longest) {
        elapsed += engine::Time::deltaTime();
        for (size_t i = 0; i < pieces.size(); ++i)
            if (auto* p = pieces[i].get()) p->rect().SetWorldPosition(Lerp(from[i], goal, std::min(1.0f, elapsed / durations[i])));
        co_await engine::NextFrame();
    }
    if (index < target.size()) EarnFx::Celebrate(target[index].get(), 6);
    co_await engine::NextFrame();
    if (holder) engine::Scene::Destroy(holder.get());
    std::erase_if(holders_, [](const engine::Ref<engine::GameObject>& h) { return !h || h->IsDestroying(); });
    // Looked up by id, since positions in the list shift as other bursts finish. ani is cleared
    // only if it still refers to this burst, so a newer one stays marked as playing.
    for (auto it = running_.begin(); it != running_.end(); ++it)
        if (it->first == id) {
            if (ani == it->second) ani = {};
            running_.erase(it);
            break;
        }
    // Comes after the bookkeeping, so a callback that starts the next burst finds this one already
    // removed.
    if (onComplete) onComplete();
}

void CoinCollect::StopAni() {
    // The routines are stopped before their holders are destroyed, so none goes on moving pieces
    // that are being taken away.
    for (auto& [id, h] : running_) StopRoutine(h);
    running_.clear();
    for (auto& h : holders_)
        if (engine::GameObject* g = h.get()) engine::Scene::Destroy(g);
    holders_.clear();
    ani = {};
}

}  // namespace game
