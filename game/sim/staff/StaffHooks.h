// Where the staff, the rubbish and the visitors reach parts of the game built elsewhere. Each hook does
// nothing (or takes the stated default) until its owner sets it.
#pragma once
#include <functional>
#include <string>

namespace game {

class FarmAccess;

struct StaffHooks {
    static StaffHooks& Get();

    // The home screen's visitor shortcuts, by RoomBtn name "thief", "caishen", "checker" or "seed" (home
    // screen: PanelHome.ShowButton / CloseButton).
    std::function<void(const std::string& roomBtn)> showButton;
    std::function<void(const std::string& roomBtn)> closeButton;

    // A tutorial is on screen now (tutorial). Unset: none is.
    std::function<bool()> isGuideRunning;
    // The tutorial `id` has been passed (tutorial). Unset: the stored "Guide_Pass" + id.
    std::function<bool(const std::string& id)> isGuidePassed;
    // Starts the tutorial `id` ("Rubbish", "checker") (tutorial). Unset: nothing starts.
    std::function<void(const std::string& id)> startGuide;

    // The backyard farm: plots, crops and the seed store (farm). Unset: there is no farm, so the thief and
    // the seed seller stay away.
    std::function<FarmAccess*()> farm;
};

// The tutorial checks the staff, rubbish and visitors make.
bool GuideRunning();
bool GuidePassed(const std::string& id);

}  // namespace game
