// QA rows for the pacing tool (tools/pacing): a line that never stops the script, and one snapshot of the
// progress state, so that a driver can play many sessions through a pipe without a failed tap ending the run.
#include <fmt/format.h>

#include <string>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/data/Enums.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/staff/Staff.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/staff/BaseStaff.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/tables/Table.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;
using namespace game;

std::string Join(const Args& words, size_t from) {
    std::string line;
    for (size_t i = from; i < words.size(); ++i) {
        std::string w = words[i];
        bool quote = w.empty() || w.find_first_of(" \t\"#") != std::string::npos;
        if (quote) {
            std::string q = "\"";
            for (char c : w) {
                if (c == '"' || c == '\\') q += '\\';
                q += c;
            }
            w = q + "\"";
        }
        if (!line.empty()) line += ' ';
        line += w;
    }
    return line;
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// "try LINE": runs LINE and answers with one output line, "+" when it worked, "! why" when not.
std::string Try(QaConsole& qa, const Args& a) {
    if (a.empty()) return "usage: try LINE";
    std::string error = qa.ExecuteLine(Join(a, 0));
    qa.out(error.empty() ? std::string("+") : "! " + OneLine(error));
    return {};
}

// "ask EXPR": the value as "=VALUE", or "! why"; never fails.
std::string Ask(QaConsole& qa, const Args& a) {
    std::string error;
    std::string value = qa.Evaluate(a, error);
    qa.out(error.empty() ? "=" + OneLine(value) : "! " + OneLine(error));
    return {};
}

// "press PATH": runs the button's click without hit testing, for a control that a tap cannot reach now (a list
// row scrolled out of view, something drawn over it). The pacing tool counts every use as a shortcut.
std::string Press(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: press PATH";
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    if (!go) return "no object at '" + a[0] + "'";
    if (!go->activeInHierarchy()) return "'" + a[0] + "' is not active";
    auto* button = go->GetComponent<engine::Button>();
    if (!button) return "'" + a[0] + "' is not a button";
    button->Click();
    qa.app().Step();
    return {};
}

std::string Quote(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// One JSON object: wallet, level, scores and the next level's targets, what is owned and at what level.
std::string PacingState(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: pacing-state";
        return {};
    }
    try {
        auto* restaurant = DataManager::GetModle<Restaurant>();
        auto* dishes = DataManager::GetModle<Dish>();
        auto* staff = DataManager::GetModle<Staff>();
        auto* parts = DataManager::GetModle<DecorationPart>();
        auto* decorations = DataManager::GetModle<Decoration>();
        const RestaurantData& next = restaurant->ConditionRow();
        std::string s = fmt::format(
            "{{\"coins\":{},\"money\":{},\"level\":{},\"max\":{},\"food\":{},\"service\":{},\"facility\":{},"
            "\"needFood\":{},\"needService\":{},\"needFacility\":{}",
            PlayerInfo::Inst().Coin(), PlayerInfo::Inst().Balance(Currency::Money), restaurant->Level(),
            restaurant->IsMaxLevel() ? "true" : "false", dishes->totalScore, staff->totalScore, parts->totalScore,
            next.foodScore, next.serveScore, next.facilityScore);
        s += ",\"dishes\":{";
        bool first = true;
        for (const auto& d : dishes->All()) {
            if (!d->IsUnlock()) continue;
            s += fmt::format("{}{}:{}", first ? "" : ",", Quote(d->data.id), d->Level());
            first = false;
        }
        s += "},\"staff\":{";
        first = true;
        for (const StaffHindle& m : staff->data) {
            if (!m.IsUnlock()) continue;
            s += fmt::format("{}{}:{}", first ? "" : ",", Quote(m.data.id), m.Level());
            first = false;
        }
        s += "},\"slots\":{";
        first = true;
        for (auto& [room, slots] : parts->data)
            for (const DecorationPartHindle& p : slots) {
                s += fmt::format("{}\"{}_{}\":{}", first ? "" : ",", RoomName(room), p.data.type,
                                 Quote(p.GetDecoration()));
                first = false;
            }
        s += "},\"owned\":[";
        first = true;
        for (const DecorationHindle& d : decorations->data) {
            if (!d.IsOwn()) continue;
            s += (first ? "" : ",") + Quote(d.data.id);
            first = false;
        }
        s += "],\"windows\":[";
        first = true;
        for (const auto& [name, shown] : UIManager::showUIs) {
            if (shown.empty()) continue;
            s += (first ? "" : ",") + Quote(name);
            first = false;
        }
        // Hall tables whose bill waits for a tap, and staff slacking now.
        s += "],\"bills\":[";
        first = true;
        if (OrderMgr* orders = OrderMgr::Inst())
            for (size_t i = 0; i < orders->tables.size(); ++i) {
                if (!orders->tables[i] || orders->tables[i]->state != Table::State::Account) continue;
                s += fmt::format("{}{}", first ? "" : ",", i);
                first = false;
            }
        s += "],\"slacking\":[";
        first = true;
        if (StaffMgr* mgr = StaffMgr::Inst())
            for (const auto& m : mgr->staffs) {
                if (!m || m->state != BaseStaff::State::Moyu) continue;
                s += (first ? "" : ",") + Quote(m->staffId);
                first = false;
            }
        return s + "]}";
    } catch (const std::exception& e) {
        error = e.what();
        return {};
    }
}

const bool registered = [] {
    QaConsole::AddCommand("try", "try LINE", "run LINE; print + when it worked or ! and why, never fail", Try);
    QaConsole::AddCommand("press", "press PATH", "run a button's click without hit testing (a shortcut)", Press);
    QaConsole::AddCommand("ask", "ask EXPR", "print =VALUE or ! and why, never fail", Ask);
    QaConsole::AddExpression("pacing-state", "pacing-state",
                             "wallet, level, scores and targets, owned dishes, staff and decorations as JSON",
                             PacingState);
    return true;
}();

}  // namespace
