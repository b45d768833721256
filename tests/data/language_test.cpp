// Language choice, the text table, record sets by language, LanguageCompoment and the fixed scene texts.
#include <gtest/gtest.h>

#include <fstream>

#include "data/TempProfile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TemplateContext.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameScene.h"
#include "game/data/DataTool.h"
#include "game/data/SceneLanguageTexts.h"
#include "game/data/LanguageCompoment.h"
#include "game/data/LanguageManager.h"
#include "game/data/LocalDataBase.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

using engine::LogCapture;
using engine::LogLevel;
using game::Language;
using game::LanguageManager;

namespace {

// Checks how the language is chosen and how it reaches texts, record sets and scene objects. The
// fixture points the resource root at a temporary folder with its own text table and one dish file
// per language, so the value that comes back tells which language was used. LanguageManager and
// the resource root are static state shared by all tests, so they are set before and put back
// after each test. The scene language and the stored choice have to be set before Init, because a
// run keeps the language it started with. The SceneLanguageTexts tests use a separate mechanism
// that follows the scene's own langType.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root is kept so that TearDown can put it back for tests that use other
        // resources.
        oldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(res.dir);
        LanguageManager::Reset();
        Write("Data/Language.json",
              R"([{"key":"kcwa","sChinese":"从前","sEnglish":"Once"},{"key":"logo","sChinese":"logo_ch","sEnglish":"logo_en"}])");
        Write("Data/CH/Dish.json", R"([{"id":"x_zjd","name":"炸酱","soldPrice":[1,2,3,4,5]}])");
        Write("Data/EN/Dish.json", R"([{"id":"x_zjd","name":"Noodles","foodType":1}])");
    }
    void TearDown() override {
        LanguageManager::Reset();
        engine::Resources::SetRoot(oldRoot);
    }
    // Parent folders are created first because a stream does not create them. The temporary stream
    // closes within the statement, so the file is complete when this returns.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(res.dir + "/" + path).parent_path());
        std::ofstream(res.dir + "/" + path) << text;
    }
    lktest::TempProfile res;
    lktest::ScopedMemoryPrefs store;
    std::filesystem::path oldRoot;
};

// Nothing is stored yet, so the scene's setting decides, and the text table, record paths and
// number format must all agree on it.
TEST_F(LanguageTest, FreshInstallFollowsTheSceneSettingInEverything) {
    LanguageManager::SetSceneLanguage(Language::English);
    LanguageManager::Init();
    EXPECT_FALSE(LanguageManager::IsChinese());
    EXPECT_EQ(LanguageManager::sLanguage, Language::English);
    EXPECT_EQ(LanguageManager::GetLanguage("kcwa"), "Once");
    EXPECT_EQ(game::RecordSets::PathFor("Dish"), "Data/EN/Dish");
    game::LocalDish dishes;
    dishes.LoadByName("Dish");
    ASSERT_EQ(dishes.data.size(), 1u);
    EXPECT_EQ(dishes.data[0].name, "Noodles");
    EXPECT_EQ(dishes.data[0].foodType, game::FoodType::Drinks);
    // English shortens by thousands: 1500 / 1000 is 1.5, shown without a trailing zero although
    // two decimals are allowed.
    EXPECT_EQ(game::DataTool::FormatCurrency(1500, 2), "1.5K");
}

TEST_F(LanguageTest, TheStoredChoiceWinsAndSwitchingWaitsForTheNextStart) {
    // The stored true means Chinese and contradicts the scene's setting below, so the result shows
    // which of the two wins.
    game::SPrefStore::SetBool(game::PrefKeys::language, true);
    LanguageManager::SetSceneLanguage(Language::English);
    LanguageManager::Init();
    EXPECT_TRUE(LanguageManager::IsChinese());
    EXPECT_EQ(LanguageManager::GetLanguage("kcwa"), "从前");
    // Chinese groups by ten thousand: 12345 / 10000 is 1.2345, which is cut to two decimals.
    EXPECT_EQ(game::DataTool::FormatCurrency(12345, 2), "1.23万");
    game::LocalDish dishes;
    dishes.LoadByName("Dish");
    EXPECT_EQ(dishes.data[0].soldPrice, (std::vector<int>{1, 2, 3, 4, 5}));

    // This changes only the stored value. The language in use stays until Reset and Init, which
    // play the part of a restart here.
    LanguageManager::SetIsChinese(false);
    EXPECT_TRUE(LanguageManager::IsChinese()) << "this run keeps its language";
    // The default passed is true, so a false result proves that the value was really stored.
    EXPECT_FALSE(game::SPrefStore::GetBool(game::PrefKeys::language, true));
    LanguageManager::Reset();
    LanguageManager::Init();
    EXPECT_EQ(LanguageManager::GetLanguage("kcwa"), "Once");
}

