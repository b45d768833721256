// Recycling list: visible range from the scroll offset, row provision and return, smooth scroll to a row.
#include "engine/ui/LoopList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Keeps row objects only for the indices in or near the view and asks the owner's callbacks to
// provide and take back the rest. UpdateRows does the work: it finds the visible range from the
// scroll offset, returns rows outside it, fetches missing ones, measures them and places them all.
// It runs on scroll changes, after changes to the list and in LateUpdate. sizes_ has one entry per
// row, negative until that row is measured, and must stay as long as count_. Without a ScrollRect
// that has content, no rows are made.
LK_REGISTER_COMPONENT(LoopList);

ScrollRect* LoopList::Scroll() const { return gameObject()->GetComponent<ScrollRect>(); }

bool LoopList::Vertical() const {
    ScrollRect* s = Scroll();
    // Horizontal only when the ScrollRect scrolls horizontally and not vertically; both, neither
    // or no ScrollRect count as vertical.
    return !s || s->vertical || !s->horizontal;
}

float LoopList::ViewLength() const {
    ScrollRect* s = Scroll();
    if (!s) return 0;
    Rect v = s->ViewBounds();
    return Vertical() ? v.height : v.width;
}

// Adds up the rows before index, each with the spacing after it; unmeasured rows count as
// defaultItemSize. With padding 10, rows of 50 and spacing 5, row 2 starts at 120. The cost grows
// with the index.
float LoopList::ItemStart(int index) const {
    float p = paddingStart;
    for (int i = 0; i < index && i < count_; ++i)
        p += (sizes_[i] < 0 ? defaultItemSize : sizes_[i]) + spacing;
    return p;
}

float LoopList::ContentLength() const {
    if (count_ == 0) return paddingStart + paddingEnd;
    // ItemStart(count_) includes a gap after the last row, which is taken off again.
    return ItemStart(count_) - spacing + paddingEnd;
}

float LoopList::MaxOffset() const { return std::max(0.0f, ContentLength() - ViewLength()); }

float LoopList::ScrollOffset() const {
    ScrollRect* s = Scroll();
    GameObject* c = s ? s->content.get() : nullptr;
    if (!c) return 0;
    // Content moves up in y but left in x as the list scrolls, so the sign is flipped to make the
    // offset grow towards the end on both axes.
    return Vertical() ? c->rect().anchoredPosition.y : -c->rect().anchoredPosition.x;
}

void LoopList::SetScrollOffset(float offset) {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    Vec3& ap = s->content->rect().anchoredPosition;
    if (Vertical())
        ap.y = offset;
    else
        ap.x = -offset;
}

void LoopList::PrepareContent() {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    RectTransform& rt = s->content->rect();
    // The content hangs from the view's start edge and is exactly as long as the rows.
    if (Vertical()) {
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, ContentLength()};
    } else {
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 1};
        rt.pivot = {0, 0.5f};
        rt.sizeDelta = {ContentLength(), 0};
    }
    // Subscribes once per ScrollRect, however often this is called, and moves the subscription if
    // the component has been replaced.
    if (listening_.get() != s) {
        if (auto* old = listening_.get()) old->onValueChanged.Remove(valueListener_);
        listening_ = s;
        valueListener_ = s->onValueChanged.Add([this](Vec2) { UpdateRows(); });
    }
}

void LoopList::InitListView(int count, GetItem getItem, ReturnItem returnItem) {
    // Rows still shown go back to whoever provided them, before the new callbacks take over.
    ReturnAll();
    getItem_ = std::move(getItem);
    // Passing no return callback keeps the earlier one.
    if (returnItem) returnItem_ = std::move(returnItem);
    count_ = std::max(0, count);
    // Marks every row as unmeasured, since the new rows may have other sizes.
    sizes_.assign(count_, -1.0f);
    PrepareContent();
    SetScrollOffset(0);
    if (ScrollRect* s = Scroll()) s->StopMovement();
    UpdateRows();
}

