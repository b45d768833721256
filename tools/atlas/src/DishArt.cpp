// The dish sprites: a recipe of its own for every menu dish, and a picture from the name's words otherwise.
#include "DishArt.h"

#include "DishPieces.h"
#include "DishRecipes.h"

namespace {
// Supplies the dish sprites. Add registers one sprite per dish with a closure that calls Draw, and
// Draw looks the id up among the hand-made recipes, handing over to FromName when there is none.
// FromName tests word groups from top to bottom and paints the first that fits, using Has for the
// search. The name and id choose the picture, while the colours come from the id alone, so
// renaming a dish leaves its colours as they were.
bool Has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// A dish the art has no recipe for: the vessel and the main thing in it follow the words of its name, the
// colours follow its id.
void FromName(Painter& p, const DishRec& d) {
    // The id is searched along with the name, so a dish whose id contains "js_" reaches the glass
    // even if its name has no drink word. Several English words lack their first letter so that
    // "Chicken" and "chicken" both match. The order matters: "鱼丸面" is drawn as noodles because the
    // noodle test comes before the fish test.
    const std::string words = d.name + " " + d.id;
    const Color a = Palette::FromName(d.id), b = Palette::FromName(d.id, 1);
    if (Has(words, {"茶", "tea", "Tea"})) {
        DishPieces::Bowl(p, 80, 70, 40, 34, Palette::White, a, Color::Hex(0xd2b04a));
        DishPieces::Steam(p, 80, 56, 18);
    } else if (Has(words, {"酒", "啤", "饮", "汤", "可乐", "wine", "Wine", "beer", "Beer", "drink", "Drink", "js_"})) {
        DishPieces::Glass(p, 80, 112, 54, 84, a, 0.8);
    } else if (Has(words, {"面", "粉", "oodle"})) {
        DishPieces::Bowl(p, 80, 56, 62, 42, Palette::White, a, b.Lighter(0.3));
        for (int i = -3; i <= 3; ++i) {
            p.Arc(80 + i * 8, 58, 10, 200, 340);
            p.Stroke(Palette::LightGold, 3);
        }
    } else if (Has(words, {"鱼", "ish"})) {
        DishPieces::Plate(p, 80, 72, 76, 32, a);
        DishPieces::Fish(p, 80, 66, 110, b, true);
    } else if (Has(words, {"鸡", "鸭", "鹅", "hicken", "uck", "oose"})) {
        DishPieces::Plate(p, 80, 70, 70, 36, a);
        DishPieces::Bird(p, 80, 64, 92, b.Mix(Palette::Wood, 0.5));
    } else if (Has(words, {"虾", "hrimp", "rawn"})) {
        DishPieces::Plate(p, 80, 70, 70, 36, a);
        // Two rows of three at x 46, 78 and 110, each shrimp turned 60 degrees further than the
        // last so the pile looks loose.
        for (int i = 0; i < 6; ++i) DishPieces::Shrimp(p, 46 + (i % 3) * 32, 60 + (i / 3) * 16, 9, b, i * 60.0);
    } else if (Has(words, {"饺", "包", "umpling", "un"})) {
        DishPieces::Steamer(p, 80, 60, 66, 30, Palette::Cream);
        // The remainder keeps the seed below 97, so the multiplication inside Dots stays far from
        // int overflow: 96 * 104729 + 3 is about ten million. The same id gives the same scatter
        // on every run.
        DishPieces::Dots(p, 80, 60, 40, 14, 5, 12, Palette::White, static_cast<int>(Palette::HashName(d.id) % 97));
    } else if (Has(words, {"汤", "锅", "炖", "煲", "oup", "tew", "ot"})) {
        DishPieces::ClayPot(p, 80, 54, 64, 44, b.Lighter(0.4));
        DishPieces::Steam(p, 80, 34, 22);
    } else {
        DishPieces::Plate(p, 80, 70, 70, 36, a);
        DishPieces::Sauce(p, 80, 70, 46, 18, b);
        // Seven cubes, four behind and three in front. The front row is painted last so that it
        // overlaps the back one.
        for (int i = 0; i < 7; ++i)
            DishPieces::Cube(p, 42 + (i % 4) * 20, 58 + (i / 4) * 12, 11, b.Lighter(0.4), b.Lighter(0.15));
        DishPieces::Scallion(p, 80, 64, 30, 8, static_cast<int>(Palette::HashName(d.id) % 97));
    }
}
}  // namespace

