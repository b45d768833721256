// Image fields as templates write them: "type" names the component, "imageType" the image's own kind.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/Image.h"

using engine::Image;

// Runs a table of template snippets through Image::Read on a fresh object each time, and checks
// that the resulting type follows "imageType" alone.
TEST(ImageRead, ImageTypeComesFromItsOwnKey) {
    struct Case {
        const char* json;
        Image::Type expected;
    } cases[] = {
        {R"({"type": "Image", "imageType": "Sliced"})", Image::Type::Sliced},
        {R"({"type": "Image", "imageType": "Filled", "fillMethod": "Vertical"})", Image::Type::Filled},
        {R"({"type": "Image"})", Image::Type::Simple},
        {R"({"type": "Image", "imageType": "Nonsense"})", Image::Type::Simple},
    };
    // A new object per case keeps one result from leaking into the next; a missing or unknown
    // "imageType" must both end as Simple.
    for (const Case& c : cases) {
        engine::GameObject go("img");
        auto* image = go.AddComponent<Image>();
        engine::TemplateContext ctx(&go);
        image->Read(engine::Json::parse(c.json), ctx);
        EXPECT_EQ(image->type, c.expected) << c.json;
    }
}
