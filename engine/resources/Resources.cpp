// Resource root, text and JSON assets, the template cache and the builders' entry points.
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine {
namespace {

// Turns relative resource names into files under one root folder, and those into text, JSON,
// templates and finally object trees. Each stage leans on the one before: a template load goes
// through LoadJson, LoadText and Resolve, and a failure travels back as an empty optional or a
// null pointer. The root and the template cache live in one process-wide state without a lock, so
// callers must not use it from several threads at once.
struct ResourceState {
    std::filesystem::path root = "res";
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
};

ResourceState& State() {
    static ResourceState s;
    return s;
}

// Judges the path by its spelling alone, so "a/../b" is refused even though it would stay inside
// the root. The root-name test also catches Windows paths such as "C:x", which do not count as
// absolute.
bool IsSafe(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
    // Cache keys are relative paths, so entries from the old root would otherwise answer for the
    // new one.
    State().templates.clear();
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path) {
    std::filesystem::path rel(path);
    if (!IsSafe(rel)) {
        if (!path.empty()) Log::Errorf("resource path '{}' is outside the resource folder", path);
        return std::nullopt;
    }
    std::error_code ec;
    // The exact name wins, then .json, then .txt: "ui/menu" is tried as ui/menu, ui/menu.json and
    // ui/menu.txt. A folder of that name is passed over.
    for (const char* ext : {"", ".json", ".txt"}) {
        std::filesystem::path full = Root() / (path + ext);
        if (std::filesystem::is_regular_file(full, ec)) return full;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    // Our largest template is a few hundred KB; a file far past that is a mistake or hostile, and its parse
    // alone would take many times its size in memory.
    std::error_code ec;
    std::uintmax_t bytes = std::filesystem::file_size(*file, ec);
    // The limit is inclusive. When the size cannot be read, the open below decides instead.
    if (!ec && bytes > kMaxTextBytes) {
        Log::Errorf("resource '{}' ({}) is {} bytes; a template, scene or text may be at most {}", path,
                    file->string(), bytes, kMaxTextBytes);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Drops a UTF-8 byte order mark, so the text begins with its first real character.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<Json> Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    try {
        return ParseJsonWithComments(*text);
    } catch (const std::exception& e) {
        Log::Errorf("resource '{}' is not valid JSON: {}", path, e.what());
        return std::nullopt;
    }
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto& cache = State().templates;
    // A hit never looks at the disk: an edited file shows up only after ClearCache or SetRoot.
    // Failed loads are not stored, so they are tried again.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // Checked separately because LoadJson returns empty without a log line when the file is
    // missing.
    if (!Exists(path)) {
        Log::Errorf("template '{}' not found under '{}'", path, Root().string());
        return nullptr;
    }
    auto json = LoadJson(path);
    if (!json) return nullptr;
    if (!json->is_object()) {
        Log::Errorf("template '{}' is not a JSON object", path);
        return nullptr;
    }
    auto tmpl = std::make_shared<const Template>(path, std::move(*json));
    cache.emplace(path, tmpl);
    return tmpl;
}

void Resources::ClearCache() { State().templates.clear(); }

std::unique_ptr<GameObject> Resources::BuildTree(const Template& tmpl) {
    TemplateBuilder builder(tmpl.path());
    auto tree = builder.BuildTemplate(tmpl);
    // Runs only once the whole tree exists.
    builder.ResolveLinks();
    return tree;
}

std::unique_ptr<GameObject> Resources::BuildTree(const std::string& templatePath) {
    auto tmpl = LoadTemplate(templatePath);
    return tmpl ? BuildTree(*tmpl) : nullptr;
}

GameObject* Resources::Instantiate(const Template& tmpl, GameObject* parent) {
    // The parent's scene comes first, then the current one. A parent outside any scene is still
    // enough, since the tree just hangs under it.
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::Current();
    if (!scene && !parent) {
        Log::Errorf("cannot instantiate '{}': there is no scene", tmpl.path());
        return nullptr;
    }
    auto tree = BuildTree(tmpl);
    if (!tree) return nullptr;
    if (parent) return parent->AddChild(std::move(tree));
    return scene->Add(std::move(tree));
}

GameObject* Resources::Instantiate(const std::string& templatePath, GameObject* parent) {
    // This shared pointer keeps the template alive during the build, even if the cache is cleared
    // meanwhile.
    auto tmpl = LoadTemplate(templatePath);
    return tmpl ? Instantiate(*tmpl, parent) : nullptr;
}

// Accepts a bare array or an object with a "roots" array. Roots that yield no tree are skipped,
// and an empty list still succeeds.
bool Resources::BuildScene(const Json& sceneJson, const std::string& source, Scene& scene) {
    const Json* roots = nullptr;
    if (sceneJson.is_array()) roots = &sceneJson;
    else if (sceneJson.is_object() && sceneJson.contains("roots") && sceneJson["roots"].is_array())
        roots = &sceneJson["roots"];
    if (!roots) {
        Log::Errorf("scene '{}' has no list of roots", source);
        return false;
    }
    TemplateBuilder builder(source);
    std::vector<std::unique_ptr<GameObject>> built;
    for (const Json& r : *roots) {
        if (auto tree = builder.BuildSceneRoot(r)) built.push_back(std::move(tree));
        // Leaving here destroys the trees built so far; the scene has not been touched yet.
        if (builder.tooLarge()) return false;
    }
    builder.ResolveLinks();
    scene.AddRoots(std::move(built));
    return true;
}

bool Resources::BuildScene(const std::string& scenePath, Scene& scene) {
    if (!Exists(scenePath)) {
        Log::Errorf("scene '{}' not found under '{}'", scenePath, Root().string());
        return false;
    }
    auto json = LoadJson(scenePath);
    if (!json) return false;
    return BuildScene(*json, scenePath, scene);
}

}  // namespace engine
