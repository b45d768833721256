// The text box through the event system: focus by tap, typing, IME composition, filters, end of edit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine_ui/UiFixture.h"

using namespace engine;

namespace {

// Builds a 600x100 box with a text label and a placeholder, then drives it through the event
// system and compares the field's stored text with what the label draws. Events are sent first and
// Step runs a frame before the checks. Finished edits arrive through onEndEdit and collect in
// `ended`, so a test can tell both when an edit closed and with what value.
class InputFieldTest : public lktest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* box = MakeImage("Box", canvas, {540, 1200}, {600, 100});
        GameObject* label = box->CreateChild("Text");
        label->rect().anchorMin = {0, 0};
        label->rect().anchorMax = {1, 1};
        label->rect().sizeDelta = {0, 0};
        text = label->AddComponent<Text>();
        hint = box->CreateChild("Placeholder");
        field = box->AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->onEndEdit.Add([this](const std::string& v) { ended.push_back(v); });
        Step();
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    GameObject* hint = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapTypeComposeAndTapElsewhereEndsEdit) {
    Tap({540, 1200});
    ASSERT_TRUE(field->isFocused());
    events->TextInput("Lao ");
    events->TextComposition("ni", 2);
    Step();
    EXPECT_EQ(field->text(), "Lao ");
    // Only the first six bytes are compared, since a caret may follow the composition while the
    // box is focused.
    EXPECT_EQ(text->text().substr(0, 6), "Lao ni");  // the composition shows in place
    events->KeyDown(SDLK_BACKSPACE);  // belongs to the IME while composing
    events->TextComposition("", 0);
    events->TextInput("王");
    Step();
    EXPECT_EQ(field->text(), "Lao 王");
    events->KeyDown(SDLK_BACKSPACE);
    Step();
    // One backspace takes the whole character, which is three bytes in UTF-8, not just its last
    // byte.
    EXPECT_EQ(field->text(), "Lao ");
    EXPECT_TRUE(ended.empty());
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Lao "}));
    EXPECT_EQ(text->text(), "Lao ");  // no caret once the edit ended
}

TEST_F(InputFieldTest, FiltersLimitAndEnter) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    EXPECT_TRUE(hint->activeSelf());
    Tap({540, 1200});
    // The letter and the dot are dropped, leaving -12345, and the limit of 4 counts the minus
    // sign, so -123 remains.
    events->TextInput("-1a2.345");
    Step();
    EXPECT_EQ(field->text(), "-123");
    EXPECT_FALSE(hint->activeSelf());
    events->KeyDown(SDLK_RETURN);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-123"}));
    // Typing without focus does nothing.
    events->TextInput("9");
    Step();
    EXPECT_EQ(field->text(), "-123");
}

}  // namespace
