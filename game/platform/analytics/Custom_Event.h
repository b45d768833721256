// The analytics event catalogue: each value's name is the event name that reporters send.
#pragma once
#include <string_view>

namespace game {

enum class Custom_Event {
    GUIDE = 0,
    SINGIN = 1,
    Table_Acount = 2,
    Table_Acount_Click = 3,
    Buy_Decoration = 4,
    Buy_Dish = 5,
    Staff_Unlock = 6,
    Staff_Upgrade = 7,
    Upgrade_Dish = 8,
    Shop_Update = 9,
    Shop_Update_Ad = 10,
    Online = 11,
    Online_Double = 12,
    CurrencyMall_Buy = 13,
    CurrencyMall_Get = 14,
    OffLine = 15,
    OffLine_Double = 16,
    Moyu = 17,
    Upgrade_Restaurant = 18,
    Task = 19,
    Open_Panel = 20,
};

// "GUIDE", "SINGIN", ...; "" for a value outside the catalogue.
std::string_view CustomEventName(Custom_Event e);

}  // namespace game
