// One row of the staff list: portrait, name, duty, level or lock, score and the tier sprites.
#pragma once
#include <string>

#include "game/ui/PoolObject.h"

namespace game {

class StaffHindle;

class StaffItem : public PoolObject {
public:
    static constexpr const char* kTemplate = "StaffItem";

    void OnShow(StaffHindle* staff, const std::string& targetId);
    void ShowUpdate();
    void SetOutline(bool show);
    StaffHindle* staff() const { return staff_; }

protected:
    void Awake() override;

private:
    void OnClick();
    StaffHindle* staff_ = nullptr;
};

}  // namespace game
