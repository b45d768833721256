// Instantiates every shipped template (TemplatePath entries, staff outfits, visitors) and drives the character animators.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using engine::Animator;
using engine::GameObject;
using engine::Image;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

// An empty path marks a table line that had no TAB.
struct Entry {
    std::string name, path;
};

// The template path table as the game reads it: name TAB path, further fields ignored, empty lines skipped.
// The copy step currently puts the table in templates/ while the game asks for it at the root; either is
// accepted here, and an entry is found from the root first, then beside the table.
struct PathTable {
    std::string folder;  // "" or "templates/"
    std::vector<Entry> entries;
    bool found = false;

    static PathTable Load() {
        PathTable t;
        // The root comes first and the break below ends the search, so when both places hold a
        // table only the root one is read.
        for (std::string folder : {"", "templates/"}) {
            auto text = Resources::LoadText(folder + "TemplatePath");
            if (!text) continue;
            t.found = true;
            t.folder = folder;
            std::istringstream in(*text);
            for (std::string line; std::getline(in, line);) {
                // getline leaves the carriage return of a Windows line ending; it has to go before
                // the empty test, or a blank line would become an entry.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty()) continue;
                size_t tab = line.find('\t');
                if (tab == std::string::npos) {
                    // Kept with an empty path instead of being dropped, so that the path test can
                    // fail and show the line.
                    t.entries.push_back({line, ""});
                    continue;
                }
                size_t end = line.find('\t', tab + 1);
                // For "a<TAB>b<TAB>c", tab is 1 and end is 3, so the path is substr(2, 1), "b".
                // Without a second TAB the count is npos and the path runs to the end of the line.
                t.entries.push_back({line.substr(0, tab), line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1)});
            }
            break;
        }
        return t;
    }
    // Gives the path that can be passed to Instantiate, or "" when the resource is in neither
    // place. With the table at the root the folder is empty and there is no second place to try.
    std::string Resolve(const std::string& path) const {
        if (Resources::Exists(path)) return path;
        if (!folder.empty() && Resources::Exists(folder + path)) return folder + path;
        return "";
    }
};

