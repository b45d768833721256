// The staff manager: builds the members from the staff table into their rooms, hands out work every frame
// (one waiter, one cashier and one cleaner at most per frame), and times the visits of the god of wealth
// and the inspector, one after the other.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "game/data/Enums.h"
#include "game/sim/staff/BaseStaff.h"

namespace game {

class Waiter;
class Cashier;
class Cleaner;
class Washer;
class Caishen;
class Checker;
class StaffHindle;

class StaffMgr : public engine::Behaviour {
public:
    static constexpr float caishenTime = 240;
    static constexpr float checkTime = 240;
    static constexpr const char* kCaishenId = "fwy_cs";

    static StaffMgr* Inst() { return s_inst.get(); }
    // The behaviour a staff record's type word ("服务员" / "Waiter" ...) asks for; "BaseStaff" for a member
    // that only slacks (the god of wealth once he has joined).
    static std::string KindOf(const std::string& typeWord);

    std::vector<engine::Ref<Waiter>> waiters;
    std::vector<engine::Ref<Cashier>> cashiers;
    std::vector<engine::Ref<Cleaner>> cleaners;
    engine::Ref<Washer> washer;
    std::vector<engine::Ref<BaseStaff>> staffs;
    std::map<std::string, engine::Ref<BaseStaff>> staffDic;
    engine::Ref<Caishen> caishen;
    engine::Ref<Checker> checker;
    float caishenTimer = 0;
    bool isChecker = false;
    StaffHindle* caishenData = nullptr;

    // Layout: objects of the room layers placed at the rooms' own spots, and the god of wealth's route (hall
    // node names).
    struct Anchor {
        std::string path;
        engine::Vec2 offset{0, 0};
    };
    std::vector<std::pair<std::string, Anchor>> anchors;
    std::vector<std::string> caishenPath;

    // Start-up: members built and placed, their records and outfits, the visit order.
    void OnInit();
    void OnStaffUnlock(const std::string& id);
    void OnStaffChangeCloth(const std::string& id, const std::string& clothId);
    void OnWash();
    Waiter* GetWaiter(BaseStaff::State s) const;
    Cashier* GetCashier(BaseStaff::State s) const;
    Cleaner* GetCleaner(BaseStaff::State s) const;
    BaseStaff* Find(const std::string& id) const;
    bool CaishenPresent() const;
    bool CheckerPresent() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Moves the room layers of the template into the rooms and gives every member its behaviour.
    void Build();
    BaseStaff* MakeMember(engine::GameObject& go, const std::string& kind);
    void PlaceAtAnchors(engine::GameObject& layer, engine::GameObject* strip);
    bool built_ = false;
    static inline engine::Ref<StaffMgr> s_inst;
};

}  // namespace game
