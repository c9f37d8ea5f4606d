#pragma once

#include <memory>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A small skeleton: slots back, middle and front; skins by slot; a one-second "Hit" with an event at
// half a second, a looping "Walk" and a long "Idle".
inline std::shared_ptr<const SkeletonData> SmallSkeleton() {
    auto data = std::make_shared<SkeletonData>("Small");
    const int back = data->AddSlot("back", {0.0f, 0.0f, 1.0f, 1.0f});
    const int middle = data->AddSlot("middle", {0.0f, 0.5f, 1.0f, 0.5f});
    const int front = data->AddSlot("front", {0.25f, 0.0f, 0.5f, 0.5f});
    Skin body("default");
    body.SetAttachment(back, "Body/Body");
    data->AddSkin(body);
    Skin coat("Top/Coat");
    coat.SetAttachment(middle, "Top/Coat");
    coat.SetAttachment(front, "Top/Coat-collar");
    data->AddSkin(coat);
    Skin scarf("Necklace/Scarf");
    scarf.SetAttachment(front, "Necklace/Scarf");
    data->AddSkin(scarf);
    data->AddAnimation({"Hit", 1.0f, {{"hit", 0.5f, 0, 0.0f, {}}}});
    data->AddAnimation({"Walk", 1.0f, {{"step", 0.0f, 0, 0.0f, {}}, {"step", 0.5f, 0, 0.0f, {}}}});
    data->AddAnimation({"Idle", 2.0f, {}});
    return data;
}

}  // namespace engine
