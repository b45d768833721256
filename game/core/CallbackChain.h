// An ordered list of per-frame callbacks (the application manager's update chains); entries can be removed.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class CallbackChain {
public:
    using CallBack = std::function<void()>;

    explicit CallbackChain(std::string name = "chain") : name_(std::move(name)) {}

    // Appends a callback; the name goes into the error line when it throws. Returns an id for Remove.
    int Add(std::string name, CallBack callBack);
    void Remove(int id);
    // Runs every callback in the order added. Each is guarded: one that throws is logged and the rest run.
    // Callbacks added during a run wait for the next run; removed ones are skipped at once.
    void Invoke();

    bool empty() const;
    size_t size() const;
    void Clear();

private:
    struct Entry {
        int id;
        std::string name;
        CallBack fn;
        bool removed = false;
    };
    std::string name_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace game
