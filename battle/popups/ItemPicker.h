#pragma once

#include <string>

#include "battle/flow/PickerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/content/Appropriateness.h"

// One cell of the outfit picker: the option's picture, which applies it, or asks for a video first
// for the hair topic's formal option from the remote PK day on.
class ItemPicker : public engine::Component {
public:
    static constexpr const char* VideoPlacement = "video_best_item";

    engine::WeakRef<engine::Button> applyBtn;
    engine::WeakRef<engine::Button> tryOnBtn;
    engine::WeakRef<engine::Button> adsBtn;
    engine::WeakRef<engine::Image> itemImage;
    Appropriateness appropriateness = Appropriateness::Formal;
    std::string defaultIcon = "DefaultItemIcon";
    engine::WeakRef<engine::GameObject> idolHand;

    void Setup(const PickerInfo& info);
    // Completes the first battle's tutorial at the first apply.
    void OnTutorial();

    static ItemPicker& Build(engine::Transform& parent, int index);

    // The formal hair costs a video from the remote PK day on, unless the idol's support was accepted
    // in this battle.
    static bool NeedsVideo(const PickerInfo& option, int pkDay, int videoFromDay, bool idolSupport);

private:
    void Apply(const PickerInfo& info);
    static bool WatchVideoFirst(const PickerInfo& info);
};
