// What an application state needs from the window manager to open and close windows; the window manager
// installs the real one, tests a fake.
#pragma once
#include <string>

namespace engine {
class Behaviour;
}

namespace game {

class IStatusUIService {
public:
    virtual ~IStatusUIService() = default;
    // Opens the window of that name (building it on first use) and returns its window component.
    virtual engine::Behaviour* OpenUI(const std::string& name) = 0;
    // Builds the window of that name and leaves it hidden.
    virtual engine::Behaviour* CreateUI(const std::string& name) = 0;
    virtual void CloseUI(engine::Behaviour* window, bool isPlayAnim) = 0;
    // The window's status is Open or OpenAnim.
    virtual bool IsOpen(const engine::Behaviour* window) const = 0;
};

}  // namespace game
