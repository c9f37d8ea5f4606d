/*
 * Copies the followed doll's z, and its x only with movingX, twice a frame; otherwise x stays free
 * for the camera's tweens.
 */
#include "battle/stage/CentrePoint.h"

#include "engine/log/Log.h"

void CentrePoint::Start() {
    // A target set before Start is kept; the player's doll is only the default.
    if (!follow) SetFollowPlayer();
}

void CentrePoint::Update() { KeepPace(); }

void CentrePoint::LateUpdate() { KeepPace(); }

void CentrePoint::KeepPace() {
    const engine::Transform* followed = follow.Get();
    if (!followed) return;
    engine::Transform& self = GetTransform();
    const engine::Vector3 target = followed->Position();
    const engine::Vector3 own = self.Position();
    // Height is never copied, so the view does not bob with the doll.
    self.SetPosition({movingX ? target.x : own.x, own.y, target.z});
}

void CentrePoint::SetFollowPlayer() {
    if (!battle_) {
        engine::Log::Warning("[CentrePoint] No battle to follow the player's doll in");
        return;
    }
    follow = battle_->DollPlayer();
}

void CentrePoint::SetFollowOpponent() {
    if (!battle_) {
        engine::Log::Warning("[CentrePoint] No battle to follow the opponent's doll in");
        return;
    }
    follow = battle_->Opponent();
}
