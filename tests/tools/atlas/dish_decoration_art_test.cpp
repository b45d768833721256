// Tests that dish and decoration pictures show what the data names: every dish has a picture of its own, and a
// table's shape and material follow the words of its name.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ArtRecipes.h"
#include "AtlasBuilder.h"
#include "DecorationLook.h"
#include "DishArt.h"
#include "GameData.h"
#include "NameRules.h"
#include "SpriteCatalog.h"

namespace fs = std::filesystem;

namespace {
// The baked record sets when the build has baked them, else the fixture (no dishes) plus the built-in menu.
GameData LoadData() {
    GameData data;
    std::string err;
    const std::string baked = LK_BAKED_DATA_DIR;
    const std::string dir = fs::is_directory(baked) ? baked : std::string(LK_ATLAS_FIXTURES) + "/Data/CH";
    EXPECT_TRUE(data.Load(dir, err)) << err;
    if (data.dishes.empty()) data.dishes = DishArt::Known();
    return data;
}

SpriteCatalog Build(const GameData& data) {
    SpriteCatalog c;
    std::vector<std::string> unknown, warnings;
    ArtRecipes::Build(c, GameData::Defaults(), &data, unknown, warnings, false);
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    return c;
}

bool SamePixels(cairo_surface_t* a, cairo_surface_t* b) {
    if (cairo_image_surface_get_width(a) != cairo_image_surface_get_width(b) ||
        cairo_image_surface_get_height(a) != cairo_image_surface_get_height(b))
        return false;
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
    return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes) == 0;
}

// ARGB32 is premultiplied; returns straight 0..255 channels.
struct Px {
    int r, g, b, a;
};
Px PixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t v;
    std::memcpy(&v, row + x * 4, 4);
    const int a = static_cast<int>(v >> 24);
    auto un = [a](uint32_t c) { return a == 0 ? 0 : static_cast<int>(c * 255 / static_cast<uint32_t>(a)); };
    return {un((v >> 16) & 0xff), un((v >> 8) & 0xff), un(v & 0xff), a};
}
}  // namespace

TEST(DishArt, EveryDishHasAPictureOfItsOwn) {
    const GameData data = LoadData();
    ASSERT_GE(data.dishes.size(), 48u);
    SpriteCatalog c = Build(data);
    std::string missing;
    for (const auto& d : data.dishes)
        if (!c.Has(DishArt::SpriteName(d.id))) missing += "  no picture for dish " + d.id + "\n";
    EXPECT_EQ(missing, "");

    AtlasBuilder b(c);
    b.Render(8);
    std::vector<const RenderedSprite*> dishes;
    for (const auto& s : b.Sprites())
        if (s.def->name.rfind("dish_", 0) == 0) dishes.push_back(&s);
    ASSERT_EQ(dishes.size(), data.dishes.size());
    std::string same;
    for (size_t i = 0; i < dishes.size(); ++i)
        for (size_t j = i + 1; j < dishes.size(); ++j)
            if (SamePixels(dishes[i]->surface, dishes[j]->surface))
                same += "  " + dishes[i]->def->name + " and " + dishes[j]->def->name + " look the same\n";
    EXPECT_EQ(same, "");
}

// A dish the art has no recipe for still gets a picture, and one that differs from another new dish's.
TEST(DishArt, NewDishesAreDrawnFromTheirNames) {
    GameData data = LoadData();
    data.dishes = {{"new_a", "红烧牛肉面"}, {"new_b", "酸菜鱼"}, {"new_c", "菊花茶"}, {"new_d", "小炒"}, {"new_e", "小炒二"}};
    SpriteCatalog c = Build(data);
    AtlasBuilder b(c);
    b.Render(4);
    std::map<std::string, cairo_surface_t*> got;
    for (const auto& s : b.Sprites())
        if (s.def->name.rfind("dish_new_", 0) == 0) got[s.def->name] = s.surface;
    ASSERT_EQ(got.size(), 5u);
    EXPECT_FALSE(SamePixels(got["dish_new_d"], got["dish_new_e"]));  // same words, other id
    EXPECT_FALSE(SamePixels(got["dish_new_a"], got["dish_new_b"]));
}