nlohmann::json Baked(const std::string& table) {
    std::ifstream in(fs::path(LK_RES_DIR) / "Data" / "CH" / (table + ".json"));
    // Gives null when the file can't be opened and a discarded value when it doesn't parse.
    // Neither is an array, so one is_array() check catches both.
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// Every template file in a folder of the resource root, as resource paths without extension.
std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> out;
    const fs::path dir = fs::path(LK_RES_DIR) / folder;
    // An absent folder gives an empty list, which the tests that use it treat as a failure.
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of builds and reports the same from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string ErrorLines(const LogCapture& log) {
    std::string out;
    for (const auto& l : log.lines())
        if (l.level == LogLevel::Error) out += "\n    " + l.text;
    return out;
}

class TemplatesTest : public ::testing::Test {
protected:
    // Must stay declared before layer: members are initialised in order, and layer's initialiser
    // creates its object in this game's scene.
    lk_test::HeadlessGame game;
    // Characters and windows always live under a canvas (rooms, UI layers).
    GameObject* layer = [this] {
        GameObject* g = game.scene().CreateObject("Layer");
        g->AddComponent<engine::Canvas>();
        return g;
    }();

    // Instantiates a template and checks the two things every layout file must get right.
    GameObject* Build(const std::string& path, const std::string& expectedName) {
        // Created before Instantiate so that errors logged while building are seen, and anew for
        // each call so that they are charged to the right template.
        LogCapture log;
        GameObject* go = game.Instantiate(path, layer);
        // Only EXPECT is used, so a failed template is reported and the caller's loop goes on; the
        // result may then be null.
        EXPECT_TRUE(go) << path << ": not built";
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << path << ":" << ErrorLines(log);
        if (go) {
            EXPECT_EQ(go->name(), expectedName) << path << ": root name";
        }
        return go;
    }
};

TEST_F(TemplatesTest, EveryTemplatePathEntryBuildsWithoutErrors) {
    PathTable table = PathTable::Load();
    ASSERT_TRUE(table.found) << "no TemplatePath under " << LK_RES_DIR;
    ASSERT_FALSE(table.entries.empty());
    std::set<std::string> seen;
    for (const auto& e : table.entries) {
        SCOPED_TRACE("TemplatePath entry " + e.name);
        // insert() gives false in second when the name is already there.
        EXPECT_TRUE(seen.insert(e.name).second) << "repeated name " << e.name;
        // A line without TAB ends the whole test, while an unresolved path below only fails its
        // own entry.
        ASSERT_FALSE(e.path.empty()) << "line without TAB: " << e.name;
        std::string path = table.Resolve(e.path);
        EXPECT_FALSE(path.empty()) << e.name << " -> " << e.path << ": no such resource";
        if (!path.empty()) Build(path, e.name);
    }
}

TEST_F(TemplatesTest, EveryOutfitAndVisitorTemplateBuildsWithoutErrors) {
    for (const char* folder : {"templates/Cloth", "templates/visitors"}) {
        auto paths = TemplatesIn(folder);
        EXPECT_FALSE(paths.empty()) << folder << " holds no templates";
        // These folders are read directly and not through the path table, so the root object has
        // to carry the file's own name.
        for (const auto& p : paths) Build(p, fs::path(p).filename().string());
    }
    // The loop above is content with any one file in the folder; these four must be there by name.
    for (const char* visitor : {"caishen", "checker", "thief", "saleman"})
        EXPECT_TRUE(Resources::Exists(std::string("templates/visitors/") + visitor)) << visitor;
}

TEST_F(TemplatesTest, EveryGuestKindAndOutfitInTheDataHasItsTemplate) {
    const auto guests = Baked("Guest"), cloth = Baked("Cloth"), staff = Baked("Staff");
    ASSERT_TRUE(guests.is_array() && cloth.is_array() && staff.is_array()) << "run the bake step";
    PathTable table = PathTable::Load();
    std::map<std::string, std::string> listed;
    // With a repeated name the last line wins; the repetition itself is reported by the path entry
    // test.
    for (const auto& e : table.entries) listed[e.name] = e.path;

    std::vector<std::string> missing;
    for (const auto& g : guests) {
        std::string res = g.at("res");
        auto it = listed.find(res);
        // Tells a guest without a table line from one whose line leads to no resource. If no table
        // was found, every guest lands in the first case.
        if (it == listed.end()) missing.push_back("guest " + res + ": no TemplatePath line");
        else if (table.Resolve(it->second).empty()) missing.push_back("guest " + res + ": " + it->second + " missing");
    }
    // The same id can appear in Cloth and in several Staff rows; the set has it checked and
    // reported once.
    std::set<std::string> outfits;
    for (const auto& c : cloth) outfits.insert(c.at("id").get<std::string>());
    for (const auto& s : staff)
        for (const char* f : {"defaultCloth", "cloth"})
            if (!s.at(f).get<std::string>().empty()) outfits.insert(s.at(f).get<std::string>());
    // Outfits are looked up by id in their fixed folder, not through the path table as guests are.
    for (const auto& id : outfits)
        if (!Resources::Exists("templates/Cloth/" + id)) missing.push_back("outfit " + id + ": templates/Cloth/" + id + " missing");
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "templates missing:" << list;
}

// What the game switches on each kind of character body.
struct Kind {
    std::string what;
    std::vector<std::string> paths;
    // Bools are switched on and off again by CheckBody, triggers are only fired. Each must start a
    // clip that carries its name.
    std::vector<std::string> bools, triggers;
    bool ownDrawingOrder = false;  // the game lets it override its parent's drawing order
};

std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    // All guests share the same five flags, so every guest template must have a clip for each of
    // them.
    Kind guests{"guest", {}, {"walk", "idleU", "idleD", "eatU", "eatD"}, {}, true};
    for (const auto& g : Baked("Guest")) guests.paths.push_back("templates/characters/" + g.at("res").get<std::string>());
    kinds.push_back(guests);
    // Taken from the folder and not from the data, so a new outfit file is checked without a
    // change here.
    kinds.push_back({"staff outfit", TemplatesIn("templates/Cloth"), {"walk", "work", "work1", "work2"}, {}});
    kinds.push_back({"god of wealth", {"templates/visitors/caishen"}, {"walk", "saqian"}, {}, true});
    kinds.push_back({"inspector", {"templates/visitors/checker"}, {"walk", "work"}, {}, true});
    kinds.push_back({"thief", {"templates/visitors/thief"}, {"run"}, {"steal"}});
    kinds.push_back({"seed seller", {"templates/visitors/saleman"}, {"walk"}, {}});
    return kinds;
}

