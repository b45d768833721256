// QA rows of the daily sign-in, the online award and the gift packs.
#include <cmath>
#include <string>

#include "QaConsole.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/packs/PayAward.h"
#include "game/economy/signin/SignIn.h"

namespace {

using Args = QaConsole::Args;

// Call this before GetModle for the same model: on false the message is already in error and the
// row can return at once.
bool Loaded(const char* model, std::string& error) {
    if (game::DataManager::HasModle(model)) return true;
    error = std::string("the ") + model + " model is not loaded";
    return false;
}

// Looking up the next day's round moves the model's map, so the order matters: read the record,
// look up the round, then call GetSignIn again to put the map back. Without that last call, a mere
// query would leave the model on another round.
std::string SignInRow(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: signin";
        return {};
    }
    game::ScriptMain* main = game::ScriptMain::Inst();
    // When main is null, Loaded is not run and error stays empty. The next line uses this to tell
    // a game that has not started from a missing model, whose message is already set.
    if (!main || !Loaded("SignIn", error)) {
        if (error.empty()) error = "the game has not started";
        return {};
    }
    game::CSignInInfo info = main->GetSignIn();
    // The next claim is day SIS + 1; a finished round starts over at tile 0 the day after.
    const int nextDay = main->GetSignInDaysTotal() + 1;
    // With rounds of seven tiles, 6 signed days give tile 6, and 7 wrap round to tile 0.
    const int tile = info.iSignedDays % game::SignIn::SignInRound;
    std::vector<game::SignInData> round = game::DataManager::GetModle<game::SignIn>()->GetSignData(nextDay);
    // Taken from the first entry of the round that holds the next day: an id of 7 gives 7 / 7 + 1
    // = round 2. An empty round gives 0, which no real round uses.
    const int roundNo = round.empty() ? 0 : round.front().id / game::SignIn::SignInRound + 1;
    main->GetSignIn();  // the model's map back to the record's round
    return std::to_string(tile) + " " + std::to_string(roundNo);
}

std::string SignedToday(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: signed-today";
        return {};
    }
    game::ScriptMain* main = game::ScriptMain::Inst();
    if (!main) {
        error = "the game has not started";
        return {};
    }
    // Reads the same record as the signin row, so the two can be compared in one script.
    return main->GetSignIn().bSignToday ? "true" : "false";
}

std::string AwardRow(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: award";
        return {};
    }
    if (!Loaded("OnlineAward", error)) return {};
    return std::to_string(game::DataManager::GetModle<game::OnlineAward>()->Award());
}

std::string AwardLeft(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: award-left";
        return {};
    }
    if (!Loaded("OnlineAward", error)) return {};
    double s = game::DataManager::GetModle<game::OnlineAward>()->GetAwardTimeSpan().TotalSeconds();
    // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only once the wait is really
    // over. A time already past is negative and also reads 0.
    return std::to_string(s <= 0 ? 0LL : static_cast<long long>(std::ceil(s)));
}

std::string PackRow(QaConsole&, const Args& a, std::string& error) {
    if (!Loaded("PayAward", error)) return {};
    game::PayAward* packs = game::DataManager::GetModle<game::PayAward>();
    // Stays -1 when the argument is missing, is one of several or is not a number. Get is relied
    // on to give null for it, so one test of the pack covers those cases and an index out of
    // range.
    int n = -1;
    try {
        // stoi throws for text that is no number and for one too large for an int. Both are
        // swallowed on purpose, since n then keeps its -1.
        if (a.size() == 1) n = std::stoi(a[0]);
    } catch (const std::exception&) {
    }
    game::PayAwardHindle* pack = packs->Get(n);
    if (!pack) {
        error = "usage: pack N (0 to " + std::to_string(packs->data.size() - 1) + ")";
        return {};
    }
    return std::to_string(pack->BuyTimes()) + " " + std::to_string(pack->AdTimes()) + " " +
           std::to_string(pack->PopTimes());
}

// These rows are all expressions: they report on sign-in, award and packs, and none of them
// claims, buys or collects.
const bool registered = [] {
    QaConsole::AddExpression("signin", "signin", "the tile the next sign-in claims (0 to 6) and its round from 1",
                             SignInRow);
    QaConsole::AddExpression("signed-today", "signed-today", "true once today's sign-in is claimed", SignedToday);
    QaConsole::AddExpression("award", "award", "the online award's index (-1 not started today)", AwardRow);
    QaConsole::AddExpression("award-left", "award-left", "whole seconds until the online award can be collected",
                             AwardLeft);
    QaConsole::AddExpression("pack", "pack N", "buy count, ad views and pop-ups left of gift pack N", PackRow);
    return true;
}();

}  // namespace
