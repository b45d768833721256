// QA rows for checking a finished layout: whether one box lies inside or over another, whether a graphic can
// be seen at a point or is covered by something drawn over it, and the colour drawn there.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace {

using Args = QaConsole::Args;

engine::GameObject* Need(const std::string& path, std::string& error) {
    engine::GameObject* go = QaCommands::FindPath(path);
    if (!go) error = "no object at '" + path + "'";
    return go;
}

std::string Within(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 2) {
        error = "usage: within PATH OUTER";
        return {};
    }
    engine::GameObject* inner = Need(a[0], error);
    engine::GameObject* outer = inner ? Need(a[1], error) : nullptr;
    if (!outer) return {};
    const engine::Rect r = QaCommands::CanvasRect(inner);
    const engine::Rect o = QaCommands::CanvasRect(outer);
    // Half a unit of slack: layouts place boxes at fractional positions.
    const float e = 0.5f;
    const bool in = r.x >= o.x - e && r.y >= o.y - e && r.x + r.width <= o.x + o.width + e &&
                    r.y + r.height <= o.y + o.height + e;
    return in ? "true" : "false";
}

std::string Overlaps(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 2) {
        error = "usage: overlaps PATH OTHER";
        return {};
    }
    engine::GameObject* one = Need(a[0], error);
    engine::GameObject* other = one ? Need(a[1], error) : nullptr;
    if (!other) return {};
    // Boxes that only touch do not overlap.
    return QaCommands::CanvasRect(one).Overlaps(QaCommands::CanvasRect(other)) ? "true" : "false";
}

std::string Shows(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 3) {
        error = "usage: shows X Y PATH";
        return {};
    }
    engine::GameObject* target = Need(a[2], error);
    if (!target) return {};
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::Scene* scene = events && events->gameObject() ? events->gameObject()->scene() : nullptr;
    if (!scene) {
        error = "the scene has no event system";
        return {};
    }
    const engine::Vec2 p{std::stof(a[0]), std::stof(a[1])};
    engine::UIDrawList list;
    list.Build(*scene);
    // From the top down: the target shows unless a fully opaque graphic over the point is drawn above it.
    // Only colour and fades count; a sprite's own transparent pixels are taken as covering.
    const auto& items = list.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (!it->graphic->HitTest(p)) continue;
        const float alpha = it->graphic->DrawColor(it->alpha).a;
        if (alpha <= 0) continue;
        if (it->graphic->gameObject() == target) return "true";
        if (alpha >= 0.999f && dynamic_cast<const engine::Text*>(it->graphic) == nullptr) return "false";
    }
    return "false";
}

std::string Pixel(QaConsole& qa, const Args& a, std::string& error) {
    if (a.size() != 2) {
        error = "usage: pixel X Y";
        return {};
    }
    engine::GameSession* session = qa.app().session();
    if (!session) {
        error = "the game is not running";
        return {};
    }
    const int x = static_cast<int>(std::floor(std::stof(a[0])));
    const int y = 1919 - static_cast<int>(std::floor(std::stof(a[1])));
    if (x < 0 || x >= 1080 || y < 0 || y >= 1920) {
        error = "the point is off the 1080 x 1920 screen";
        return {};
    }
    // Drawn as a screenshot is, on the device the run's screenshots share.
    engine::RenderDevice* device = QaCommands::DrawShot(*session);
    if (!device) {
        error = "no software renderer";
        return {};
    }
    SDL_Surface* s = device->ReadPixels();
    if (!s) {
        error = "cannot read the frame back";
        return {};
    }
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
    SDL_FreeSurface(s);
    return buf;
}

const bool registered = [] {
    QaConsole::AddExpression("within", "within PATH OUTER",
                             "true when PATH's rectangle lies inside OUTER's (canvas units, half a unit of slack)",
                             Within);
    QaConsole::AddExpression("overlaps", "overlaps PATH OTHER",
                             "true when the two objects' rectangles share some area (touching edges do not count)",
                             Overlaps);
    QaConsole::AddExpression("shows", "shows X Y PATH",
                             "true when PATH's graphic is drawn at the canvas point and nothing fully opaque is "
                             "drawn over it there",
                             Shows);
    QaConsole::AddExpression("pixel", "pixel X Y",
                             "the colour drawn at a canvas point as #rrggbb (the frame is drawn as a screenshot is)",
                             Pixel);
    return true;
}();

}  // namespace
