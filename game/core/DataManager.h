// The model registry: creates every model once, loads them in registration order, hands them out by type.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/Modle.h"
#include "game/core/TypeName.h"

namespace game {

class DataManager {
public:
    // Creates the game's models in their fixed order (ModleList), loads them, then runs the after-load steps.
    // Runs once: models are never reloaded.
    static void Init();

    // Registers a model under its type's bare name (TypeNameOf<T>). A second model under the same name is a
    // programming error and throws. Returns the registered model.
    template <class T>
    static T* AddModle(std::unique_ptr<T> model = std::make_unique<T>()) {
        T* raw = model.get();
        Register(TypeNameOf<T>(), std::move(model));
        return raw;
    }

    // Calls Init() on every registered model in registration order. Later models may read earlier ones
    // (decoration slots read decorations, outfits read staff). A model whose Init throws stops the load with
    // a StartupError naming the model and the cause (for a record set, its file).
    static void LoadData();

    // The model registered for T; throws "modle not exist ->>" + the bare type name when there is none.
    // Never returns null.
    template <class T>
    static T* GetModle() {
        const std::string& name = TypeNameOf<T>();
        Modle* m = Find(name);
        if (!m) throw std::runtime_error("modle not exist ->>" + name);
        T* t = dynamic_cast<T*>(m);
        // Two classes with one bare name in different namespaces would collide here.
        if (!t) throw std::logic_error("modle type mismatch ->>" + name);
        return t;
    }

    static bool HasModle(const std::string& name) { return Find(name) != nullptr; }
    // Names in registration (= load) order.
    static std::vector<std::string> ModleNames();

    // Drops every model. The game never does this; tests and a full restart do.
    static void Clear();

private:
    static void Register(const std::string& name, std::unique_ptr<Modle> model);
    static Modle* Find(const std::string& name);

    struct Entry {
        std::string name;
        std::unique_ptr<Modle> modle;
    };
    // A vector keeps insertion order (load order matters); the index answers lookups by name.
    static inline std::vector<Entry> modles_;
    static inline std::unordered_map<std::string, size_t> index_;
    static inline bool hasInit_ = false;
};

}  // namespace game
