// The rooms' pictures leave taps to the things that want them: props and furniture never swallow a tap.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Walks a template; every picture that catches taps must be a button, a tiled background (the surfaces a
// room is dragged by) or one of the few large pieces the strip is also dragged by.
void CollectTapCatchers(const nlohmann::json& o, const std::string& path, std::set<std::string>& out) {
    const std::string here = path + "/" + o.value("name", std::string("?"));
    bool button = false;
    if (o.contains("components"))
        for (const auto& c : o["components"]) button = button || c.value("type", "") == "Button";
    if (o.contains("components"))
        for (const auto& c : o["components"]) {
            if (c.value("type", "") != "Image" || !c.value("raycastTarget", true) || button) continue;
            if (c.value("imageType", "") == "Tiled") continue;
            out.insert(here + " (" + c.value("sprite", "") + ")");
        }
    if (o.contains("children"))
        for (const auto& k : o["children"]) CollectTapCatchers(k, here, out);
}

TEST(RoomPictures, OnlyButtonsAndDragSurfacesCatchTaps) {
    const std::set<std::string> dragSurfaces = {
        "/OutDoor/content/Bg/HousesLeft (street_houses_left)",
        "/OutDoor/content/Bg/HousesRight (street_houses_right)",
        "/Backyard/content/SeedPanel/Select (farm_seed_board)",  // the seed board stops taps reaching the plots
    };
    int rooms = 0;
    for (const char* name : {"OutDoor", "HouseIn", "Kitchen", "Backyard"}) {
        std::ifstream in(fs::path(LK_RES_DIR) / "templates" / "rooms" / (std::string(name) + ".json"));
        ASSERT_TRUE(in) << name;
        const nlohmann::json room = nlohmann::json::parse(in, nullptr, false, true);
        ASSERT_FALSE(room.is_discarded()) << name;
        ++rooms;
        std::set<std::string> catchers;
        CollectTapCatchers(room, "", catchers);
        for (const std::string& c : catchers) EXPECT_TRUE(dragSurfaces.count(c)) << c << " catches taps";
    }
    EXPECT_EQ(rooms, 4);
}

}  // namespace
