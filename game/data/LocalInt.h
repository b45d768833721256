// A persisted integer: reads the store once, writes it on every change and tells its listener.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

class LocalInt {
public:
    explicit LocalInt(std::string index, std::int32_t defaultValue = 0, std::function<void(std::int32_t)> onChange = {});

    std::int32_t Data() const { return data; }
    void SetData(std::int32_t value);
    const std::string& Index() const { return index; }

    std::function<void(std::int32_t)> onChange;

private:
    std::string index;
    std::int32_t data;
};

}  // namespace game
