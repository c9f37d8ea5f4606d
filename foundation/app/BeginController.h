#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The boot component of the second start-up pair: loads the scene "Loading" by name in the background.
class BeginController : public engine::Component {
public:
    static constexpr const char* LoadingScene = "Loading";

    void Start() override;

private:
    engine::Routine DelayLoadScene();
};
