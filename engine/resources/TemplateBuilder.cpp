// Template tree building: objects, rects, components by registered type name, nested templates, links.
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {
// A list field, or an empty list for a field of the wrong kind. Both arms are references: a conditional
// mixing a reference and a temporary would copy the list (and everything under it) at every level.
const Json& ListOrEmpty(const Json& field) {
    static const Json empty = Json::array();
    return field.is_array() ? field : empty;
}
}  // namespace

namespace {

// A template that (indirectly) includes itself would never end.
constexpr int kMaxNesting = 16;

// "templates/Box" and "templates/Box.json" are one template: compare the files.
std::string FileOf(const std::string& templatePath) {
    auto file = Resources::Resolve(templatePath);
    return file ? file->lexically_normal().string() : templatePath;
}

std::string StringField(const Json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}

void ReadGuarded(Component& c, const Json& fields, TemplateContext& ctx, const std::string& source,
                 const GameObject& go, const std::string& type) {
    try {
        c.Read(fields, ctx);
    } catch (const std::exception& e) {
        Log::Errorf("template '{}': {} on '{}' could not read its fields: {}", source, type, go.Path(), e.what());
    }
}

}  // namespace

TemplateBuilder::TemplateBuilder(std::string source) : source_(std::move(source)) {}
TemplateBuilder::~TemplateBuilder() = default;

bool TemplateBuilder::CountObject(const std::string& source) {
    if (tooLarge_) return false;
    if (++objects_ <= kMaxObjects) return true;
    tooLarge_ = true;
    Log::Errorf("template '{}' builds more than {} objects (at '{}'); nothing of it was built", source_, kMaxObjects,
                source);
    return false;
}

TemplateContext& TemplateBuilder::NewContext(const std::string& source) {
    contexts_.push_back(std::make_unique<TemplateContext>());
    contexts_.back()->setSource(source);
    return *contexts_.back();
}

std::unique_ptr<GameObject> TemplateBuilder::BuildTemplate(const Template& tmpl) {
    TemplateContext& ctx = NewContext(tmpl.path());
    if (!tmpl.json().is_object()) {
        Log::Errorf("template '{}' is not a JSON object", tmpl.path());
        return nullptr;
    }
    if (!CountObject(tmpl.path())) return nullptr;
    auto root = std::make_unique<GameObject>(tmpl.name());
    ctx.setRoot(root.get());
    including_.push_back(FileOf(tmpl.path()));
    ReadObjectFields(*root, tmpl.json(), ctx, tmpl.path(), 0);
    including_.pop_back();
    if (tooLarge_) return nullptr;
    return root;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildSceneRoot(const Json& object) {
    if (!sceneContext_) sceneContext_ = &NewContext(source_);
    auto root = BuildObject(object, *sceneContext_, source_, 0);
    if (tooLarge_) return nullptr;
    if (root) sceneRoots_.push_back(root.get());
    return root;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildObject(const Json& object, TemplateContext& ctx,
                                                         const std::string& source, int depth) {
    if (!object.is_object()) {
        Log::Errorf("template '{}': an object entry is not a JSON object", source);
        return nullptr;
    }
    if (!CountObject(source)) return nullptr;
    if (object.contains("template")) return BuildNested(object, ctx, source, depth);
    auto go = std::make_unique<GameObject>(StringField(object, "name", "GameObject"));
    ReadObjectFields(*go, object, ctx, source, depth);
    return go;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildNested(const Json& object, TemplateContext& outer,
                                                         const std::string& source, int depth) {
    std::string path = StringField(object, "template", "");
    std::unique_ptr<GameObject> go;
    if (depth >= kMaxNesting) {
        Log::Errorf("template '{}': templates nest too deep at '{}' (does it include itself?)", source, path);
    } else if (auto tmpl = Resources::LoadTemplate(path)) {
        std::string file = FileOf(tmpl->path());
        if (std::find(including_.begin(), including_.end(), file) != including_.end()) {
            // Each repeat would build the whole loop again: with two of them the tree doubles per level.
            Log::Errorf("template '{}': templates nest too deep at '{}' (it includes itself)", source, path);
        } else {
            including_.push_back(file);
            TemplateContext& inner = NewContext(tmpl->path());
            if (tmpl->json().is_object() && !tmpl->json().contains("template")) {
                go = std::make_unique<GameObject>(tmpl->name());
                inner.setRoot(go.get());
                ReadObjectFields(*go, tmpl->json(), inner, tmpl->path(), depth + 1);
            } else {
                go = BuildObject(tmpl->json(), inner, tmpl->path(), depth + 1);
                if (go) inner.setRoot(go.get());
            }
            including_.pop_back();
        }
    } else {
        Log::Errorf("template '{}': nested template '{}' not found", source, path);
    }
    // Keep an empty stand-in so the paths of the outer template still hold.
    if (!go) go = std::make_unique<GameObject>(StringField(object, "name", "GameObject"));
    // The outer template's own fields override the nested root; their links are the outer template's. The
    // "template" field itself is not an object field, so the entry is read as it is (a copy here would copy
    // the whole subtree once per level).
    ReadObjectFields(*go, object, outer, source, depth + 1);
    return go;
}

void TemplateBuilder::ReadObjectFields(GameObject& go, const Json& object, TemplateContext& ctx,
                                       const std::string& source, int depth) {
    if (auto it = object.find("name"); it != object.end() && it->is_string()) go.setName(it->get<std::string>());
    if (auto it = object.find("tag"); it != object.end() && it->is_string()) go.setTag(it->get<std::string>());
    if (auto it = object.find("active"); it != object.end() && it->is_boolean()) go.SetActive(it->get<bool>());
    if (auto it = object.find("rect"); it != object.end() && it->is_object())
        ReadGuarded(go.rect(), *it, ctx, source, go, "RectTransform");
    if (auto it = object.find("components"); it != object.end()) {
        if (!it->is_array()) Log::Errorf("template '{}': components of '{}' are not a list", source, go.Path());
        for (const Json& c : ListOrEmpty(*it)) {
            std::string type = c.is_object() ? StringField(c, "type", "") : "";
            if (type.empty()) {
                Log::Errorf("template '{}': a component of '{}' has no type", source, go.Path());
                continue;
            }
            if (type == "RectTransform") {
                ReadGuarded(go.rect(), c, ctx, source, go, type);
                continue;
            }
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                Log::Errorf("unknown component type '{}' in template '{}' (object '{}')", type, source, go.Path());
                continue;
            }
            Component* raw = go.AttachComponent(std::move(comp));
            ReadGuarded(*raw, c, ctx, source, go, type);
        }
    }
    if (auto it = object.find("children"); it != object.end()) {
        if (!it->is_array()) Log::Errorf("template '{}': children of '{}' are not a list", source, go.Path());
        for (const Json& ch : ListOrEmpty(*it)) {
            if (auto child = BuildObject(ch, ctx, source, depth)) go.AddChild(std::move(child));
            if (tooLarge_) return;
        }
    }
}

void TemplateBuilder::ResolveLinks() {
    // The trees of a build that stopped are gone: their links point nowhere.
    if (tooLarge_) return;
    if (sceneContext_) sceneContext_->setDetachedRoots(sceneRoots_);
    // A link callback may not add contexts, but index anyway: resolving is cheap and order is creation order.
    for (size_t i = 0; i < contexts_.size(); ++i) contexts_[i]->ResolveLinks();
}

}  // namespace engine
