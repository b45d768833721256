// What a decoration's name says it looks like: its shape and its material, from the words in the name.
#pragma once

#include <optional>
#include <string>

#include "Palette.h"

enum class LookShape { Any, Square, Round };
enum class Material { Pine, Wood, Bamboo, Rattan, Plastic, Rosewood, Jade, Stone, Steel, Lacquer, Gold };

struct DecorationLook {
    LookShape shape = LookShape::Any;
    std::optional<Material> material;
    bool folding = false;  // 折叠 / Folding: thin crossed steel legs

    // Reads the name (Chinese or English): "松木方桌" is square pine, "八仙桌" square, "玉石餐桌" jade.
    static DecorationLook FromName(const std::string& name);
    // The colours a material is drawn in.
    static Palette::Scheme SchemeOf(Material m);
    // The colours of a piece: the material's when the name gives one, else the chain place's.
    Palette::Scheme Scheme(int n) const { return material ? SchemeOf(*material) : Palette::Chain(n); }
};
