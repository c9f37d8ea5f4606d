#pragma once

namespace engine {
class Transform;
}

// The home's effect pools: the floating upgrade texts and the body and face upgrade effects, made
// under the home's canvas and gone with the home.
class HomeEffectPools {
public:
    static void Build(engine::Transform& canvas);
};
