#pragma once

namespace engine {
class Transform;
}
namespace HomeScreen {
class Tutorial;
}
namespace SelfCare {
class TutorialSelfCare;
}

// The two first-run spotlights, each an overlay with its cut-out mask and hands, built switched off,
// each on its own canvas.
struct TutorialLayout {
    HomeScreen::Tutorial* tutorial = nullptr;
    SelfCare::TutorialSelfCare* tutorialSelfCare = nullptr;

    static TutorialLayout Build(engine::Transform& pkCanvas, engine::Transform& makeoverCanvas);
};
