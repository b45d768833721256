// The fixed model order. Each model adds its line here, in this order (later models read earlier ones):
//    1 Guide            "Guide"
//    2 Decoration       "Decoration"
//    3 DecorationPart   "DecorationPart"   (initial decorations look at 2)
//    4 Restaurant       "Restaurant"
//    5 Staff            "Staff"
//    6 Cloth            "Cloth"            (initial ownership looks at 5)
//    7 Dish             "Dish"
//    8 OnlineAward      "OnlineAward"
//    9 D_Task           "Task"
//   10 DGuest           "Guest"
//   11 PayAward         "PayAward"
//   12 SignIn           "SignIn" (read when a sign-in round is built, not at start)
//   13 Crop             "Crop"
// This file creates every model, so it is the one place in game/ allowed to include every layer; everything
// else includes only its own layer and those below (docs/architecture.md, checked by tests/app/layering_test).
#include "game/core/ModleList.h"

#include "game/core/DataManager.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/packs/PayAward.h"
#include "game/economy/signin/SignIn.h"
#include "game/economy/staff/Cloth.h"
#include "game/economy/staff/Staff.h"
#include "game/economy/tasks/D_Task.h"
#include "game/screens/guide/Guide.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/guests/DGuest.h"

namespace game {

void ModleList::Create() {
    // One line per model, in the order above.
    DataManager::AddModle<Guide>();
    DataManager::AddModle<Decoration>();
    DataManager::AddModle<DecorationPart>();
    DataManager::AddModle<Restaurant>();
    DataManager::AddModle<Staff>();
    DataManager::AddModle<Cloth>();
    DataManager::AddModle<Dish>();
    DataManager::AddModle<OnlineAward>();
    DataManager::AddModle<D_Task>();
    DataManager::AddModle<DGuest>();
    DataManager::AddModle<PayAward>();
    DataManager::AddModle<SignIn>();
    DataManager::AddModle<Crop>();
}

void ModleList::AfterLoad() {
    // The outfits load after the staff, so the service total can only include them now.
    DataManager::GetModle<Staff>()->CountScore();
}

}  // namespace game
