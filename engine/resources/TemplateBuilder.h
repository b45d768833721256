// Builds detached object trees from template JSON; links are resolved once every tree of the build exists.
//
// Object format (comments allowed in the files):
//   {"name": "Row", "tag": "", "active": true,
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [.5, .5], "pos": [x, y, z], "size": [w, h],
//             "scale": 1 | [x, y], "rotation": deg, "anchor": [x, y], "stretch": true},
//    "components": [{"type": "Image", ...the component's own fields...}],
//    "children": [objects...]}
// A child may pull in another template: {"template": "templates/Other", "name": "...", "tag": "...",
// "active": false, "rect": {...}} — the given fields override the other template's root; "components" and
// "children" given there are added after the other template's own. Links inside a nested template stay
// relative to that template's root.
// An unknown component type logs an error naming the type and the template; the object is built all the same.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/TemplateContext.h"

namespace engine {

class Template;

class TemplateBuilder {
public:
    // `source` names the file being built in log lines.
    explicit TemplateBuilder(std::string source);
    ~TemplateBuilder();

    // A template's tree, with its links relative to its root.
    std::unique_ptr<GameObject> BuildTemplate(const Template& tmpl);
    // A scene file root: links are absolute paths ("/Root/child"), looked up among the roots being built.
    std::unique_ptr<GameObject> BuildSceneRoot(const Json& object);

    // Resolves every link collected so far. Call once the trees are complete (before they enter the scene).
    void ResolveLinks();

    // One build makes at most this many objects (our largest template has about 500): past it the build
    // stops, logs the file and gives no tree, so a hostile file cannot take gigabytes.
    static constexpr size_t kMaxObjects = 50000;
    bool tooLarge() const { return tooLarge_; }

private:
    std::unique_ptr<GameObject> BuildObject(const Json& object, TemplateContext& ctx, const std::string& source,
                                            int depth);
    std::unique_ptr<GameObject> BuildNested(const Json& object, TemplateContext& outer, const std::string& source,
                                            int depth);
    void ReadObjectFields(GameObject& go, const Json& object, TemplateContext& ctx, const std::string& source,
                          int depth);
    TemplateContext& NewContext(const std::string& source);
    // Counts one more object; false (logged once) once the build is over kMaxObjects.
    bool CountObject(const std::string& source);

    std::string source_;
    std::vector<std::unique_ptr<TemplateContext>> contexts_;
    std::vector<GameObject*> sceneRoots_;
    std::vector<std::string> including_;  // files of the templates being built, outermost first
    TemplateContext* sceneContext_ = nullptr;
    size_t objects_ = 0;
    bool tooLarge_ = false;
};

}  // namespace engine
