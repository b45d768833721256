// QA rows for what the game holds in memory: the atlas pages up now.
#include <cstdio>
#include <string>

#include "QaConsole.h"
#include "engine/render/SpriteAtlas.h"

namespace {

std::string AtlasPages(QaConsole&, const QaConsole::Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: atlas-pages";
        return {};
    }
    auto atlas = engine::SpriteAtlas::Named("Image");
    if (!atlas) return "none";
    char out[64];
    std::snprintf(out, sizeof out, "%d %.1f", atlas->ResidentPages(), atlas->ResidentBytes() / (1024.0 * 1024.0));
    return out;
}

const bool registered = [] {
    QaConsole::AddExpression("atlas-pages", "atlas-pages",
                             "the atlas pages holding pixels now and their size: PAGES MEGABYTES", AtlasPages);
    return true;
}();

}  // namespace
