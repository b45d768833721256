// A lazily created single instance behind Inst(): `class PlayerInfo : public Singleton<PlayerInfo>`.
#pragma once
#include <memory>

namespace game {

template <class T>
class Singleton {
public:
    // Creates T with its default constructor on first use; the same object afterwards.
    static T& Inst() {
        if (!inst) inst = std::make_unique<T>();
        return *inst;
    }
    static bool HasInst() { return inst != nullptr; }
    // Drops the instance so the next Inst() makes a fresh one (tests and a full restart only).
    static void ResetInst() { inst.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> inst;
};

}  // namespace game
