#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// One recycled cell of a list or grid: its root object and the item it shows now. Adapters extend
// it with the cell's parts, found in CollectViews.
class ViewsHolder {
public:
    virtual ~ViewsHolder() = default;

    // Finds the cell's parts on its root; runs once, when the cell is made.
    virtual void CollectViews() {}

    RectTransform* Root() const { return root_.Get(); }
    int ItemIndex() const { return itemIndex_; }

    // Set by the list or grid.
    void Init(RectTransform& root, int itemIndex);
    void SetItemIndex(int index) { itemIndex_ = index; }

private:
    WeakRef<RectTransform> root_;
    int itemIndex_ = -1;
};

}  // namespace engine
