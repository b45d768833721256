// The QA console's built-in commands (frames, clock, pause, taps, prefs, expect, screenshots ...).
#pragma once
#include <functional>
#include <string>

#include "engine/core/Rect.h"

namespace engine {
class GameObject;
class GameSession;
class FrameRenderer;
class RenderDevice;
}
class QaConsole;

class QaCommands {
public:
    // Adds the built-in rows to QaConsole's command table (done once, at program start).
    static void Register();
    // The object at a scene path ("UIManager/UICamera/PopUp/PanelSetting/Panel/Close"), or inside a shown
    // window named by the first part ("PanelSetting/Panel/Close"); nullptr when there is none.
    static engine::GameObject* FindPath(const std::string& path);
    // The object's rectangle in canvas units (pointer space: from the root canvas's lower-left corner).
    static engine::Rect CanvasRect(engine::GameObject* go);
    // Draws the current frame as a screenshot does (1080 x 1920, software renderer) on the one offscreen
    // device every shot of the run shares; nullptr when there is no software renderer.
    // `inspect`, when given, looks at the renderer after the frame is drawn (what it drew).
    static engine::RenderDevice* DrawShot(engine::GameSession& session,
                                          const std::function<void(const engine::FrameRenderer&)>& inspect = {});
};