void LoopList::SetListItemCount(int count, bool resetPosition) {
    count = std::max(0, count);
    // Rows beyond the new end go back while the old count still holds, before their sizes are
    // dropped.
    for (int i = count; i < count_; ++i) ReturnRow(i);
    sizes_.resize(count, -1.0f);
    count_ = count;
    PrepareContent();
    if (resetPosition) {
        SetScrollOffset(0);
        if (ScrollRect* s = Scroll()) s->StopMovement();
    } else {
        // A shorter list may end before the current position, so the offset is pulled back into
        // range.
        SetScrollOffset(std::clamp(ScrollOffset(), 0.0f, MaxOffset()));
    }
    UpdateRows();
}

void LoopList::RefillFromIndex(int index) {
    ReturnAll();
    PrepareContent();
    // Taking off paddingStart makes row 0 give offset 0. With padding 10, rows of 50 and spacing
    // 5, row 3 starts at 175 and the offset is 165, unless the end of the list comes sooner.
    SetScrollOffset(std::clamp(ItemStart(std::clamp(index, 0, std::max(0, count_ - 1))) - paddingStart, 0.0f,
                               MaxOffset()));
    if (ScrollRect* s = Scroll()) s->StopMovement();
    scrollTime_ = 0;
    UpdateRows();
}

void LoopList::RefreshAllShownItems() {
    // Offset and measured sizes stay, so the rows are provided afresh at the same scroll position.
    ReturnAll();
    UpdateRows();
}

void LoopList::ScrollToIndex(int index, float seconds) {
    float target = std::clamp(ItemStart(std::clamp(index, 0, std::max(0, count_ - 1))) - paddingStart, 0.0f,
                              MaxOffset());
    if (ScrollRect* s = Scroll()) s->StopMovement();
    if (seconds <= 0) {
        SetScrollOffset(target);
        scrollTime_ = 0;
        UpdateRows();
        return;
    }
    scrollFrom_ = ScrollOffset();
    // The target is fixed here from the sizes known now; LateUpdate moves towards it.
    scrollTo_ = target;
    scrollTime_ = seconds;
    scrollElapsed_ = 0;
}

