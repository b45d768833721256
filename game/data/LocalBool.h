// A persisted flag: reads the store once and writes it on every change.
#pragma once
#include <string>

namespace game {

class LocalBool {
public:
    explicit LocalBool(std::string index, bool defaultValue = false);

    bool Data() const { return data; }
    void SetData(bool value);
    const std::string& Index() const { return index; }

private:
    std::string index;
    bool data;
};

}  // namespace game
