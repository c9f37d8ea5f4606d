/*
 * Shows a list of items through a small set of cells: items in VisibleRange get a holder, and
 * holders that leave the range wait in spare_ for reuse. Data changes arrive through ResetItems,
 * which resizes the content and rebinds; scrolling arrives through the scroll listener or
 * LateUpdate and binds only newly shown cells. Both lead to UpdateVisible, which moves holders
 * between visible_ and spare_. Until Start has run, ResetItems only stores the count.
 */
#include "engine/ui/recycling/RecyclingView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// Rounds up so that a partly filled line counts: 7 items at 3 per line give (7 + 2) / 3 = 3.
int Lines(int count, int perLine) { return (count + perLine - 1) / perLine; }
}  // namespace

RectTransform* RecyclingView::Content() {
    ScrollRect* scroll = BaseParams().scrollRect;
    return scroll ? scroll->content : nullptr;
}

RectTransform* RecyclingView::RootOfNewCell() {
    const RecyclingParams& params = BaseParams();
    RectTransform* content = Content();
    if (!params.itemPrefab || !content) {
        Log::Error(GetGameObject().Name() + ": a recycling view needs a cell template and a scroll view content");
        return nullptr;
    }
    auto* root = dynamic_cast<RectTransform*>(&params.itemPrefab(*content).GetTransform());
    if (!root) Log::Error(GetGameObject().Name() + ": a cell template must make a rect transform");
    return root;
}

void RecyclingView::Start() {
    started_ = true;
    if (ScrollRect* scroll = BaseParams().scrollRect) {
        // The listener may outlive this view, so it holds a weak reference and does nothing once
        // the view is gone.
        WeakRef<RecyclingView> self(this);
        scroll->OnValueChanged().Add([self](const Vector2&) {
            if (RecyclingView* view = self.Get(); view && view->IsActiveAndEnabled()) view->UpdateVisible(false);
        });
    }
    // Applies a count that was set before Start.
    ResetItems(count_);
}

void RecyclingView::LateUpdate() {
    // Catches offset changes that came without a scroll event, such as a resized viewport.
    // UpdateVisible stores the new offset, so an unmoved view does no work here.
    if (ScrollOffset() != lastOffset_) UpdateVisible(false);
}

void RecyclingView::ResetItems(int count) {
    count_ = std::max(0, count);
    if (!started_) return;
    LayOutContent();
    UpdateVisible(true);
}

void RecyclingView::Refresh() {
    if (started_) UpdateVisible(true);
}

