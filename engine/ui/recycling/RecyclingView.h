#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/recycling/RecyclingParams.h"
#include "engine/ui/recycling/ViewsHolder.h"

namespace engine {

class RectTransform;

// A vertical list or grid that keeps cells only for the items in view and rebinds them as the
// content scrolls or the data changes. The list and grid adapters below derive from it.
class RecyclingView : public Component {
public:
    void Start() override;
    void LateUpdate() override;

    int ItemsCount() const { return count_; }
    // A new item count: lays the content out again and rebinds every visible cell.
    void ResetItems(int count);
    // Rebinds the visible cells without moving the content (their items changed).
    void Refresh();
    // Scrolls so the item's row is at the top of the viewport, as far as the content allows.
    void ScrollTo(int itemIndex);

    // The cells in view, by item index.
    std::vector<ViewsHolder*> VisibleHolders() const;
    ViewsHolder* HolderOfItem(int itemIndex) const;

protected:
    virtual RecyclingParams& BaseParams() = 0;
    virtual std::unique_ptr<ViewsHolder> MakeHolder(int itemIndex) = 0;
    virtual void BindHolder(ViewsHolder& holder) = 0;

    RectTransform* Content();
    // A cell built from the template under the content, its parts collected.
    template <typename THolder>
    std::unique_ptr<THolder> MakeFromTemplate(int itemIndex);

private:
    std::pair<int, int> VisibleRange();
    float ScrollOffset();
    void LayOutContent();
    void Place(ViewsHolder& holder, int itemIndex);
    void UpdateVisible(bool rebindAll);
    std::unique_ptr<ViewsHolder> TakeHolder(int itemIndex);
    RectTransform* RootOfNewCell();

    std::map<int, std::unique_ptr<ViewsHolder>> visible_;
    std::vector<std::unique_ptr<ViewsHolder>> spare_;
    int count_ = 0;
    float lastOffset_ = -1.0f;
    bool started_ = false;
};

template <typename THolder>
std::unique_ptr<THolder> RecyclingView::MakeFromTemplate(int itemIndex) {
    RectTransform* root = RootOfNewCell();
    if (!root) return nullptr;
    auto holder = std::make_unique<THolder>();
    holder->Init(*root, itemIndex);
    return holder;
}

}  // namespace engine
