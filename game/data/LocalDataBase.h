// A record set: the records of one table in sheet order, loaded from the baked resources by name.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/ClothData.h"
#include "game/data/CropData.h"
#include "game/data/DecorationData.h"
#include "game/data/DecorationPartData.h"
#include "game/data/DishData.h"
#include "game/data/GuestData.h"
#include "game/data/GuideData.h"
#include "game/data/LanguageData.h"
#include "game/data/OnLineData.h"
#include "game/data/PayAwardData.h"
#include "game/data/RestaurantData.h"
#include "game/data/SignInData.h"
#include "game/data/StaffData.h"
#include "game/data/TaskData.h"

namespace game {

// A record set that is missing or does not hold its records: the game cannot start without its tables.
class RecordSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordSets {
public:
    // "Data/" + "CH" or "EN" (the current language) + "/" + name.
    static std::string PathFor(std::string_view name);
    static constexpr const char* kLanguagePath = "Data/Language";
    // The JSON array at `path` under the resource root; throws RecordSetError.
    static engine::Json LoadArray(const std::string& path);
};

template <class T>
class LocalDataBase {
public:
    std::vector<T> data;

    // Throws RecordSetError when the set is missing or a record does not fit its type.
    void Load(const std::string& path) {
        engine::Json array = RecordSets::LoadArray(path);
        data.clear();
        data.reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i) {
            try {
                data.push_back(array[i].template get<T>());
            } catch (const engine::Json::exception& e) {
                throw RecordSetError("record " + std::to_string(i) + " of " + path + " is malformed: " + e.what());
            }
        }
    }
    void LoadByName(std::string_view name) { Load(RecordSets::PathFor(name)); }
};

using LocalRestaurant = LocalDataBase<RestaurantData>;
using LocalDish = LocalDataBase<DishData>;
using LocalDecorationPart = LocalDataBase<DecorationPartData>;
using LocalDecoration = LocalDataBase<DecorationData>;
using LocalStaff = LocalDataBase<StaffData>;
using LocalCloth = LocalDataBase<ClothData>;
using LocalGuest = LocalDataBase<GuestData>;
using LocalTask = LocalDataBase<TaskData>;
using LocalOnLineAward = LocalDataBase<OnLineData>;
using LocalPayAward = LocalDataBase<PayAwardData>;
using LocalSignIn = LocalDataBase<SignInData>;
using LocalCrop = LocalDataBase<CropData>;
using LocalGuide = LocalDataBase<GuideData>;
using LocalLanguage = LocalDataBase<LanguageData>;

}  // namespace game
