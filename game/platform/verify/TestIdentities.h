// Identities the local check treats specially (a configured list, set on the identity window's template):
// testers use them to see every answer of the window without a real person's number.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace game {

class TestIdentities {
public:
    enum class Rule {
        Pair,       // the number and the name pass only together; either one with anything else fails
        IdFails,    // the number always fails
        PairFails,  // the number with that name fails
    };
    struct Entry {
        std::string id;
        std::string name;
        Rule rule = Rule::Pair;
    };

    // [{"id": "...", "name": "...", "rule": "pair" | "idFails" | "pairFails"}, ...]; a bad entry is logged
    // and skipped.
    static TestIdentities FromJson(const engine::Json& list);

    // Whether some rule makes this identity fail (a lower-case x in the number counts as X).
    bool Fails(std::string_view id, std::string_view name) const;

    std::vector<Entry> entries;
};

}  // namespace game