GameObject* LoopList::ShownItem(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<int> LoopList::ShownIndices() const {
    std::vector<int> out;
    for (auto& [i, r] : shown_)
        if (r) out.push_back(i);
    return out;
}

void LoopList::ReturnRow(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    GameObject* row = it->second.get();
    // Erased before the callback runs, so the callback no longer finds the row listed as shown. A
    // row whose object is already gone is just forgotten.
    shown_.erase(it);
    if (!row) return;
    if (returnItem_) {
        try {
            returnItem_(*this, row, index);
        } catch (const std::exception& e) {
            Log::Errorf("loop list {}: returning row {}: {}", name(), index, e.what());
        }
    } else {
        Scene::Destroy(row);
    }
}

void LoopList::ReturnAll() {
    // Indices are copied first because ReturnRow erases from shown_, which must not happen while
    // looping over it.
    std::vector<int> idx;
    for (auto& [i, r] : shown_) idx.push_back(i);
    for (int i : idx) ReturnRow(i);
}

void LoopList::UpdateRows() {
    // Fetching or placing a row can lead back here through a callback or the scroll listener;
    // updating_ turns such nested calls into no-ops.
    if (updating_ || !getItem_) return;
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    updating_ = true;
    bool vertical = Vertical();
    float view = ViewLength();
    // Up to a few passes: measuring new rows can change where the later ones go.
    for (int pass = 0; pass < 3; ++pass) {
        float offset = ScrollOffset();
        // If no row is visible these values stay, so every shown row counts as outside the range
        // and the fetching loop doesn't run.
        int first = -1, last = -2;
        float p = paddingStart;
        for (int i = 0; i < count_; ++i) {
            float size = sizes_[i] < 0 ? defaultItemSize : sizes_[i];
            // With rows of 50, no spacing or padding, a view of 100 and offset 120, rows 2 to 4
            // touch the view; a buffer of 1 widens that to rows 1 to 5.
            if (p + size >= offset && p <= offset + view) {
                if (first < 0) first = i;
                last = i;
            }
            p += size + spacing;
        }
        if (first >= 0) {
            first = std::max(0, first - buffer);
            last = std::min(count_ - 1, last + buffer);
        }
        std::vector<int> gone;
        for (auto& [i, r] : shown_)
            if (i < first || i > last || !r) gone.push_back(i);
        for (int i : gone) ReturnRow(i);
        bool measuredNew = false;
        for (int i = first; i >= 0 && i <= last; ++i) {
            if (shown_.count(i)) continue;
            GameObject* row = nullptr;
            try {
                row = getItem_(*this, i);
            } catch (const std::exception& e) {
                Log::Errorf("loop list {}: row {}: {}", name(), i, e.what());
            }
            // A row that is null or whose callback threw stays unlisted, so it is requested again
            // on the next update.
            if (!row) continue;
            if (row->parent() != s->content.get()) row->SetParent(s->content.get());
            if (!row->activeSelf()) row->SetActive(true);
            shown_[i] = row;
            Vec2 sz = row->rect().Size();
            float size = vertical ? sz.y : sz.x;
            if (size > 0 && sizes_[i] != size) {
                // Another pass is needed only if the size differs from what the layout assumed:
                // with a default of 50, a row of 50 is just recorded, while one of 80 shifts the
                // rows after it.
                if (sizes_[i] >= 0 || size != defaultItemSize) measuredNew = true;
                sizes_[i] = size;
            }
        }
        // Rows not yet seen take the size of the first measured one.
        for (float m : sizes_)
            if (m >= 0) {
                defaultItemSize = m;
                break;
            }
        // Places all shown rows, not just new ones, because a fresh measurement or default size
        // can move the others.
        for (auto& [i, r] : shown_) {
            GameObject* row = r.get();
            if (!row) continue;
            RectTransform& rt = row->rect();
            float start = ItemStart(i);
            if (vertical) {
                rt.anchorMin = rt.anchorMax = {0.5f, 1};
                rt.pivot = {0.5f, 1};
                // Local y runs up from the content's top edge, so rows further down get a negative
                // position; z is kept as it was.
                rt.anchoredPosition = {0, -start, rt.anchoredPosition.z};
            } else {
                rt.anchorMin = rt.anchorMax = {0, 0.5f};
                rt.pivot = {0, 0.5f};
                rt.anchoredPosition = {start, 0, rt.anchoredPosition.z};
            }
        }
        RectTransform& crt = s->content->rect();
        if (vertical)
            crt.sizeDelta.y = ContentLength();
        else
            crt.sizeDelta.x = ContentLength();
        if (!measuredNew) break;
    }
    updating_ = false;
}

void LoopList::Start() { PrepareContent(); }

void LoopList::LateUpdate() {
    if (scrollTime_ > 0) {
        ScrollRect* s = Scroll();
        if (s && s->dragging()) {
            scrollTime_ = 0;  // the player took over
        } else {
            scrollElapsed_ += Time::unscaledDeltaTime();
            float t = std::min(1.0f, scrollElapsed_ / scrollTime_);
            // Slows down towards the end: half the time covers 0.75 of the distance.
            float eased = 1 - (1 - t) * (1 - t);
            SetScrollOffset(scrollFrom_ + (scrollTo_ - scrollFrom_) * eased);
            // Stops the ScrollRect's own movement each frame so it doesn't compete with the
            // animation.
            if (s) s->StopMovement();
            if (t >= 1) scrollTime_ = 0;
        }
    }
    // Runs even without scrolling, so a resized view or a destroyed row is picked up.
    UpdateRows();
}

void LoopList::OnDestroy() {
    // The listener captures this object, so it must not stay behind in a ScrollRect that outlives
    // the list.
    if (auto* s = listening_.get()) s->onValueChanged.Remove(valueListener_);
}

void LoopList::Read(const Json& f, TemplateContext&) {
    uijson::Get(f, "spacing", spacing);
    uijson::Get(f, "paddingStart", paddingStart);
    uijson::Get(f, "paddingEnd", paddingEnd);
    uijson::Get(f, "defaultItemSize", defaultItemSize);
    uijson::Get(f, "buffer", buffer);
}

}  // namespace engine
