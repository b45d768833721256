// QA console rows for the restaurant level, the dishes, the recipe shop and the "not enough" window.
#include <string>

#include "AppSession.h"
#include "QaConsole.h"
#include "engine/platform/AdSdk.h"
#include "game/core/ScriptMain.h"
#include "game/core/DataManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/packs/PanelAdGet.h"
#include "game/economy/packs/PayAward.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;

// Guards the level and dish rows, which use the model pointers without a null test of their own.
// It asks for both models even though each row reads one, and it fills error, so a caller can
// return at once.
bool Models(std::string& error) {
    if (game::DataManager::HasModle("Restaurant") && game::DataManager::HasModle("Dish")) return true;
    error = "the models are not loaded";
    return false;
}

// Runs frames until the rewarded ad asked for has been answered and its result handled. The desktop ad
// provider answers from its own thread, so a fixed number of frames could end before the answer comes.
std::string AdSettle(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: ad-settle";
    // Refused up front, because without frames the answer could not be handled and the loop would
    // just count to its limit.
    if (qa.app().paused()) return "the game is paused: no frames run until resume";
    // The frame limit keeps a script from hanging on an ad that gets no answer, and a quit request
    // ends the loop early.
    for (int i = 0; i < 600 && !qa.app().quitRequested(); ++i) {
        // Flush has to come before Step: it lets the provider hand over its answer, which the
        // frame that follows can then handle. In the other order the answer would wait for the
        // next pass.
        engine::AdSdk::Get().Flush();
        qa.app().Step();
        // Fetched after each step, since the frame may have changed it. With no ScriptMain there
        // is no request left to wait for, which counts as settled.
        game::ScriptMain* main = game::ScriptMain::Inst();
        // Both conditions are needed: nothing pending, and isAd() no longer set. The test follows
        // the step, so at least one frame runs even when no ad was asked for.
        if (!main || (main->adRequest().pendingCount() == 0 && !main->adRequest().isAd())) return {};
    }
    return "the rewarded ad was not answered within 600 frames";
}

const bool registered = [] {
    QaConsole::AddCommand("ad-settle", "ad-settle",
                          "run frames until the pending rewarded ad is answered and its result handled", AdSettle);
    // The lambdas below declare std::string as their return type because they return {} on errors,
    // from which no type can be deduced.
    QaConsole::AddExpression("level", "level", "the restaurant's level index (0 for the first)",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) {
                                     e = "usage: level";
                                     return {};
                                 }
                                 if (!Models(e)) return {};
                                 return std::to_string(game::DataManager::GetModle<game::Restaurant>()->Level());
                             });
    QaConsole::AddExpression("dish", "dish ID level", "the dish's stored level, none when it is not on the menu",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 // The second word is fixed: "dish 12 level" is accepted, while
                                 // "dish 12" or another last word gives the usage message.
                                 if (a.size() != 2 || a[1] != "level") {
                                     e = "usage: dish ID level";
                                     return {};
                                 }
                                 if (!Models(e)) return {};
                                 game::DishHindle* d = game::DataManager::GetModle<game::Dish>()->Get(a[0]);
                                 // An unknown id is an error, whereas a known dish that is still
                                 // locked answers none below. A script can thus tell a mistyped id
                                 // from a dish not yet unlocked.
                                 if (!d) {
                                     e = "no dish " + a[0];
                                     return {};
                                 }
                                 return d->IsUnlock() ? std::to_string(d->Level()) : "none";
                             });
    QaConsole::AddExpression("shop", "shop", "the recipe shop's six dish ids joined by | (never draws a new offer)",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) {
                                     e = "usage: shop";
                                     return {};
                                 }
                                 std::string out;
                                 // The separator goes before every id but the first, so ids 3, 7
                                 // and 9 read as 3|7|9.
                                 for (const std::string& id : game::PlayerInfo::Inst().PeekShop())
                                     out += (out.empty() ? "" : "|") + id;
                                 return out.empty() ? "none" : out;
                             });
    QaConsole::AddExpression("adget", "adget",
                             "the pack index the not-enough window chose for the shortfall (offered only where "
                             "money can pay), none when it is not shown",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) {
                                     e = "usage: adget";
                                     return {};
                                 }
                                 auto* panel = game::UIManager::GetUI<game::PanelAdGet>();
                                 // Having the panel is not enough: it must also be active and have
                                 // chosen a pack. Testing pay() here also keeps a null pack out of
                                 // the IndexOf call.
                                 if (!panel || !panel->gameObject()->activeInHierarchy() || !panel->pay()) return "none";
                                 return std::to_string(
                                     game::DataManager::GetModle<game::PayAward>()->IndexOf(panel->pay()));
                             });
    return true;
}();

}  // namespace
