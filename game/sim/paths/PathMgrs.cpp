// The two walk grids of the scene and their special nodes.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/paths/PathOutMgr.h"

namespace game {

// Links the special nodes of the hall and street grids and publishes each grid through a static
// instance. Each Read runs the shared PathGrid part before its own links, and each Awake sets the
// instance before building the table. Mover picks between the two instances.
LK_REGISTER_COMPONENT(PathHouseMgr);
LK_REGISTER_COMPONENT(PathOutMgr);

namespace {
void LinkPoint(const engine::Json& fields, const char* name, engine::TemplateContext& ctx, engine::Ref<PathPoint>& out) {
    // The callback writes through a reference to the component's own field, so the component must
    // still exist when the link is resolved.
    if (auto it = fields.find(name); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<PathPoint>() : nullptr; });
}
void LinkPoints(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                std::vector<engine::Ref<PathPoint>>& out) {
    if (auto it = fields.find(name); it != fields.end())
        ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> list) {
            out.clear();
            // Entries that do not resolve stay as null, so users of the list must check each one.
            for (auto* g : list) out.emplace_back(g ? g->GetComponent<PathPoint>() : nullptr);
        });
}
}  // namespace

void PathHouseMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    PathGrid::Read(fields, ctx);
    LinkPoint(fields, "goOutPoint", ctx, goOutPoint);
    LinkPoint(fields, "takePoint", ctx, takePoint);
}

void PathHouseMgr::Awake() {
    s_inst.Reset(this);
    PathGrid::Awake();
}

void PathHouseMgr::OnDestroy() {
    // Cleared only if this grid is still the current one, so destroying an old grid does not
    // unhook a newer one.
    if (s_inst.get() == this) s_inst.Reset();
}

void PathOutMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    PathGrid::Read(fields, ctx);
    LinkPoints(fields, "spwanPoint", ctx, spwanPoint);
    LinkPoint(fields, "centerPoint", ctx, centerPoint);
    LinkPoint(fields, "doorPoint", ctx, doorPoint);
    LinkPoints(fields, "initPoint", ctx, initPoint);
}

void PathOutMgr::Awake() {
    s_inst.Reset(this);
    PathGrid::Awake();
}

void PathOutMgr::OnDestroy() {
    if (s_inst.get() == this) s_inst.Reset();
}

}  // namespace game
