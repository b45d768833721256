// The list of sprites the atlas will hold, in a stable order, unique by name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "SpriteDef.h"

class SpriteCatalog {
public:
    // Adds a sprite; a later definition of the same name replaces the earlier one (data beats defaults).
    void Add(SpriteDef def);
    // Adds the sprite and a list icon drawn from the same recipe, fitted into size x size.
    void AddWithIcon(const SpriteDef& def, const std::string& iconName, int size = 112);
    static SpriteDef MakeIcon(const SpriteDef& src, const std::string& iconName, int size);
    // The same recipe stored k times smaller (borders too); the engine stretches it back where needed.
    static SpriteDef Shrink(SpriteDef def, double k);
    // A copy of an existing sprite under another name (same recipe); false if `from` is unknown.
    bool Alias(const std::string& name, const std::string& from);

    bool Has(const std::string& name) const { return index_.count(name) != 0; }
    const SpriteDef* Find(const std::string& name) const;
    const std::vector<SpriteDef>& All() const { return sprites_; }
    std::vector<SpriteDef>& Mutable() { return sprites_; }
    size_t Size() const { return sprites_.size(); }

private:
    std::vector<SpriteDef> sprites_;
    std::unordered_map<std::string, size_t> index_;
};
