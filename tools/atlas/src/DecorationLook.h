// What a decoration's name says it looks like: its shape and its material, from the words in the name.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

    // Pieces other than tables take their colours from a chain place (1..10). For a slot's chain of names this
    // gives each its place, moved to the place whose scheme is the named material (红木 rosewood is place 7)
    // when no other decoration of the chain is drawn there, so a chain never shows one picture twice.
    // `kitchen`: the kitchen's pieces turn to steel from place 5 on, so 不锈钢 goes there.
    static std::vector<int> ChainPlaces(const std::vector<std::string>& names, bool kitchen);
};
