// QA rows for what the game holds in memory and draws: the atlas pages up now, the items a frame draws.
#include <cstdio>
#include <string>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameSession.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/render/SpriteAtlas.h"

namespace {

// Answers with two numbers parted by a blank, or "none" when there is no atlas called Image. The
// missing atlas is an answer and not a failure, so error stays empty for it.
std::string AtlasPages(QaConsole&, const QaConsole::Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: atlas-pages";
        return {};
    }
    auto atlas = engine::SpriteAtlas::Named("Image");
    if (!atlas) return "none";
    char out[64];
    // The divisor is a double, so the megabytes keep their fraction: 3 pages holding 6815744 bytes
    // print as "3 6.5".
    std::snprintf(out, sizeof out, "%d %.1f", atlas->ResidentPages(), atlas->ResidentBytes() / (1024.0 * 1024.0));
    return out;
}

// The count comes out of DrawShot: its callback copies the renderer's number into drawn. When
// DrawShot returns false the row fails, so the starting 0 is not passed off as a count.
std::string DrawItems(QaConsole& qa, const QaConsole::Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: draw-items";
        return {};
    }
    engine::GameSession* session = qa.app().session();
    if (!session) {
        error = "the game is not running";
        return {};
    }
    int drawn = 0;
    if (!QaCommands::DrawShot(*session, [&](const engine::FrameRenderer& r) { drawn = r.lastDrawnItemCount(); })) {
        error = "no software renderer";
        return {};
    }
    return std::to_string(drawn);
}

std::string Drawn(QaConsole& qa, const QaConsole::Args& a, std::string& error) {
    if (a.size() != 1) {
        error = "usage: drawn PATH";
        return {};
    }
    engine::GameSession* session = qa.app().session();
    if (!session) {
        error = "the game is not running";
        return {};
    }
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    // go is null when the path finds nothing, so a wrong path and an object without a Graphic end
    // in the same error below.
    const engine::Graphic* graphic = go ? go->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic) {
        error = "no graphic at '" + a[0] + "'";
        return {};
    }
    bool drew = false;
    // The renderer is asked about this one Graphic by its pointer, so the lookup has to come
    // before the shot.
    if (!QaCommands::DrawShot(*session, [&](const engine::FrameRenderer& r) { drew = r.LastFrameDrew(graphic); })) {
        error = "no software renderer";
        return {};
    }
    return drew ? "true" : "false";
}

// Initialising this constant runs the lambda, which is what adds the rows to the console; nothing
// here reads the value.
const bool registered = [] {
    QaConsole::AddExpression("drawn", "drawn PATH",
                             "true when the current frame draws PATH's graphic (not hidden, not under a full-screen "
                             "opaque backdrop), else false",
                             Drawn);
    QaConsole::AddExpression("draw-items", "draw-items",
                             "how many items the current frame draws (what a full-screen opaque backdrop hides "
                             "is not drawn)",
                             DrawItems);
    QaConsole::AddExpression("atlas-pages", "atlas-pages",
                             "the atlas pages holding pixels now and their size: PAGES MEGABYTES", AtlasPages);
    return true;
}();

}  // namespace