TEST(DecorationLook, ShapeAndMaterialWordsOfTheNames) {
    struct Case {
        const char* name;
        LookShape shape;
        std::optional<Material> material;
    };
    const Case cases[] = {
        {"折叠小方桌", LookShape::Square, std::nullopt},
        {"松木方桌", LookShape::Square, Material::Pine},
        {"竹编餐桌", LookShape::Any, Material::Bamboo},
        {"八仙桌", LookShape::Square, std::nullopt},
        {"红木雕花桌", LookShape::Any, Material::Rosewood},  // not plain wood: the longer word wins
        {"玉石餐桌", LookShape::Any, Material::Jade},
        {"圆桌", LookShape::Round, std::nullopt},
        {"长条桌", LookShape::Any, std::nullopt},
        {"木长椅", LookShape::Any, Material::Wood},
        {"藤编长椅", LookShape::Any, Material::Rattan},
        {"塑料凳", LookShape::Any, Material::Plastic},
        {"帝王雅座", LookShape::Any, Material::Gold},
        {"Pine Table", LookShape::Any, Material::Pine},
        {"Eight Immortals Table", LookShape::Square, std::nullopt},
        {"Round Table", LookShape::Round, std::nullopt},
    };
    for (const auto& k : cases) {
        const DecorationLook look = DecorationLook::FromName(k.name);
        EXPECT_EQ(look.shape, k.shape) << k.name;
        EXPECT_EQ(look.material, k.material) << k.name;
    }
}

// Furniture takes the chain place whose colours are the named material, unless another decoration of the
// chain is drawn there; an empty place in the chain claims nothing.
TEST(DecorationLook, ChainPlacesFollowTheMaterialWords) {
    struct Case {
        std::vector<std::string> names;
        bool kitchen;
        std::vector<int> places;
    };
    const Case cases[] = {
        {{"简易柜台", "木质吧台", "红木吧台", "石材吧台", "鎏金吧台", "", "", "", "", ""}, false, {1, 2, 7, 4, 10, 6, 7, 8, 9, 10}},
        {{"木砧板", "切配台", "不锈钢切配台", "大理石案板", "名厨切配台"}, true, {1, 2, 3, 4, 5}},  // 2 and 5 are held
        {{"旧料理台", "蒸笼架", "不锈钢料理台", "多功能料理台"}, true, {1, 2, 5, 4}},
        {{"不锈钢传菜台", "红木甲", "红木乙"}, false, {1, 7, 3}},  // no steel place in the hall; the first rosewood wins
    };
    for (const auto& k : cases) EXPECT_EQ(DecorationLook::ChainPlaces(k.names, k.kitchen), k.places) << k.names[0];
}

// Every hall table of the data is drawn as its name says: a square table has corners, a round one has
// none, and the top is in the named material's colour.
TEST(DecorationLook, TablePicturesFollowTheirNames) {
    const GameData data = LoadData();
    SpriteCatalog c = Build(data);
    AtlasBuilder b(c);
    b.Render(8);
    std::map<std::string, cairo_surface_t*> pictures;
    for (const auto& s : b.Sprites()) pictures[s.def->name] = s.surface;
    int checked = 0;
    std::string wrong;
    for (const auto& part : data.parts) {
        const SlotFamily* slot = NameRules::FindSlot(part.room, part.type);
        if (!slot || slot->kind != SlotKind::TableCommon) continue;
        for (const auto& id : part.decorationes) {
            const DecorationRec* dec = data.FindDecoration(id);
            if (!dec || dec->name.empty()) continue;
            const DecorationLook look = DecorationLook::FromName(dec->name);
            cairo_surface_t* pic = pictures[NameRules::RoomPictures(slot->kind, dec->icon)[0]];
            ASSERT_NE(pic, nullptr) << dec->icon;
            const bool corner = PixelAt(pic, 14, 14).a > 0;  // inside a square top's corner, outside a round one
            if (look.shape == LookShape::Square && !corner) wrong += "  " + dec->name + " is not drawn square\n";
            if (look.shape == LookShape::Round && corner) wrong += "  " + dec->name + " is not drawn round\n";
            if (look.material) {
                const Color want = DecorationLook::SchemeOf(*look.material).base;
                const Px got = PixelAt(pic, 80, 65);  // the middle of the top
                auto near = [](double w, int g) { return std::abs(static_cast<int>(w * 255 + 0.5) - g) <= 3; };
                if (!near(want.r, got.r) || !near(want.g, got.g) || !near(want.b, got.b))
                    wrong += "  " + dec->name + " is not drawn in its material\n";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(wrong, "");
}
