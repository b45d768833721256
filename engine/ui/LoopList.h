// A recycling list on a ScrollRect: only the rows in view exist; rows come from a provider callback (for
// example a pool) and go back through a return callback when they scroll out.
//
// The list lays rows out along the scroll rect's axis (vertical: top to bottom; horizontal: left to right),
// each row as tall (wide) as its own rectangle, and sizes the content to fit. The provider both creates
// and fills a row for an index; RefreshAllShownItems asks again for every row in view.
// Template fields: "spacing", "paddingStart", "paddingEnd" (canvas units), "defaultItemSize" (the size of
// rows not yet seen, default 100), "buffer" (extra rows kept beyond each edge, default 1).
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class ScrollRect;

class LoopList : public Behaviour {
public:
    using GetItem = std::function<GameObject*(LoopList& list, int index)>;
    using ReturnItem = std::function<void(LoopList& list, GameObject* row, int index)>;

    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;
    float defaultItemSize = 100;
    int buffer = 1;

    // Starts the list: `count` rows, rows from `getItem`, shown from the first row.
    void InitListView(int count, GetItem getItem, ReturnItem returnItem = nullptr);
    // Without a return callback rows are destroyed when they leave the view.
    void SetReturnItem(ReturnItem returnItem) { returnItem_ = std::move(returnItem); }

    int itemCount() const { return count_; }
    // Changes the number of rows; `resetPosition` scrolls back to the first row, otherwise the position is kept
    // (clamped to the new length).
    void SetListItemCount(int count, bool resetPosition = true);
    // Returns every row and shows the list again with `index` at the start of the view.
    void RefillFromIndex(int index);
    // Re-provides every row in view (the data behind them changed).
    void RefreshAllShownItems();
    // Scrolls so that `index` comes to the start of the view over `seconds` (0 = at once).
    void ScrollToIndex(int index, float seconds);
    bool isScrollingToIndex() const { return scrollTime_ > 0; }

    // The row object shown for an index, or nullptr when it is out of view.
    GameObject* ShownItem(int index) const;
    std::vector<int> ShownIndices() const;
    // Distance scrolled from the start, in canvas units.
    float ScrollOffset() const;
    float ContentLength() const;

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ScrollRect* Scroll() const;
    bool Vertical() const;
    float ViewLength() const;
    float ItemStart(int index) const;
    void SetScrollOffset(float offset);
    void PrepareContent();
    void UpdateRows();
    void ReturnRow(int index);
    void ReturnAll();
    float MaxOffset() const;

    int count_ = 0;
    GetItem getItem_;
    ReturnItem returnItem_;
    std::vector<float> sizes_;  // per row; < 0 = not measured yet
    std::map<int, Ref<GameObject>> shown_;
    int valueListener_ = 0;
    Ref<ScrollRect> listening_;
    bool updating_ = false;
    float scrollFrom_ = 0, scrollTo_ = 0, scrollTime_ = 0, scrollElapsed_ = 0;
};

}  // namespace engine
