#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the live-stream panel reads from the battle: the player doll, its target point on the catwalk
// and the like emoji. Each may be absent.
class ILiveStreamStage {
public:
    virtual ~ILiveStreamStage() = default;
    virtual engine::Transform* PlayerDoll() const = 0;
    virtual engine::Transform* PlayerTargetPoint() const = 0;
    virtual engine::GameObject* LikeEmoji() const = 0;
};
