// One of the four rooms: a wide strip the player drags, its ornaments by decoration slot, two edge arrows and
// two attention bubbles. Exactly one room is open (visible and touchable) at a time.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/Enums.h"
#include "game/sim/rooms/Ornament.h"

namespace game {

class BaseRoom : public engine::Behaviour {
public:
    float initPos = 0;
    Room room = Room::None;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<engine::GraphicRaycaster>> raycasters;
    std::vector<engine::Ref<engine::GameObject>> moyuObjs;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::TweenHandle tweener;

    virtual void OnOpen(float time);
    virtual void OnInit();
    virtual void ChangeFace(int type, const std::string& id);
    virtual void OrnamentInit(int type);
    virtual void OnTipUpdate();
    virtual bool HasMoyu();

    void SetPos(float x, float time);
    float Pos() const;
    void OnClose();
    void UpdateArrow();
    bool HasOutBorder(int border) const;
    void ShowPopo(int popoIndex, bool isShow);
    bool IsOpen() const;
    // The ornaments that show slot `type` (none for numbers the room does not use).
    virtual std::vector<Ornament*> OrnamentsFor(int /*type*/) { return {}; }
    // Every ornament of the room.
    std::vector<Ornament*> AllOrnaments() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    // Buttons wired to handlers: "buttons": {"Handler": "path/to/button"}.
    void WireButton(const std::string& handler, std::function<void()> fn);

    struct PendingButton {
        std::string handler;
        engine::Ref<engine::Button> button;
    };
    std::vector<PendingButton> buttons_;

    static void LinkOne(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                        engine::Ref<Ornament>& out);
    static void LinkMany(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                         std::vector<engine::Ref<Ornament>>& out);
};

}  // namespace game
