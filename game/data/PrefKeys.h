// Every key the game keeps in the preference store, with the simple defaults; "+" keys are built by functions.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game::PrefKeys {

// Game flow and settings.
inline constexpr std::string_view GuideIsComplte = "GuideIsComplte";  // int, 0; 1 once the tutorial has ended
inline constexpr std::string_view isFirstLog = "isFirstLog";          // int, 1
inline constexpr std::string_view offlineTime = "offlineTime";        // date-time, last heartbeat
inline constexpr std::string_view outTime = "outTime";                // date-time, last pause
inline constexpr std::string_view LAST_LOGOUT_TIME = "LAST_LOGOUT_TIME";  // date-time, last pause or quit
inline constexpr std::string_view PS = "PS";                          // text: settings JSON "#" login date
inline constexpr std::string_view language = "language";              // bool, true = Chinese
inline constexpr std::string_view bVerifyStr = "bVerifyStr";          // int, 0
inline constexpr std::string_view VerifyIDToday = "VerifyIDToday";    // int, 0
inline constexpr std::string_view verifyToday = "verifyToday";        // int, 0
inline constexpr std::string_view verifyLimit = "verifyLimit";        // int, 0

// Wallet and profile.
inline constexpr std::string_view G_Coin_Index = "G_Coin_Index";      // long, 5000
inline constexpr std::string_view G_Money_Index = "G_Money_Index";    // long, 100
inline constexpr std::string_view G_PlayerName = "G_PlayerName";      // text, "聚香居"
inline constexpr std::string_view G_hasAgreement = "G_hasAgreement";  // bool, false
inline constexpr std::string_view born = "born";                      // date-time, absent = the minimum date
inline constexpr std::string_view caishenCollect = "caishenCollect";  // int, 0
inline constexpr std::string_view IsShowShopRed = "IsShowShopRed";    // bool, true
inline constexpr std::string_view ShopUpdate = "ShopUpdate";          // date-time
inline constexpr std::string_view ShopItem = "ShopItem";              // text array split at ShopItemSplit
inline constexpr char ShopItemSplit = ',';

inline constexpr std::int64_t DefaultCoin = 5000;
inline constexpr std::int64_t DefaultMoney = 100;
inline constexpr std::string_view DefaultPlayerName = "聚香居";

// Progress.
inline constexpr std::string_view Restaurant = "Restaurant";      // int, 0
inline constexpr std::string_view Task_Index = "Task_Index";      // int, 0
inline constexpr std::string_view Task_Complete = "Task_Complete";  // int, 0

// Awards.
inline constexpr std::string_view OnLineAward = "OnLineAward";  // int, -1
inline constexpr std::string_view OnlineTime = "OnlineTime";    // date-time
inline constexpr std::string_view SI7 = "SI7";                  // text: sign-in record JSON
inline constexpr std::string_view SIS = "SIS";                  // int, 0 (written at first read)

// The literal directly followed by the id or number.
inline std::string Join(std::string_view prefix, std::string_view id) { return std::string(prefix).append(id); }
inline std::string Join(std::string_view prefix, std::int64_t number) { return std::string(prefix) + std::to_string(number); }

inline std::string Dish_Level(std::string_view dishId) { return Join("Dish_Level", dishId); }    // int
inline std::string Dish_Sale(std::string_view dishId) { return Join("Dish_Sale", dishId); }      // int, 0
inline std::string Staff_Level(std::string_view staffId) { return Join("Staff_Level", staffId); }  // int, -1
inline std::string Staff_Cloth(std::string_view staffId) { return Join("Staff_Cloth", staffId); }  // text
inline std::string Cloth_(std::string_view clothId) { return Join("Cloth_", clothId); }          // bool
inline std::string DecorationIsOwn(std::string_view decorationId) { return Join("DecorationIsOwn", decorationId); }
// roomName is the Room value's name ("OutDoor", "HouseIn", "kitchen"); text, "-1" = empty slot.
inline std::string Decoration(std::string_view roomName, std::string_view part) {
    return Join(Join("Decoration", roomName), part);
}
inline std::string Task_IsGet(std::int64_t taskId) { return Join("Task_IsGet", taskId); }      // int, 0
inline std::string Guide_Pass(std::string_view guideId) { return Join("Guide_Pass", guideId); }  // bool, false
inline std::string Seed_Num(std::int64_t cropId) { return Join("Seed_Num", cropId); }          // int, 0
inline std::string Land(std::int64_t plotIndex) { return Join("Land", plotIndex); }            // text: plot JSON
inline std::string payaward(std::int64_t packType) { return Join("payaward ", packType); }      // int, 0 (note the space)
inline std::string Payaward_pop(std::int64_t packType) { return Join("Payaward pop", packType); }  // int, popTimes
inline std::string AdTimesIndex(std::int64_t packType) { return Join("AdTimesIndex", packType); }  // int, 0
inline std::string payaward_special_time(std::int64_t packType) {  // date-time
    return Join("payaward special time", packType);
}

}  // namespace game::PrefKeys
