// Word tables of the workbooks and the single-precision currency formatter.
#include "game/data/DataTool.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/LanguageManager.h"
#include "game/data/NumberText.h"

namespace game {
namespace {

// Turns workbook words into enumeration values and writes currency amounts in short unit form.
// Each lookup is a linear search through a small static table that holds Chinese and, for some
// enumerations, English words. A word that is not found does not stop the caller: it yields a
// fixed default, logged for some enumerations and silent for others. FormatCurrency divides the
// amount down to a unit, decides how many decimals fit, and leaves the rounding to Round.
template <class E>
struct Word {
    std::string_view word;
    E value;
};

// Returns a pointer into the caller's table, or null when nothing matches. The tables are static,
// so the pointer stays valid after the call. The comparison is exact, including case and spaces.
template <class E, size_t N>
const E* Find(const Word<E> (&table)[N], std::string_view str) {
    for (const auto& w : table)
        if (w.word == str) return &w.value;
    return nullptr;
}

void LogUnknown(std::string_view str) { engine::Log::Errorf("未知类型---{}", str); }

}  // namespace

Currency DataTool::StringToCurrency(std::string_view str) {
    static const Word<Currency> table[] = {{"硬币", Currency::Coin}, {"粮票", Currency::Money}};
    if (const Currency* v = Find(table, str)) return *v;
    LogUnknown(str);
    return Currency::Coin;
}

Room DataTool::StringToRoom(std::string_view str) {
    // "Lobby" and "lobby" need separate rows because the match is case-sensitive. Backyard and
    // None have no word here, so this function never returns them.
    static const Word<Room> table[] = {
        {"门口", Room::OutDoor}, {"Doorway", Room::OutDoor}, {"大堂", Room::HouseIn}, {"Lobby", Room::HouseIn},
        {"lobby", Room::HouseIn}, {"厨房", Room::kitchen}, {"Kitchen", Room::kitchen},
    };
    if (const Room* v = Find(table, str)) return *v;
    LogUnknown(str);
    return Room::OutDoor;
}

DecorationFunc DataTool::StringToDecorationFunc(std::string_view str) {
    using F = DecorationFunc;
    static const Word<F> table[] = {
        {"减少用餐时间", F::DownMealTime},
        {"Reduce meal times", F::DownMealTime},
        {"增加离线收益", F::UpOfflineEarning},
        {"Increase offline revenue", F::UpOfflineEarning},
        {"增加结账速度", F::UpAccountSpeed},
        {"Increase checkout speed", F::UpAccountSpeed},
        {"增加来客速率", F::UpGuestSpeed},
        {"Increase visitor rate", F::UpGuestSpeed},
        {"增加等待时间", F::UpWaitTime},
        {"增加排队等待时间", F::UpWaitTime},
        {"Increase the waiting time", F::UpWaitTime},
        {"减少制作时间", F::DownCookTime},
        {"减少菜品制作时间", F::DownCookTime},
        {"Reduce production time", F::DownCookTime},
        {"增加洗碗速度", F::UpWashSpeed},
        {"Increase the speed of dishwashing", F::UpWashSpeed},
        {"服务速度提高", F::UpServiceSpeed},
        {"Increased speed of service", F::UpServiceSpeed},
        {"增加清扫速度", F::UpCleaningSpeed},
        {"增加打扫速度", F::UpCleaningSpeed},
        {"Increase cleaning speed", F::UpCleaningSpeed},
    };
    if (const F* v = Find(table, str)) return *v;
    LogUnknown(str);
    return F::DownMealTime;
}

FoodType DataTool::StringToDish(std::string_view str) {
    static const Word<FoodType> table[] = {
        {"菜品", FoodType::Dish}, {"Dish", FoodType::Dish},         {"酒水", FoodType::Drinks},
        {"Beverage", FoodType::Drinks}, {"主食", FoodType::StapleFood}, {"Staple", FoodType::StapleFood},
    };
    const FoodType* v = Find(table, str);
    // An unknown word becomes Dish without a log line, unlike the currency and room lookups.
    return v ? *v : FoodType::Dish;
}

DishSystem DataTool::StringToDishSystem(std::string_view str) {
    using S = DishSystem;
    // "酒水" and "主食" are also words in StringToDish; here they name a cuisine, there a food type,
    // so the two tables must stay separate. DishSystem::All has no row, being a filter.
    static const Word<S> table[] = {
        {"川菜", S::ChuanCai},    {"Sicuhan Cuisine", S::ChuanCai},
        {"徽菜", S::HuiCai},      {"Anhui Cuisine", S::HuiCai},
        {"江浙菜", S::JiangZeCai}, {"Jiangsu and Zhejiang Cuisine", S::JiangZeCai},
        {"酒水", S::JiuShui},     {"Beverage", S::JiuShui},
        {"鲁菜", S::LuCai},       {"Shandong Cuisine", S::LuCai},
        {"闽粤菜", S::MinYueCai},  {"Fujian Cantonese Cuisine", S::MinYueCai},
        {"湘菜", S::XiangCai},    {"Hunan Cuisine", S::XiangCai},
        {"主食", S::ZhuShi},      {"Staple", S::ZhuShi},
    };
    const S* v = Find(table, str);
    return v ? *v : S::ChuanCai;
}

TaskType DataTool::StringToTaskType(std::string_view str) {
    using T = TaskType;
    static const Word<T> table[] = {
        {"解锁装饰", T::UnlockDecoration}, {"解锁员工", T::UnlockStaff},     {"招待顾客", T::Service},
        {"购买菜谱", T::BuyDish},          {"装饰评分", T::DecorationScore}, {"升级菜品", T::UpgradeDish},
        {"招聘员工", T::OwnStaff},         {"星级达到", T::Level},           {"拥有菜品", T::OwnDish},
        {"升级员工", T::UpgradeStaff},     {"服务评分", T::ServiceScore},    {"美食评分", T::DishScore},
    };
    if (const T* v = Find(table, str)) return *v;
    engine::Log::Error(str);
    return T::DecorationScore;
}

float DataTool::Round(float value, int digits) {
    // Every step in single precision, as the amount itself is: 1.005f (from 1005) scales to exactly 100.5f and
    // rounds up, where double steps would see 100.4999… and round down.
    float p = std::pow(10.0f, static_cast<float>(digits));
    // The product goes through double (exact there) and back, so it is never fused with the add below.
    float scaled = static_cast<float>(static_cast<double>(value) * static_cast<double>(p));
    // Adding a half and flooring sends negative halves upward too: -2.5 with no digits gives -2.
    return std::floor(scaled + 0.5f) / p;
}

std::string DataTool::FormatCurrency(std::int64_t num, int digit) {
    return FormatCurrency(num, digit, LanguageManager::IsChinese() ? Language::Chinese : Language::English);
}

std::string DataTool::FormatCurrency(std::int64_t num, int digit, Language language) {
    // Single precision on purpose: the display keeps about seven digits, which is all a unit form shows.
    float v = static_cast<float>(num);
    bool chinese = language == Language::Chinese;
    float step = chinese ? 10000.0f : 1000.0f;
    // The two unit lists differ in length, so a span carries the size that the range check below
    // relies on.
    std::span<const std::string_view> units = chinese ? std::span<const std::string_view>(unitListCH)
                                                      : std::span<const std::string_view>(unitListEN);
    size_t i = 0;
    // Counts the divisions in i, which then indexes the unit. 1234567 in English goes 1234.567,
    // 1.234567, so i is 2 and the unit is "M". A negative amount never enters the loop and is
    // written without scaling.
    while (v >= step) {
        v /= step;
        ++i;
    }
    // Reached only in Chinese, from about 10^12, where a third division leaves the list. The
    // English list outlasts the 64-bit range. The amount is then written in full, from num and not
    // from the divided v.
    if (i >= units.size()) {
        engine::Log::Error("超出单位表中的最大单位");
        return NumberText::ToString(num);
    }
    // Each integer digit beyond two costs one decimal, which keeps the text short. With digit 2,
    // 123456 in English is 123.456, so n is 3, one decimal remains and the result is 123.5K; in
    // Chinese it is 12.3456, n is 2 and the result is 12.35万.
    int n = static_cast<int>(NumberText::ToString(static_cast<std::int64_t>(v)).size());
    int decimals = n <= 2 ? digit : digit - (n - 2);
    // Never round into the integer digits: a long negative amount keeps all of them.
    if (decimals < 0) decimals = 0;
    return NumberText::ToString(Round(v, decimals)) + std::string(units[i]);
}

}  // namespace game
