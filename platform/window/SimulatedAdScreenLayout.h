#pragma once

#include <string>

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace platform {

// The simulated networks' own screens, over everything the game draws, in screen pixels: the full-screen
// ad (its network's name, the kind of ad, the creative and a close button), one banner strip per network
// and the consent form with its two answers. All built hidden.
struct SimulatedAdScreenLayout {
    static constexpr int kSortingOrder = 32000;

    struct Banner {
        engine::GameObject* object = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Label* label = nullptr;
        engine::Button* button = nullptr;
    };

    engine::GameObject* canvas = nullptr;
    engine::GameObject* fullScreen = nullptr;
    engine::Label* network = nullptr;
    engine::Label* kind = nullptr;
    engine::Label* countdown = nullptr;
    engine::Button* close = nullptr;
    engine::Label* closeLabel = nullptr;
    Banner firstBanner;
    Banner secondBanner;
    engine::GameObject* consent = nullptr;
    engine::Button* accept = nullptr;
    engine::Button* deny = nullptr;

    static SimulatedAdScreenLayout Build(engine::Engine& engine);
};

}  // namespace platform
