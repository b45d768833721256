// Resource loading from the resource root folder (build/res/, filled from content/): text assets, JSON,
// cached object templates, instantiating templates under a parent, and building the scene file.
//
// Paths are relative to the root and usually have no extension, as the game names them ("templates/PanelTip",
// "TemplatePath"): the exact name is tried first, then name + ".json", then name + ".txt". Absolute paths and
// ".." are refused so content cannot reach outside the root. See TemplateBuilder.h for the template format.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace engine {

class GameObject;
class Scene;
class Template;

class Resources {
public:
    // The resource root. Changing it drops the template cache.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file a resource path names, if one exists under the root.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
    static bool Exists(const std::string& path) { return Resolve(path).has_value(); }

    // A text asset as UTF-8 (a leading byte-order mark is dropped); nullopt when missing (no log line, so
    // callers choose their own message) or over kMaxTextBytes (logged).
    static std::optional<std::string> LoadText(const std::string& path);
    // Files past this size are refused (logged with their path): far beyond any real template or scene.
    static constexpr std::uintmax_t kMaxTextBytes = 4u << 20;
    // JSON with comments allowed; nullopt when missing or malformed (malformed files log an error).
    static std::optional<Json> LoadJson(const std::string& path);

    // A parsed template, cached for the run; nullptr when missing or malformed (logged).
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    static void ClearCache();

    // Builds the template's tree detached from any scene, links resolved. nullptr when the template is missing.
    static std::unique_ptr<GameObject> BuildTree(const std::string& templatePath);
    static std::unique_ptr<GameObject> BuildTree(const Template& tmpl);
    // Builds the template and adds it under parent (nullptr = a root of the current scene); Awake and OnEnable
    // run as it enters the scene. The root keeps the template's name. nullptr when the template is missing or
    // there is no scene.
    static GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

    // Builds the roots of a scene file ({"roots": [objects]}, or a bare list of objects) into the scene; links
    // in it are absolute paths. Returns false (logged) when the file is missing or malformed.
    static bool BuildScene(const std::string& scenePath, Scene& scene);
    static bool BuildScene(const Json& sceneJson, const std::string& source, Scene& scene);
};

}  // namespace engine