TEST_F(LanguageTest, MissingKeysAndBrokenTables) {
    LogCapture log;
    // An unknown key gives an empty text and an error in the log, not an exception.
    EXPECT_EQ(LanguageManager::GetLanguage("nope"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "language key not exist -> nope"));

    // Reset makes the following Init read the table again after it has been rewritten.
    LanguageManager::Reset();
    Write("Data/Language.json", R"([{"key":"a","sChinese":"1"},{"key":"a","sChinese":"2"},{"key":"b","sChinese":"3"}])");
    LanguageManager::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "language key occurs twice -> a"));
    // Of two entries with the same key, the first one stays in use and the second is only
    // reported.
    EXPECT_EQ(LanguageManager::GetLanguage("a"), "1");

    game::LocalCrop crops;
    // A missing file and a field of the wrong type raise the same error type, so callers can
    // handle both in one place.
    EXPECT_THROW(crops.LoadByName("Crop"), game::RecordSetError);
    Write("Data/CH/Crop.json", R"([{"id":"not a number"}])");
    EXPECT_THROW(crops.LoadByName("Crop"), game::RecordSetError);
}

TEST_F(LanguageTest, LanguageCompomentFillsTextsAndPictures) {
    LanguageManager::SetSceneLanguage(Language::English);
    int size = 30;
    std::string shown, sprite;
    // The two finders are static hooks that take the place of real widgets. Their lambdas capture
    // locals of this test by reference, so they have to be cleared before it ends.
    game::LanguageCompoment::findText = [&](engine::GameObject& go) -> std::optional<game::LanguageCompoment::TextTarget> {
        // No value stands for an object without a text, which the component must report by the
        // object's name.
        if (go.name() == "bare") return std::nullopt;
        return game::LanguageCompoment::TextTarget{[&] { return size; }, [&](int s) { size = s; },
                                                   [&](const std::string& t) { shown = t; }};
    };
    game::LanguageCompoment::findImage = [&](engine::GameObject&) {
        return std::optional(game::LanguageCompoment::ImageTarget{[&](const std::string& s) { sprite = s; }});
    };
    engine::Engine eng;
    auto* text = eng.scene().CreateObject("title")->AddComponent<game::LanguageCompoment>();
    engine::TemplateContext ctx;
    text->Read(engine::Json{{"languageKey", "kcwa"}, {"fontScale", 0.8}}, ctx);
    auto* image = eng.scene().CreateObject("logo")->AddComponent<game::LanguageCompoment>();
    // Type 1 makes the component treat the looked-up text as a sprite name, so the key "logo" ends
    // up as "logo_en".
    image->Read(engine::Json{{"languageKey", "logo"}, {"compomentType", 1}}, ctx);
    auto* bare = eng.scene().CreateObject("bare")->AddComponent<game::LanguageCompoment>();
    bare->languageKey = "kcwa";
    LogCapture log;
    // The components do their work on the first step, so the log capture has to exist before it.
    // The font size becomes 30 * 0.8 = 24.
    eng.Step(1 / 60.f);  // Start
    EXPECT_EQ(size, 24);
    EXPECT_EQ(shown, "Once");
    EXPECT_EQ(sprite, "logo_en");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Type of Text not find : bare"));
    game::LanguageCompoment::findText = nullptr;
    game::LanguageCompoment::findImage = nullptr;
}

// No hooks are installed here, so the component has to find the engine's Text on its own object.
// Both its words and its font size must change.
TEST_F(LanguageTest, LanguageCompomentUsesTheObjectsTextWidget) {
    LanguageManager::SetSceneLanguage(Language::English);
    engine::Engine eng;
    engine::GameObject* go = eng.scene().CreateObject("title");
    auto* label = go->AddComponent<engine::Text>();
    label->fontSize = 30;
    auto* lang = go->AddComponent<game::LanguageCompoment>();
    lang->languageKey = "kcwa";
    lang->fontScale = 0.8f;
    eng.Step(1 / 60.f);
    EXPECT_EQ(label->text(), "Once");
    EXPECT_EQ(label->fontSize, 24);
}

