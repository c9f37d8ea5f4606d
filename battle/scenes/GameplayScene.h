#pragma once

namespace engine {
class Engine;
}
class IFindOpponentScreen;

// The PK battle scene "Gameplay": the city stage with the catwalk, its topic triggers and both dolls,
// the cameras, the live-stream panel and every popup of the battle, the hub and the controller.
class GameplayScene {
public:
    static constexpr const char* Name = "Gameplay";
    // Along the catwalk (negative z): top, bottom, hair and shoes, then the end. More than one second
    // of walking apart, so the opponent's choice is filed under the topic it was made for.
    static constexpr float TopicZ[4] = {-6.0f, -16.0f, -26.0f, -36.0f};
    static constexpr float TargetZ = -46.0f;
    static constexpr float JudgeZ = -50.0f;

    struct Deps {
        // The persistent find-opponent screen; none: no further battle can start from this one.
        IFindOpponentScreen* findOpponent = nullptr;
    };

    static void Build(engine::Engine& engine, const Deps& deps);
};
