// Makes the button on its object click with a sound ("button" unless soundName says otherwise).
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class BtnSound : public engine::Behaviour {
public:
    std::string soundName = "button";

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
};

}  // namespace game
