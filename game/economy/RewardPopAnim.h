// The reward windows' opening and closing: the "Panel" child pops in from 0.6 and shrinks away.
#pragma once
#include "game/ui/UIWindowBase.h"

namespace game::rewards {

void PopIn(UIWindowBase& window, UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
void PopOut(UIWindowBase& window, UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);

}  // namespace game::rewards
