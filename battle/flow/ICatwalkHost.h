#pragma once

#include <optional>

#include "foundation/content/TopicType.h"

// What the catwalk triggers ask of the battle.
class ICatwalkHost {
public:
    virtual ~ICatwalkHost() = default;
    // The world z of the player's doll; none while there is no doll.
    virtual std::optional<float> DollPlayerZ() const = 0;
    virtual void ShowPopupPicker(TopicType topicType) = 0;
    // Both dolls stop and idle.
    virtual void StopAll() = 0;
    virtual void PlayerCompleteCatwalk() = 0;
};
