// Model registry bookkeeping.
#include "game/core/DataManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/ModleList.h"
#include "game/core/StartupError.h"

namespace game {

void DataManager::Init() {
    if (hasInit_) {
        engine::Log::Warning("DataManager Init called twice");
        return;
    }
    hasInit_ = true;
    ModleList::Create();
    LoadData();
    ModleList::AfterLoad();
}

void DataManager::Register(const std::string& name, std::unique_ptr<Modle> model) {
    if (!model) throw std::invalid_argument("modle is null ->>" + name);
    if (index_.count(name)) throw std::logic_error("modle already exist ->>" + name);
    index_[name] = modles_.size();
    modles_.push_back({name, std::move(model)});
}

void DataManager::LoadData() {
    // By index: a model's Init may register nothing, but must not invalidate the walk either way.
    for (size_t i = 0; i < modles_.size(); ++i) {
        try {
            modles_[i].modle->Init();
        } catch (const std::exception& e) {
            // A model without its records would run the game on empty tables: start-up stops here.
            throw StartupError("modle init error ->>" + modles_[i].name + " " + e.what());
        }
    }
}

Modle* DataManager::Find(const std::string& name) {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : modles_[it->second].modle.get();
}

std::vector<std::string> DataManager::ModleNames() {
    std::vector<std::string> out;
    out.reserve(modles_.size());
    for (auto& e : modles_) out.push_back(e.name);
    return out;
}

void DataManager::Clear() {
    hasInit_ = false;
    index_.clear();
    modles_.clear();
}

}  // namespace game
