// The bill the player sees after tapping a table's bill bubble: table, guests, time, dishes and earnings.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class Table;
class GuestOrder;

class PanelBill : public UIWindowBase {
public:
    // A second bill tapped while one is shown replaces it.
    PanelBill() { oneOfAKind = true; }
    void OnInit() override;
    void ShowBill(Table* table, const GuestOrder* order);
    // What the bill shows, for the QA console and tests.
    std::int64_t earn = 0;
    std::vector<std::pair<std::string, int>> rows;

private:
    void SetText(const std::string& name, const std::string& text);
};

// One dish row of the bill.
class BillItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> dishName, dishNum, dishPrice, makePrice;
    void ShowItem(const std::string& dishId, int count);
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
