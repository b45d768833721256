// Workbook sheets to record arrays: one reader per table, each with its sheet index, columns and end rule.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/ClothData.h"
#include "game/data/CropData.h"
#include "game/data/DecorationData.h"
#include "game/data/DecorationPartData.h"
#include "game/data/DishData.h"
#include "game/data/ExcelTable.h"
#include "game/data/GuestData.h"
#include "game/data/LanguageData.h"
#include "game/data/OnLineData.h"
#include "game/data/PayAwardData.h"
#include "game/data/RestaurantData.h"
#include "game/data/SignInData.h"
#include "game/data/StaffData.h"
#include "game/data/TaskData.h"

namespace game {

class ExcelRead {
public:
    // How a table ends: empty rows skipped, the first empty row, or the first row with an empty first cell.
    enum class EndRule { Skip, Stop, StopAtKey };

    // The sheet at index `table` with its column and row counts. Throws ExcelError.
    static ExcelTable ReadExcel(const std::string& filePath, int& columnNum, int& rowNum, int table);

    static std::vector<RestaurantData> GetRestaurant(const std::string& filePath);
    static std::vector<DishData> GetDish(const std::string& filePath);
    static std::vector<DecorationPartData> GetDecorationPartData(const std::string& filePath);
    static std::vector<DecorationData> GetDecoration(const std::string& filePath);
    static std::vector<StaffData> GetStaff(const std::string& filePath);
    static std::vector<GuestData> GetGuest(const std::string& filePath);
    static std::vector<TaskData> GetTask(const std::string& filePath);
    static std::vector<OnLineData> GetOnLineAward(const std::string& filePath);
    static std::vector<PayAwardData> GetPayAward(const std::string& filePath);
    static std::vector<ClothData> GetCloth(const std::string& filePath);
    static std::vector<SignInData> GetSignIn(const std::string& filePath);
    static std::vector<CropData> GetCrop(const std::string& filePath);
    static std::vector<LanguageData> GetLanguageData(const std::string& filePath);

    // The records of the reader named `name` ("Staff", "Crop", "SignIn", "Guest", "Decoration", "Task",
    // "Restaurant", "Language", "Dish", "Cloth", "PayAward", "DecorationPart", "OnLineAward") as a JSON array;
    // nullopt for any other name.
    static std::optional<engine::Json> GetExcelJson(const std::string& filePath, std::string_view name);
    template <class T>
    static std::vector<T> GetExcelData(const std::string& filePath, std::string_view name) {
        std::optional<engine::Json> json = GetExcelJson(filePath, name);
        return json ? json->get<std::vector<T>>() : std::vector<T>{};
    }
    static const std::vector<std::string_view>& ReaderNames();

    // Adds to `chars` (UTF-8) each distinct punctuation mark or CJK ideograph (U+4E00..U+9FBB) of sheet 0.
    static void GetExcelChars(const std::string& filePath, std::string& chars);

    // Walks the data rows (from row 1) of one sheet under an end rule; `position` counts data rows from 0.
    static void ForEachRow(const std::string& filePath, int table, EndRule end,
                           const std::function<void(const ExcelRow& row, int position)>& build);
};

}  // namespace game
