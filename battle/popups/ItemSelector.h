#pragma once

#include <optional>

#include "battle/flow/ItemSelectorInfo.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One button of the pose or attack selector: applies its entry, or first asks for a video.
class ItemSelector : public engine::Component {
public:
    static constexpr const char* VideoPlacement = "item_selector";

    engine::WeakRef<engine::Button> applyBtn;
    engine::WeakRef<engine::Button> adsBtn;
    engine::WeakRef<engine::Image> itemImage;
    std::optional<ItemSelectorInfo> _info;

    void Setup(const ItemSelectorInfo& info);
    void WatchAdsFinished();

    static ItemSelector& Build(engine::Transform& parent, int index);
};
