// A decorative piece of a room: shows the decoration in use in its slot (invisible while the slot is locked)
// and a marker when the slot's next decoration is affordable.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/Enums.h"

namespace game {

class Ornament : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> couldUpgrade;
    engine::Ref<engine::Button> upgradeButton;
    // The slot this piece shows (its room and type); type -1 until Init.
    Room partRoom = Room::None;
    int partType = -1;

    void Init(Room room, int type);
    void AddUpgradeEvent();
    void ShowCouldUpgrade(Currency currency, std::int64_t num);
    void Btn_Upgrade();
    virtual void LockState(bool isLock);
    virtual void OnChange(const std::string& id);
    bool IsSlotUnlocked() const;
    bool Listening() const { return coinListener_ >= 0; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopListening();
    int coinListener_ = -1;
};

}  // namespace game
