// Click sound for buttons.
#include "game/ui/BtnSound.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/PlaySound.h"

namespace game {

// Adds a click listener to the Button on the same object; the name is read at click time, so a
// later change to soundName is heard on the next click.
LK_REGISTER_COMPONENT(BtnSound);

void BtnSound::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<BtnSound> me = this;  // the button may outlive this component
    button->onClick.Add([me] {
        if (me) PlaySound::Play(PlaySound::Source::Button, me->soundName, false, 1);
    });
}

void BtnSound::Read(const engine::Json& fields, engine::TemplateContext&) {
    // A missing field keeps the current name.
    soundName = fields.value("soundName", soundName);
}

}  // namespace game