void RecyclingView::LayOutContent() {
    RectTransform* content = Content();
    if (!content) return;
    const RecyclingParams& p = BaseParams();
    const int lines = Lines(count_, std::max(1, p.cellsPerLine));
    // Padding counts at both ends, spacing only between lines: 3 lines of 100 with spacing 10 and
    // padding 5 need 10 + 300 + 20 = 330.
    const float height = p.padding * 2 + static_cast<float>(lines) * p.itemSize.y +
                         static_cast<float>(std::max(0, lines - 1)) * p.spacing.y;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

float RecyclingView::ScrollOffset() {
    ScrollRect* scroll = BaseParams().scrollRect;
    if (!scroll || !scroll->content) return 0.0f;
    // The distance the content's top lies above the viewport's top: edges at 650 and 500 give 150.
    return scroll->ContentBounds().YMax() - scroll->ViewBounds().YMax();
}

std::pair<int, int> RecyclingView::VisibleRange() {
    const RecyclingParams& p = BaseParams();
    const int perLine = std::max(1, p.cellsPerLine);
    ScrollRect* scroll = p.scrollRect;
    const float stride = p.itemSize.y + p.spacing.y;
    // Without a positive stride the division below has no meaning, so every item counts as
    // visible.
    if (!scroll || stride <= 0.0f) return {0, count_};
    const float offset = ScrollOffset() - p.padding;
    const float viewHeight = scroll->ViewBounds().height;
    const int lines = Lines(count_, perLine);
    const int first = std::clamp(static_cast<int>(std::floor(offset / stride)), 0, std::max(0, lines - 1));
    const int last = std::clamp(static_cast<int>(std::floor((offset + viewHeight) / stride)), 0, std::max(0, lines - 1));
    return {std::min(count_, first * perLine), std::min(count_, (last + 1) * perLine)};
}

void RecyclingView::Place(ViewsHolder& holder, int itemIndex) {
    RectTransform* root = holder.Root();
    if (!root) return;
    const RecyclingParams& p = BaseParams();
    const int perLine = std::max(1, p.cellsPerLine);
    const auto line = static_cast<float>(itemIndex / perLine);
    const auto column = static_cast<float>(itemIndex % perLine);
    root->SetAnchors({0, 1}, {0, 1});
    root->SetPivot({0, 1});
    root->SetSizeDelta(p.itemSize);
    root->SetAnchoredPosition(
        {p.padding + column * (p.itemSize.x + p.spacing.x), -(p.padding + line * (p.itemSize.y + p.spacing.y))});
}

std::unique_ptr<ViewsHolder> RecyclingView::TakeHolder(int itemIndex) {
    while (!spare_.empty()) {
        auto holder = std::move(spare_.back());
        spare_.pop_back();
        // A spare holder whose root is gone is dropped and the next one tried.
        if (!holder->Root()) continue;
        holder->SetItemIndex(itemIndex);
        return holder;
    }
    return MakeHolder(itemIndex);
}

void RecyclingView::UpdateVisible(bool rebindAll) {
    lastOffset_ = ScrollOffset();
    const auto [first, end] = VisibleRange();
    // Cells are released before new ones are taken, so a scroll can reuse the cells it has just
    // freed. Holders that lost their root leave here too, and TakeHolder discards them later.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (it->first >= first && it->first < end && it->second->Root()) {
            ++it;
            continue;
        }
        if (RectTransform* root = it->second->Root()) root->GetGameObject().SetActive(false);
        spare_.push_back(std::move(it->second));
        it = visible_.erase(it);
    }
    for (int i = first; i < end; ++i) {
        auto found = visible_.find(i);
        if (found != visible_.end()) {
            // A cell that stays in view keeps its index and its place, so only its contents are
            // bound again.
            if (rebindAll) BindHolder(*found->second);
            continue;
        }
        auto holder = TakeHolder(i);
        // MakeHolder can return null, for instance without a template or content; the pass then
        // ends.
        if (!holder) return;
        Place(*holder, i);
        holder->Root()->GetGameObject().SetActive(true);
        // Moving the unique_ptr into the map leaves the holder's address unchanged, so this
        // reference stays valid. Storing it before the bind lets HolderOfItem find the cell from
        // within BindHolder.
        ViewsHolder& bound = *holder;
        visible_.emplace(i, std::move(holder));
        BindHolder(bound);
    }
}

void RecyclingView::ScrollTo(int itemIndex) {
    ScrollRect* scroll = BaseParams().scrollRect;
    if (!scroll || !scroll->content || count_ == 0) return;
    const RecyclingParams& p = BaseParams();
    // Integer division picks the item's line, after an index out of range is moved to the nearest
    // item.
    const int line = std::clamp(itemIndex, 0, count_ - 1) / std::max(1, p.cellsPerLine);
    const float wanted = p.padding + static_cast<float>(line) * (p.itemSize.y + p.spacing.y);
    scroll->ScrollBy({0, wanted - ScrollOffset()});
}

std::vector<ViewsHolder*> RecyclingView::VisibleHolders() const {
    std::vector<ViewsHolder*> holders;
    // The map is ordered by key, so holders come out in item order.
    for (const auto& [index, holder] : visible_) holders.push_back(holder.get());
    return holders;
}

ViewsHolder* RecyclingView::HolderOfItem(int itemIndex) const {
    const auto found = visible_.find(itemIndex);
    return found == visible_.end() ? nullptr : found->second.get();
}

}  // namespace engine
