// A failure that stops start-up: the game cannot run without its tables (a record set that is missing or
// does not read, a model that cannot load). The message names the file or the model.
#pragma once
#include <stdexcept>

namespace game {

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
