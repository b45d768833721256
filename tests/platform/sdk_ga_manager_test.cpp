// The analytics manager: padded parameters, names, and a throwing reporter that cannot starve the others.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/platform/analytics/SDK_GA_Manager.h"

namespace game {
namespace {

// Checks how the analytics manager pads numbers, names events and passes one event on to several
// reporters. The manager is a single shared object that owns its reporters in numbered slots, and
// OnCustomEvent forwards to the ones that are set. The last test fills two slots, sends events and
// empties the slots again.
TEST(SdkGaManager, PadsToAtLeastTheGivenDigits) {
    struct Case { long long v; int digits; const char* want; };
    // The minus sign does not count as a digit: -4 with three digits gives -004.
    const Case cases[] = {
        {7, 2, "07"}, {12, 2, "12"}, {123, 2, "123"},  // never cut, only padded
        {5, 3, "005"}, {0, 1, "0"}, {-4, 3, "-004"},
        {-9223372036854775807LL - 1, 1, "-9223372036854775808"},  // the lowest value does not overflow
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(SDK_GA_Manager::Pad(c.v, c.digits), c.want);
    }
}

TEST(SdkGaManager, EventNamesFollowTheCatalogue) {
    EXPECT_EQ(CustomEventName(Custom_Event::GUIDE), "GUIDE");
    EXPECT_EQ(CustomEventName(Custom_Event::Table_Acount_Click), "Table_Acount_Click");
    EXPECT_EQ(CustomEventName(Custom_Event::Open_Panel), "Open_Panel");
    // A number outside the enum gives an empty name instead of a failure.
    EXPECT_EQ(CustomEventName(static_cast<Custom_Event>(99)), "");
}

struct Recorder : SDK_GA_Base {
    // Points at a counter in the test, which must live as long as the recorder is installed.
    int* seen;
    explicit Recorder(int* s) : seen(s) {}
    void OnCustomEvent(Custom_Event, const std::map<std::string, std::string>&) override { ++*seen; }
    void OnCustomEvent(Custom_Event, const std::vector<std::string>&) override { ++*seen; }
};
struct Thrower : SDK_GA_Base {
    void OnCustomEvent(Custom_Event, const std::map<std::string, std::string>&) override {
        throw std::runtime_error("service down");
    }
};

TEST(SdkGaManager, AThrowingReporterDoesNotStopTheOthers) {
    auto& ga = SDK_GA_Manager::Inst();
    int seen = 0;
    ga.SetSdk(0, std::make_unique<Thrower>());
    ga.SetSdk(3, std::make_unique<Recorder>(&seen));
    // The exception thrown in slot 0 must stay inside the manager; if it got out, the test would
    // end here.
    ga.OnCustomEvent(Custom_Event::Buy_Dish, std::map<std::string, std::string>{{"菜谱id", "004"}});
    ga.OnCustomEvent(Custom_Event::Shop_Update);
    // Two events, counted once each, although a thrower was installed for both.
    EXPECT_EQ(seen, 2);
    ga.SetSdk(0, nullptr);
    // Removes the recorder while the counter it points to still exists.
    ga.SetSdk(3, nullptr);
    EXPECT_EQ(ga.GetSdk(3), nullptr);
    // This slot was not filled here, and asking for it gives null.
    EXPECT_EQ(ga.GetSdk(7), nullptr);
}

}  // namespace
}  // namespace game