const engine::AnimationClip* Clip(const Animator& a, const std::string& name) {
    for (const auto& c : a.clips())
        if (c.name == name) return &c;
    // The caller must handle null, which is the result when no clip has the name.
    return nullptr;
}

// One character body: Animator on the root driving the Image "Body", feet pivot, native size, and each
// flag or trigger the game uses starting a clip of its own that shows its first frame.
void CheckBody(lk_test::HeadlessGame& game, GameObject* layer, const Kind& kind, const std::string& path) {
    GameObject* go = game.Instantiate(path, layer);
    // ASSERT leaves only this function, so the caller carries on with the next character.
    ASSERT_TRUE(go);
    auto* anim = go->GetComponent<Animator>();
    GameObject* body = go->FindChild("Body");
    // A missing "Body" gives a null image, so the single check below covers both the child and its
    // component.
    Image* image = body ? body->GetComponent<Image>() : nullptr;
    ASSERT_TRUE(anim && image) << "needs an Animator on the root and an Image child \"Body\"";
    EXPECT_EQ(anim->target.get(), image) << "the animator drives another image";
    if (kind.ownDrawingOrder) {
        EXPECT_TRUE(go->GetComponent<engine::Canvas>()) << "needs a Canvas for its drawing order";
    }

    // Feet on the object's position, frames at their native size.
    EXPECT_FLOAT_EQ(go->rect().pivot.x, 0.5f);
    // The horizontal pivot must be the exact middle, but the vertical one may lie between 0.033
    // and 0.053.
    EXPECT_NEAR(go->rect().pivot.y, 0.043f, 0.01f);
    ASSERT_TRUE(image->sprite()) << "Body has no sprite";
    // Width and height are compared exactly, so a body that scales its sprite fails. The check
    // above has to come first, as the sprite is dereferenced here.
    EXPECT_EQ(body->rect().Size().x, image->sprite()->w);
    EXPECT_EQ(body->rect().Size().y, image->sprite()->h);

    // Goes through every clip, including those that no flag below starts. frames and frameNames
    // run in parallel, so a frame without a sprite can be reported by the name it asked for.
    for (const auto& c : anim->clips())
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_TRUE(c.frames[i]) << "clip " << c.name << ": no sprite " << c.frameNames[i];

    // A step of zero time lets the animator choose its clip without moving on in it, which is why
    // check can expect the first frame.
    anim->Advance(0);
    EXPECT_NE(anim->CurrentClip(), "") << "nothing plays without a flag";
    auto check = [&](const std::string& flag, bool trigger) {
        const engine::AnimationClip* playing = Clip(*anim, anim->CurrentClip());
        ASSERT_TRUE(playing) << flag << ": no clip plays";
        // The clip must be bound to this very flag; one that merely happens to be playing, such as
        // the default clip, doesn't pass.
        EXPECT_EQ(trigger ? playing->triggerName : playing->boolName, flag) << flag << " plays " << playing->name;
        // A clip without frames has no frames[0] to compare, so only its flag is checked.
        if (!playing->frames.empty()) {
            EXPECT_EQ(image->sprite(), playing->frames[0]) << flag;
        }
    };
    for (const auto& flag : kind.bools) {
        anim->SetBool(flag, true);
        anim->Advance(0);
        check(flag, false);
        // Cleared and advanced before the next flag, so each one is tested alone and an earlier
        // flag can't decide which clip plays.
        anim->SetBool(flag, false);
        anim->Advance(0);
    }
    // Runs after all bools are off again, so the trigger alone has to start the clip.
    for (const auto& t : kind.triggers) {
        anim->SetTrigger(t);
        anim->Advance(0);
        check(t, true);
    }
}

TEST_F(TemplatesTest, CharacterFlagsPlayTheirSpriteFramesOnTheBody) {
    for (const Kind& kind : Kinds()) {
        // With no paths the loop below would check nothing and still pass, for example when the
        // guest table is absent.
        EXPECT_FALSE(kind.paths.empty()) << kind.what;
        for (const auto& path : kind.paths) {
            SCOPED_TRACE(kind.what + " " + path);
            CheckBody(game, layer, kind, path);
        }
    }
}

}  // namespace
