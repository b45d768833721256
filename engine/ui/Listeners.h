// A list of callbacks (click actions, value changes) that can be removed again by the id Add returned.
#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        int id = nextId_++;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    bool Remove(int id) {
        for (auto& e : entries_)
            if (e.id == id && e.fn) {
                e.fn = nullptr;
                dirty_ = true;
                return true;
            }
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e.fn = nullptr;
        dirty_ = true;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

    // Runs every listener in the order added; one that throws is logged and the rest still run.
    // Listeners added while invoking wait for the next call.
    void Invoke(Args... args) {
        size_t n = entries_.size();
        ++depth_;
        for (size_t i = 0; i < n; ++i) {
            Fn fn = entries_[i].fn;
            if (!fn) continue;
            try {
                fn(args...);
            } catch (const std::exception& e) {
                Log::Errorf("listener: {}", e.what());
            }
        }
        if (--depth_ == 0 && dirty_) {
            std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
            dirty_ = false;
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
