#pragma once

namespace engine {
class Engine;
}

// The makeover scene "SelfCare": the doll and its controller, the screen's buttons, the wardrobe with
// the pose and fight boards, the photo popup and the coin pack built hidden, the camera the photo is
// taken with, the screen wired, and the event system.
class MakeoverScene {
public:
    static constexpr const char* Name = "SelfCare";

    static void Build(engine::Engine& engine);
};
