/*
 * Sets root and index before calling CollectViews, so overrides can use both.
 */
#include "engine/ui/recycling/ViewsHolder.h"

namespace engine {

void ViewsHolder::Init(RectTransform& root, int itemIndex) {
    root_ = &root;
    itemIndex_ = itemIndex;
    CollectViews();
}

}  // namespace engine
