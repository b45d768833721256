// One decoration cell of a renovation row: name, icon, price and one of four state marks.
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PoolObject.h"

namespace game {

class DecorationHindle;
class DecorationPartItem;

class DecorationItem : public PoolObject {
public:
    static constexpr const char* kTemplate = "DecorationItem";
    enum class State { Own = 0, Using = 1, Price = 2, Lock = 3 };
    static constexpr int kStateCount = 4;

    void OnInit(DecorationHindle* data, const std::string& usingDecoration, DecorationPartItem* parent, bool isShow);
    void ShowState(State state);
    void SetOutline(bool show);

    // The cell's price: above 1,000,000 as whole thousands with "k" (2,500,000 -> "2500k"), else in full.
    static std::string PriceText(long long price);

    DecorationHindle* data() const { return data_; }
    DecorationPartItem* parent() const { return parent_.get(); }
    State state() const { return state_; }

protected:
    void Awake() override;

private:
    void OnClick();
    DecorationHindle* data_ = nullptr;
    engine::Ref<DecorationPartItem> parent_;
    State state_ = State::Own;
};

}  // namespace game
