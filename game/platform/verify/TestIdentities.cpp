// The test-identity rules of the local check.
#include "game/platform/verify/TestIdentities.h"

#include "engine/core/Log.h"

namespace game {
namespace {
// Loads a configured list of identities and tells whether a typed number and name must fail under
// one of its rules. Numbers are brought to an upper-case X both when loaded and when compared, so
// the stored and the typed form can be matched with plain equality.
std::string Upper(std::string_view id) {
    std::string s(id);
    for (char& c : s)
        if (c == 'x') c = 'X';
    return s;
}
}  // namespace

TestIdentities TestIdentities::FromJson(const engine::Json& list) {
    TestIdentities out;
    if (!list.is_array()) {
        if (!list.is_null()) engine::Log::Error("testIdentities must be a list; no test identities");
        return out;
    }
    for (const auto& e : list) {
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) {
            engine::Log::Error("a test identity without an \"id\" text was skipped");
            continue;
        }
        Entry entry;
        entry.id = Upper(e["id"].get<std::string>());
        entry.name = e.value("name", std::string());
        // An entry without a rule counts as a pair. The idFails rule never looks at the name, so
        // such an entry can leave it out.
        std::string rule = e.value("rule", std::string("pair"));
        if (rule == "pair") entry.rule = Rule::Pair;
        else if (rule == "idFails") entry.rule = Rule::IdFails;
        else if (rule == "pairFails") entry.rule = Rule::PairFails;
        else {
            engine::Log::Errorf("test identity rule \"{}\" is unknown; the entry was skipped", rule);
            continue;
        }
        out.entries.push_back(std::move(entry));
    }
    return out;
}

// With a pair entry (A, N), the input (A, N) passes it, (A, M) and (B, N) fail, and (B, M) is left
// to the remaining entries. Two different pair entries must not share a number or a name, because
// each would fail the other's match.
bool TestIdentities::Fails(std::string_view id, std::string_view name) const {
    std::string key = Upper(id);
    for (const Entry& e : entries) {
        bool sameId = key == e.id;
        bool sameName = name == e.name;
        switch (e.rule) {
            case Rule::Pair:
                if (sameId != sameName) return true;
                break;
            case Rule::IdFails:
                if (sameId) return true;
                break;
            case Rule::PairFails:
                if (sameId && sameName) return true;
                break;
        }
    }
    return false;
}

}  // namespace game
