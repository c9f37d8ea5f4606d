#pragma once

#include <string>

#include "battle/doll/DollPKController.h"
#include "engine/math/Vector3.h"

namespace engine {
class Engine;
}

// A doll of the battle stage with every part it is made of, on the shipped doll skeleton: the
// skeleton, walker, animator, outfit, emoji bubble, effects, name tag, tears and winner's light.
class StageDollBuild {
public:
    static constexpr const char* SkeletonPath = "Skeleton/DollSkeleton";

    // The opponent, given for the player's doll only, receives the forwarded calls.
    template <typename Actor>
    static Actor& Build(engine::Engine& engine, const std::string& name, const engine::Vector3& position,
                        DollPKController* opponent = nullptr) {
        engine::GameObject& object = Parts(engine, name, position);
        auto& actor = object.AddComponent<Actor>();
        Wire(actor, opponent);
        return actor;
    }

private:
    static engine::GameObject& Parts(engine::Engine& engine, const std::string& name, const engine::Vector3& position);
    static void Wire(DollPKController& actor, DollPKController* opponent);
};