const std::vector<DishRec>& DishArt::Known() {
    // These ids must equal the keys in DishRecipes. Nothing compares the two lists, and an id
    // without a recipe is quietly drawn by FromName.
    static const std::vector<DishRec> dishes = {
        {"c_myss", "蚂蚁上树"},     {"c_yxrs", "鱼香肉丝"},   {"c_mpdf", "麻婆豆腐"},    {"c_gbjd", "宫保鸡丁"},
        {"c_hgr", "回锅肉"},        {"c_szy", "水煮鱼"},      {"h_mdf", "毛豆腐"},       {"h_wzss", "问政山笋"},
        {"h_ypg", "徽州一品锅"},    {"h_hsdg", "黄山炖鸽"},   {"h_cgy", "臭鳜鱼"},       {"h_htdjy", "火腿炖甲鱼"},
        {"jz_xhcy", "西湖醋鱼"},    {"jz_njky", "南京烤鸭"},  {"jz_ljxr", "龙井虾仁"},   {"jz_dpr", "东坡肉"},
        {"jz_jhj", "叫花鸡"},       {"jz_sszgy", "松鼠鳜鱼"}, {"js_kl", "可乐"},         {"js_tgy", "铁观音"},
        {"js_smt", "酸梅汤"},       {"js_pj", "扎啤"},        {"js_sxhj", "绍兴黄酒"},   {"js_bj", "陈年白酒"},
        {"l_gtdf", "锅塌豆腐"},     {"l_tcly", "糖醋鲤鱼"},   {"l_dzpj", "德州扒鸡"},    {"l_ybsc", "油爆双脆"},
        {"l_jzdc", "九转大肠"},     {"l_cshs", "葱烧海参"},   {"my_yscx", "椰丝脆虾"},   {"my_se", "脆皮烧鹅"},
        {"my_dzxlp", "豉汁蒸小排"}, {"my_xj", "水晶虾饺"},    {"my_bqj", "白切鸡"},      {"my_fttq", "佛跳墙"},
        {"x_zjd", "蒸鸡蛋"},        {"x_njxcr", "农家小炒肉"}, {"x_hsr", "湘味红烧肉"},  {"x_kwx", "口味虾"},
        {"x_djyt", "剁椒鱼头"},     {"x_dazj", "东安子鸡"},   {"zs_mf", "米饭"},         {"zs_mt", "馒头"},
        {"zs_sj", "猪肉水饺"},      {"zs_ddm", "担担面"},     {"zs_yzcf", "扬州炒饭"},   {"zs_xlb", "蟹黄小笼包"},
    };
    return dishes;
}

void DishArt::Draw(Painter& p, const DishRec& dish) {
    const auto& recipes = DishRecipes::All();
    // A recipe takes only the painter, so the dish's name has no effect once its id is found.
    if (auto it = recipes.find(dish.id); it != recipes.end()) it->second(p);
    else FromName(p, dish);
}

void DishArt::Add(SpriteCatalog& c, const std::vector<DishRec>& dishes) {
    for (const DishRec& d : dishes) {
        SpriteDef def;
        def.name = SpriteName(d.id);
        def.family = "dishes";
        def.w = kWidth;
        def.h = kHeight;
        // The record is copied into the closure because the caller's vector may be gone by the
        // time the sprite is drawn.
        def.draw = [d](Painter& p) { Draw(p, d); };
        c.Add(std::move(def));
    }
}
