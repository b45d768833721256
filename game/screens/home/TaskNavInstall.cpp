// Plugs the home screen's navigation into the task bar's Go buttons.
#include "game/core/StartupHooks.h"
#include "game/economy/tasks/TaskHooks.h"
#include "game/screens/home/HomeNav.h"

namespace game {

namespace {
// Points the task bar's destinations at HomeNav. The lambdas capture nothing and look up their
// window or room when called, so they can be installed before any panel exists.
void Install() {
    TaskHooks::Destinations& go = TaskHooks::Get().goTo;
    StartupHooks::Fill<void(Room, const std::string&)>(go.renovation, [](Room room, const std::string& decorationId) {
        HomeNav::OpenRenovation(room, decorationId);
    });
    StartupHooks::Fill<void(const std::string&)>(go.staff, [](const std::string& staffId) { HomeNav::OpenStaff(staffId); });
    StartupHooks::Fill<void()>(go.shop, [] { HomeNav::OpenShop(); });
    StartupHooks::Fill<void()>(go.menu, [] { HomeNav::OpenMenu(); });
    StartupHooks::Fill<void()>(go.level, [] { HomeNav::OpenLevel(); });
    StartupHooks::Fill<void()>(go.service, [] { HomeNav::GoToService(); });
}

// Initialising this constant is what registers Install; its order relative to other files' statics
// is unspecified.
const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