TEST(SceneLanguageTexts, FixedTextsFollowTheScenesOwnLanguage) {
    game::SceneLanguageTexts scene;
    std::string a, b, img;
    // One key can drive several texts, so both setters must receive the same words.
    scene.languageTexts.push_back({"start", "开始", "Start", {[&](const std::string& t) { a = t; }, [&](const std::string& t) { b = t; }}});
    scene.languageImgs.push_back({"logo", "logo_ch", "logo_en", [&](const std::string& s) { img = s; }});
    scene.langType = game::LanguageType::English;
    scene.ApplyLanguage();
    EXPECT_EQ(a, "Start");
    EXPECT_EQ(b, "Start");
    EXPECT_EQ(img, "logo_en");
    EXPECT_EQ(scene.text("start"), "Start");
    LogCapture log;
    // The fallback is the key itself, so a missing entry shows up as a readable word instead of a
    // blank.
    EXPECT_EQ(scene.text("missing"), "missing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有找到Key值:missing"));
    // 7 is neither of the languages used here. The key exists but has no text for it, so the key
    // is returned again, with a different error.
    scene.langType = static_cast<game::LanguageType>(7);
    EXPECT_EQ(scene.text("start"), "start");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key值:start 没有找到对应的语言"));
}

TEST(SceneLanguageTexts, SceneSettingsLinkTheirTextObjects) {
    engine::Engine eng;
    engine::GameObject* root = eng.scene().CreateObject("Root");
    auto* title = root->CreateChild("Title")->AddComponent<engine::Text>();
    auto* subtitle = root->CreateChild("Sub")->AddComponent<engine::Text>();
    game::SceneLanguageTexts scene;
    // The context resolves object names from this root, so "Title" and "Sub" are looked up among
    // its children.
    engine::TemplateContext ctx(root);
    scene.ReadLanguageSettings(engine::Json::parse(R"({"langType": "English",
        "languageTexts": [{"key": "start", "chi": "开始", "eng": "Start", "texts": ["Title", "Sub"]}]})"), ctx);
    // Reading the settings only notes the links. They must be resolved before ApplyLanguage, or
    // there would be no texts to fill.
    ctx.ResolveLinks();
    scene.ApplyLanguage();
    EXPECT_EQ(title->text(), "Start");
    EXPECT_EQ(subtitle->text(), "Start");
    EXPECT_EQ(scene.text("start"), "Start");
}

}  // namespace

namespace {
// The game scene reads its fixed texts, pictures and language with the one reader: a link that names no
// text is logged, pictures are filled too.
TEST(SceneLanguageTexts, TheGameSceneReadsTextsPicturesAndItsLanguage) {
    auto oldRoot = engine::Resources::Root();
    // This test uses the project's real resources because the pictures it names have to be loaded
    // as sprites.
    engine::Resources::SetRoot(LK_RES_DIR);
    engine::Engine eng;
    engine::GameObject* root = eng.scene().CreateObject("Root");
    auto* title = root->CreateChild("Title")->AddComponent<engine::Text>();
    // This child has no text component, so the link to it must be logged while the link to "Title"
    // still works.
    root->CreateChild("Plain");
    auto* logo = root->CreateChild("Logo")->AddComponent<engine::Image>();
    auto* scene = root->AddComponent<game::GameScene>();
    engine::TemplateContext ctx(root);
    LogCapture log;
    // The language is given as the number 1 here and as the word "English" in the test above, and
    // both forms must be accepted.
    scene->Read(engine::Json::parse(R"({"langType": 1,
        "languageTexts": [{"key": "start", "chi": "开始", "eng": "Start", "texts": ["Title", "Plain"]}],
        "languageImgs": [{"key": "logo", "chiSpriteName": "ui_white", "engSpriteName": "ui_mask", "image": "Logo"}]})"),
                ctx);
    ctx.ResolveLinks();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Type of Text not find : Plain"));
    EXPECT_EQ(scene->langType, game::LanguageType::English);
    ASSERT_EQ(scene->languageImgs.size(), 1u);
    EXPECT_EQ(scene->text("start"), "Start");
    scene->ApplyLanguage();
    EXPECT_EQ(title->text(), "Start");
    // Without a sprite the comparison gets an empty string, so the test fails with a message and
    // does not follow a null pointer.
    EXPECT_EQ(logo->sprite() ? logo->sprite()->name : std::string(), "ui_mask");
    engine::Resources::SetRoot(oldRoot);
}
}  // namespace
